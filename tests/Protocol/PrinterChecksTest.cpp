#include "Protocol/PrinterChecks.h"

#include "RQ/PrinterController.h"
#include "support/MarkupTest.h"
#include "support/StandInPrinter.h"

using testing::ElementsAre;

namespace {

using PrinterChecks = MarkupTest;

TEST_F(PrinterChecks, TheTimeoutIsOneToEightDigitsAndAtLeast100) {
    const std::pair<const char*, int> cases[] = {
        {"50", 100}, {"30000", 30000}, {"12345678", 12345678}, {"123456789", -1}, {"3x", -1},
        {"-5", -1},  {"", -1},
    };
    for (const auto& [text, timeout] : cases) {
        sandbox.configure({{"TIMEOUT", text}});
        EXPECT_EQ(GetTimeout(), timeout) << text;
    }
}

TEST_F(PrinterChecks, OnlyTwoModelsGetAPauseForTheTimeout) {
    for (const char* model : {kTq440, kTq6150}) {
        useModel(model);
        // Read in order, the five pauses pair with the five timeouts: 100 and 15001 give 1000,
        // while 101 and 15000 give 500, so both edges of the middle range are covered.
        for (const int timeout : {99, 100, 101, 15000, 15001}) VerificaPrinter(timeout);
        EXPECT_THAT(fakeSystem().takeSleeps(), ElementsAre(100, 1000, 500, 500, 1000));
    }
    for (const char* model : {kTq880, kVrlQt50, ""}) {
        useModel(model);
        VerificaPrinter(99);
    }
    // A control: the record holds just this 7, so recording works and the models above added
    // nothing to it.
    Sleep_(7000);
    EXPECT_THAT(fakeSystem().takeSleeps(), ElementsAre(7));
}

TEST_F(PrinterChecks, AFailurePaperEndAnOpenCoverOrSilenceIsAnAlarm) {
    StandInPrinter printer("ETHERNET");
    sandbox.configure({{"METODO_DE_COMUNICACAO", printer.link()}, {"IP_E_PORTA", printer.address()}});
    ASSERT_EQ(PrinterController::getInstance()->connect(), 1);
    printer.take();
    EXPECT_EQ(StatusPrinter(), 1);
    EXPECT_EQ(printer.take(), hex("10 04 02  10 04 04  10 04 02"));

    const auto sound = printer.replies;
    for (const auto& [request, reply] :
         {std::pair{"10 04 02", "40"}, {"10 04 04", "40"}, {"10 04 02", "04"}}) {
        // Starts each case from sound replies, because 10 04 02 is spoiled twice: bit 6 (40) for a
        // failure, bit 2 (04) for the cover.
        printer.replies = sound;
        printer.replies[hex(request)] = hex(reply);
        EXPECT_EQ(StatusPrinter(), -1) << request << " " << reply;
    }
    printer.replies.clear();
    EXPECT_EQ(StatusPrinter(), -1);
}

// A sound printer that answers every request but the third.
class ForgetfulLink : public AbstractCommunicationPipe {
public:
    int startCommunication() override { return 1; }
    int read_printer(char* reply, int) override {
        *reply = 0x12;
        return requests_ == 3 ? 0 : 1;
    }
    int write_printer(const char*, int length) override {
        ++requests_;
        return length;
    }
    int write_Image(const char* data, int length) override { return write_printer(data, length); }
    int closeConnection() override { return 1; }

private:
    int requests_ = 0;
};

TEST_F(PrinterChecks, TheCoverIsAskedAboutOnceMoreExceptOverTcp) {
    for (const auto& [link, result] : {std::pair{"SERIAL", 1}, {"ETHERNET", -1}}) {
        settings().metodoDeComunicacao = link;
        // A new link restarts the request count. The third request, about the cover, gets 0 bytes;
        // over serial a fourth follows and is answered.
        PrinterController::getInstance()->setDevice(new ForgetfulLink);
        EXPECT_EQ(StatusPrinter(), result) << link;
    }
}

}  // namespace
