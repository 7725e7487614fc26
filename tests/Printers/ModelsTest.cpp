#include "Printers/Type_Printer.h"
#include "support/LibraryTest.h"

namespace {

using Models = LibraryTest;

TEST_F(Models, TheMarkersInAReplyHaveAnOrderOfPrecedence) {
    const std::pair<const char*, int> cases[] = {
        {"_TQ440", TIPO_TQ_440},   {"TQ440 VRL-QT50", TIPO_VOREL_P27}, {"VRL-QT50 (", TIPO_KMV},
        {"( TQ-880", TIPO_TQ_880}, {"TQ440 TQ-880", TIPO_TQ_880},
    };
    for (const auto& [reply, type] : cases)
        EXPECT_EQ(Type_Printer::GetInstance(reply)->getType(), type) << reply;

    EXPECT_EQ(Type_Printer::GetInstance("tq-880"), nullptr);
    EXPECT_EQ(Type_Printer::GetInstance(), nullptr);
}

TEST_F(Models, AModelsCommandsOutliveIt) {
    Type_Printer* model = Type_Printer::GetInstance("TQ440");
    const char* request = model->getModelCommand();
    const char* codePage = model->getCommandCodePage();

    Type_Printer::GetInstance("(");

    EXPECT_EQ(request, hex("1D 49 10"));
    EXPECT_EQ(codePage, hex("1B 74 19"));
}

TEST_F(Models, TheTq6150WhichNoJobUsesHasItsOwnAnswers) {
    Type_Printer& model = *Type_Printer::GetInstance("(");
    EXPECT_EQ(model.getCommandCodePage(), hex("1B 74 08"));
    EXPECT_EQ(model.getModelCommand(), hex("1D 49 01"));
    EXPECT_EQ(model.ImprimirCheque("", "", "", "", "", ""), 0);
}

}  // namespace
