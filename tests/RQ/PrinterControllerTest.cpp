/*
 * Follows the shared PrinterController through identifying a printer, configuring it, keeping its
 * transport and reporting failed sends. Connecting without a known model sends a series of
 * requests until a reply settles it, then the setup bytes for that model. The tests compare the
 * whole exchange, so both the order and the number of requests are fixed. Model and transport are
 * process-wide, which is why looped cases restart the library.
 */
#include "RQ/PrinterController.h"

#include "Printers/Type_Printer.h"
#include "TQ880.h"
#include "Utils/Utils.h"
#include "support/LibraryTest.h"
#include "support/StandInPrinter.h"

namespace {

// All three requests are 5 bytes long, each a reset (1B 40) followed by a query; the
// silent-printer test divides by this length to count them.
const std::string kAskId = hex("1B 40 1D 49 01");
const std::string kAskName = hex("1B 40 1D 49 43");
const std::string kAskTq440 = hex("1B 40 1D 49 10");

class Controller : public LibraryTest {
protected:
    static PrinterController& controller() { return *PrinterController::getInstance(); }
};

TEST_F(Controller, ThePrinterIsIdentifiedAndConfiguredByItsReplies) {
    const struct {
        std::string request, reply, name, exchange;
    } cases[] = {
        {"1D 49 43", "_TQ-880", "TQ-880", kAskId + kAskName + hex("10 05 02")},
        {"1D 49 43", hex("00") + "VRL-QT50", "P27", kAskId + kAskName + hex("10 05 02")},
        {"1D 49 10", "TQ440", "TQ-440", kAskId + kAskName + kAskTq440 + hex("10 04 02")},
        {"1D 49 01", "(", "TQ-6150", kAskId + kAskName + kAskTq440 + kAskId + hex("1B 53 1B 40 0C 10 05 02")},
    };
    for (const char* link : {"SERIAL", "USB"}) {
        for (const auto& c : cases) {
            Sandbox::restartLibrary();
            StandInPrinter printer(link);
            printer.replies = {{hex(c.request), c.reply}};
            sandbox.useLinkTo(printer);

            std::string name(10, '.');
            EXPECT_EQ(TQ880_ModeloImpressora(name.data(), 0), 1);
            // The rest of the 10-byte buffer must be zeroed, not left as dots.
            EXPECT_EQ(name, c.name + std::string(10 - c.name.size(), '\0'));
            EXPECT_EQ(printer.take(), c.exchange) << link << ' ' << c.name;
        }
    }
}

TEST_F(Controller, ASilentPrinterIsAskedTwiceAndOverTcpOnlyTheFirstRequest) {
    const std::pair<const char*, std::string> cases[] = {{"SERIAL", kAskId + kAskName + kAskTq440 + kAskId},
                                                         {"ETHERNET", kAskId}};
    for (const auto& [link, run] : cases) {
        Sandbox::restartLibrary();
        StandInPrinter printer(link);
        printer.replies.clear();
        sandbox.useLinkTo(printer);

        EXPECT_EQ(controller().connect(), 0);
        EXPECT_EQ(printer.take(), run + run);
        // One pause of 200 per request: over serial 2 * 20 / 5 = 8, over TCP 2 * 5 / 5 = 2.
        EXPECT_EQ(fakeSystem().takeSleeps(), std::vector<int>(2 * run.size() / kAskId.size(), 200));
        EXPECT_FALSE(printer.isConnected());
        EXPECT_FALSE(is_TavroTQ880);
    }
}

TEST_F(Controller, ConfigurationIsDueAtFirstAndAgainAfterAFailedConnection) {
    // With the model set beforehand, connecting skips identification and sends only the setup.
    Type_Printer::GetInstance("VRL-QT50");
    for (int round = 0; round < 2; ++round) {
        {
            StandInPrinter printer("SERIAL");
            EXPECT_EQ(controller().connect(), 1);
            EXPECT_EQ(controller().connect(), 1);
            EXPECT_EQ(printer.take(), hex("10 05 02"));
        }
        // The printer went out of scope, so this connection fails and makes the setup due again in
        // the next round.
        EXPECT_EQ(controller().connect(), 0);
    }
}

TEST_F(Controller, TheFirstTransportServesWhateverTheSettingsSayLater) {
    StandInPrinter first("ETHERNET");
    StandInPrinter second("SERIAL");
    sandbox.connectTo(first);
    sandbox.useLinkTo(second);

    char out[5];
    EXPECT_EQ(TQ880_iAcionarGaveta(out, 0), 5);
    EXPECT_EQ(first.take(), hex("1B 70 00 96 FF"));
    EXPECT_EQ(second.take(), "");
}

TEST_F(Controller, ASendWithoutATransportConnectsAndSendsNothing) {
    StandInPrinter printer("ETHERNET");
    sandbox.useLinkTo(printer);
    EXPECT_EQ(TQ880_fecharPorta(), 0);

    // This call finds no transport, so it only connects: identification and setup go out, but no
    // code-page command. The same call succeeds below.
    EXPECT_FALSE(Utils::setCodePageAutomatico(true));
    EXPECT_EQ(printer.take(), kAskId + kAskName + hex("10 05 02"));

    EXPECT_TRUE(Utils::setCodePageAutomatico(true));
    EXPECT_TRUE(Utils::setCodePageAutomatico(false));
    EXPECT_TRUE(controller().clearBuffer());
    EXPECT_EQ(printer.take(), hex("1B 74 10  1B 74 00  1B 40"));
}

TEST_F(Controller, ANegativeWriteIsNoSuccess) {
    StandInPrinter printer("SERIAL");
    sandbox.connectTo(printer);
    controller().disconnect();
    // Writing on the closed link gives a negative count, which must not pass for true merely
    // because it isn't zero.
    EXPECT_FALSE(Utils::setCodePageAutomatico(true));
    EXPECT_FALSE(controller().clearBuffer());
}

TEST_F(Controller, AReplyIsCheckedAgainstTheCurrentModel) {
    StandInPrinter printer("ETHERNET");
    sandbox.connectTo(printer, "TQ-880");
    EXPECT_TRUE(controller().Get_Printer(Type_Printer::GetInstance()->getModelCommand()));
    Type_Printer::GetInstance("VRL-QT50");
    // The printer's reply is unchanged; only the expected model differs.
    EXPECT_FALSE(controller().Get_Printer(Type_Printer::GetInstance()->getModelCommand()));
}

TEST_F(Controller, WithoutAModelTheNameQueryAnswersZero) {
    StandInPrinter printer("ETHERNET");
    sandbox.connectTo(printer);
    Type_Printer::GetInstance("");
    char name[10];
    EXPECT_EQ(TQ880_ModeloImpressora(name, 0), 0);
}

}  // namespace
