#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "Status/ConsultaStatus.h"
#include "TQ880.h"
#include "support/LibraryTest.h"
#include "support/StandInPrinter.h"

using testing::ElementsAre;

namespace {

using Status = LibraryTest;

TEST_F(Status, EachIndexHasItsRequestItsBitAndItsAnswers) {
    const struct {
        int index;
        const char* request;
        char mask;
        const char *textWhenSet, *textWhenClear, *digitWhenSet;
    } cases[] = {
        {1, "10 04 02", 0x40, "Impressora em falha", "Impressora operacional", "1"},
        {2, "10 04 01", 0x08, "Impressora Off-line", "Impressora On-line", "0"},
        {3, "10 04 04", 0x40, "Fim de papel", "Papel Ok", "1"},
        {4, "10 04 03", 0x08, "Guilhotina nao detectada", "Guilhotina detectada", "0"},
        {5, "10 04 02", 0x04, "Tampa termica aberta", "Tampa termica fechada", "1"},
        {6, "10 04 04", 0x08, "Papel acabando", "Papel Ok", "0"},
        {7, "10 04 01", 0x04, "Gaveta fechada", "Gaveta aberta", "0"},
        {8, "10 04 05", 0x20, "Sem cheque", "Com cheque", "1"},
    };
    sandbox.configure({{"METODO_DE_COMUNICACAO", "USB"}});
    for (const auto& c : cases) {
        const auto decode = [&](int form, int byte) {
            char reply = static_cast<char>(byte);
            std::vector<char> out(24);
            return std::string(out.data(), TQ880_LerBit_Status(c.index, form, &reply, out.data()));
        };
        std::string request(3, '.');
        EXPECT_EQ(TQ880_rConsultaStatusImpressora(c.index, 1, nullptr, request.data()), 3);
        EXPECT_EQ(request, hex(c.request));
        EXPECT_EQ(decode(1, c.mask), c.textWhenSet);
        EXPECT_EQ(decode(1, ~c.mask), c.textWhenClear);
        EXPECT_EQ(decode(0, c.mask), c.digitWhenSet);
        EXPECT_NE(decode(7, ~c.mask), c.digitWhenSet);
    }
    char buffer[24] = {};
    for (const int index : {0, 9}) {
        EXPECT_EQ(TQ880_rConsultaStatusImpressora(index, 1, nullptr, buffer), -99);
        EXPECT_EQ(TQ880_LerBit_Status(index, 1, buffer, buffer), -99);
    }
}

TEST_F(Status, OverSerialAStaleReplyIsDiscardedFirst) {
    StandInPrinter printer("SERIAL");
    sandbox.connectTo(printer);
    printer.say(hex("12"));
    printer.replies[hex("10 04 04")] = hex("72");

    char answer[30];
    EXPECT_EQ(TQ880_rConsultaStatusImpressora(3, 1, answer, nullptr), 1);
    EXPECT_STREQ(answer, "Fim de papel");
    EXPECT_THAT(fakeSystem().takeSleeps(), ElementsAre(500, 200, 50));
}

TEST_F(Status, OverTcpTheQueryAsksAtOnceAndCloses) {
    StandInPrinter printer("ETHERNET");
    sandbox.connectTo(printer);

    char answer[30];
    EXPECT_EQ(TQ880_rConsultaStatusImpressora(2, 17, answer, nullptr), 1);
    EXPECT_STREQ(answer, "1");
    EXPECT_EQ(TQ880_rConsultaStatusImpressora(2, 2, answer, nullptr), -99);
    EXPECT_EQ(TQ880_rConsultaStatusImpressora(2, -16, answer, nullptr), -99);
    EXPECT_EQ(TQ880_rConsultaStatusImpressora(9, 1, answer, nullptr), 0);
    EXPECT_EQ(printer.take(), hex("10 04 01"));
    EXPECT_THAT(fakeSystem().takeSleeps(), ElementsAre(50));
    EXPECT_FALSE(printer.isConnected());
}

TEST_F(Status, ASilentPrinterHasNoStatusAndNoSerialNumber) {
    for (const char* link : {"SERIAL", "USB", "ETHERNET"}) {
        Sandbox::restartLibrary();
        StandInPrinter printer(link);
        sandbox.connectTo(printer);
        printer.replies.clear();

        std::string answer(30, '.');
        EXPECT_EQ(ConsultaStatus().ConsultaStatusImpressora(3, 1, answer.data()), 0) << link;
        EXPECT_EQ(answer, std::string(30, '\0'));
        EXPECT_EQ(TQ880_ConsultaNumeroSerie(answer.data(), 7306), 0) << link;
    }
}

TEST_F(Status, TheSerialNumberIsTenDigitsAfterAnyFirstByte) {
    StandInPrinter printer("ETHERNET");
    sandbox.connectTo(printer);
    std::vector<char> serie(15);
    const std::string ask = hex("1B 40 1D 49 44");

    // A full reply has no terminator for the log line to stop at.
    printer.replies[hex("1D 49 44")] = "x0123456789ABCD";
    const Console console = consoleOf([&] {
        sandbox.configure({{"SISTEMA/LOG", "1"}});
        EXPECT_EQ(TQ880_ConsultaNumeroSerie(serie.data(), 0), 1);
        sandbox.configure({{"SISTEMA/LOG", "0"}});
    });
    EXPECT_THAT(console.out, testing::HasSubstr("N?Serie retornado com sucesso.= x0123456789ABCD\n"));
    EXPECT_EQ(printer.take(), ask + hex("1B 40"));
    EXPECT_THAT(fakeSystem().takeSleeps(), ElementsAre(200, 50, 50));

    printer.replies[hex("1D 49 44")] = "0123456789A";
    EXPECT_EQ(TQ880_ConsultaNumeroSerie(serie.data(), 0), -1);
    EXPECT_STREQ(serie.data(), "0123456789A");
    EXPECT_EQ(printer.take(), repeated(ask, 4));
}

// A link whose first writes are short and whose first reads bring nothing.
struct ShakyLink : AbstractCommunicationPipe {
    ShakyLink(int writes, int reads) : shortWrites(writes), emptyReads(reads) {}

    int startCommunication() override { return 1; }
    int closeConnection() override { return 1; }
    int write_printer(const char*, int length) override { return shortWrites-- > 0 ? 1 : length; }
    int write_Image(const char* data, int length) override { return write_printer(data, length); }
    int read_printer(char* buffer, int length) override {
        return emptyReads-- > 0 ? 0 : static_cast<int>(std::string_view("@0123456789").copy(buffer, length));
    }

    int shortWrites;
    int emptyReads;
};

TEST_F(Status, ARequestAndItsReadAreEachTriedTwice) {
    sandbox.configure({{"METODO_DE_COMUNICACAO", "ETHERNET"}});
    const struct { int shortWrites, emptyReads, result; } cases[] = {{1, 1, 1}, {2, 0, 0}, {0, 2, 0}};
    for (const auto& c : cases) {
        char answer[30];
        PrinterController::getInstance()->setDevice(new ShakyLink(c.shortWrites, c.emptyReads));
        EXPECT_EQ(ConsultaStatus().ConsultaParam(answer, 3), c.result);
        PrinterController::getInstance()->setDevice(new ShakyLink(c.shortWrites, c.emptyReads));
        EXPECT_EQ(ConsultaStatus().Consulta_NSerie(answer), c.result);
    }
}

TEST_F(Status, TheSummaryStopsAtTheFirstAlarm) {
    const struct {
        const char *request, *reply;
        int result;
        std::size_t asked;
    } cases[] = {{"10 04 02", "12", 1, 4},  {"10 04 02", "52", -1, 1}, {"10 04 01", "1A", -1, 2},
                 {"10 04 04", "52", -1, 3}, {"10 04 02", "16", -1, 4}, {"10 04 01", "", -1, 2}};
    for (const auto& c : cases) {
        Sandbox::restartLibrary();
        StandInPrinter printer("ETHERNET");
        sandbox.connectTo(printer);
        printer.replies[hex(c.request)] = hex(c.reply);
        EXPECT_EQ(PrinterController::getInstance()->StatusPrinter(), c.result);
        EXPECT_EQ(printer.take(), hex("10 04 02  10 04 01  10 04 04  10 04 02").substr(0, 3 * c.asked));
    }
}

}  // namespace
