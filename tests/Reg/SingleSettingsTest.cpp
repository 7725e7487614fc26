/*
 * Checks the classes that each change one setting, looking at the result, the settings file and
 * the bytes sent to a connected printer. They differ in ways a caller can notice: whether the
 * record is reloaded before it is stored, whether a command is sent, and what a failed save
 * returns. Here saved() reads the file without restarting the library, so the connection survives
 * between checks.
 */
#include "Reg/SingleSettings.h"

#include "RQ/MasterController.h"
#include "support/FlakyLink.h"
#include "support/LibraryTest.h"
#include "support/Process.h"
#include "support/StandInPrinter.h"

namespace {

class SingleSettings : public LibraryTest {
protected:
    // The printer member is already constructed when this body runs, so it can be connected here.
    SingleSettings() { sandbox.connectTo(printer); }

    // The settings that the file holds.
    static const CFG& saved() {
        MasterController::getInstance()->lerArquivoINI();
        return settings();
    }

    StandInPrinter printer{"ETHERNET"};
};

TEST_F(SingleSettings, ARefusedArgumentChangesNothing) {
    const std::string before = contentOf(sandbox.iniPath());

    for (const char* flag : {"", "2", "A"}) {
        EXPECT_EQ(RegCodePageAuto().setCodePage(flag), -99) << flag;
        EXPECT_EQ(RegEnterFinal().regEnter(flag), -99) << flag;
        EXPECT_EQ(RegModoGaveta().atualizarCampo(flag), -99) << flag;
    }
    EXPECT_EQ(RegEnterFinal().regEnter("10"), -99);
    for (const char* lines : {"0", "-1", "10000", "x"}) {
        EXPECT_EQ(RegLinhasGuilhotina().linhasGuilhotina(lines), -99) << lines;
    }
    // The list of seven stops has 20 characters; one of 19 is accepted further down.
    for (const char* list : {"", "0,8", "10,20,30,40,50,60,70", "8\nLOG=1"}) {
        EXPECT_EQ(RegTabulacao().salvar(list), -99) << list;
    }

    EXPECT_EQ(contentOf(sandbox.iniPath()), before);
    EXPECT_EQ(printer.take(), "");
}

TEST_F(SingleSettings, TheCodePageIsSentOnlyWhenSwitchedOff) {
    // Changed in memory only. The 7 reaches the file because setCodePage() stores the loaded
    // record as it stands.
    settings().tamanhoQrcode = 7;
    EXPECT_EQ(RegCodePageAuto().setCodePage("0"), 1);
    EXPECT_EQ(printer.take(), hex("1B 74 00"));
    EXPECT_EQ(saved().codepageAutomatico, '0');
    EXPECT_EQ(saved().tamanhoQrcode, 7) << "a loaded record is not loaded again";

    // The 0 means that nothing was sent, not that saving failed: the file holds 1 afterwards.
    EXPECT_EQ(RegCodePageAuto().setCodePage("1"), 0);
    EXPECT_EQ(printer.take(), "");
    EXPECT_EQ(saved().codepageAutomatico, '1');
}

TEST_F(SingleSettings, TheCodePageAsFirstCallKeepsTheUsersFile) {
    sandbox.configure({{"CABECALHO", "Padaria"}, {"CODEPAGE_AUTOMATICO", "0"}});
    Sandbox::restartLibrary();

    // After the restart nothing is loaded, so the file must be read before it is stored; otherwise
    // the header text would be lost.
    RegCodePageAuto().setCodePage("1");

    EXPECT_EQ(saved().textoCabecalho.text(), "Padaria");
    EXPECT_EQ(saved().codepageAutomatico, '1');
}

TEST_F(SingleSettings, TheOthersReloadBeforeTheyStore) {
    // Set again before each call: a class that didn't reload would write the 7 to the file, where
    // the later ones would pick it up and the final 3 would fail.
    settings().tamanhoQrcode = 7;
    EXPECT_EQ(RegEnterFinal().regEnter("1"), 1);
    settings().tamanhoQrcode = 7;
    EXPECT_EQ(RegModoGaveta().atualizarCampo("1x"), 1);
    settings().tamanhoQrcode = 7;
    EXPECT_EQ(RegLinhasGuilhotina().linhasGuilhotina("9999"), 1);
    settings().tamanhoQrcode = 7;
    EXPECT_EQ(RegTabulacao().salvar("8"), 1);

    const CFG& cfg = saved();
    EXPECT_EQ(cfg.tamanhoQrcode, 3);
    EXPECT_EQ(cfg.enterAutomatico, '1');
    EXPECT_EQ(cfg.modoGaveta, '1');
    EXPECT_EQ(cfg.qtdLinhasGuilhotina.text(), "9999");
}

TEST_F(SingleSettings, TabStopsAreSentIn22Bytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"8,16", "08 10"},
        {"8 16,", "08 10"},
        {"8, 300", "08 00 2C"},
        {"1,2,3,4,5,6,7,8,9,1", "01 02 03 04 05 06 07 08 09 01"},
    };
    for (const auto& [list, columns] : cases) {
        std::string command = hex("1B 44") + hex(columns);
        // Pads with zeros up to the fixed length.
        command.resize(22);
        EXPECT_EQ(RegTabulacao().salvar(list), 1);
        EXPECT_EQ(printer.take(), command) << list;
        EXPECT_EQ(saved().listaTabulacao.text(), list);
    }
}

TEST_F(SingleSettings, AFailedSaveIsReported) {
    ASSERT_EQ(RegLinhasGuilhotina().linhasGuilhotina("12"), 1);
    std::vector<int> results;
    {
        const FullDisk disk(10);
        // A braced list is evaluated from left to right, so the results match the calls. The last
        // class differs: 12, already in the file, gives 1 and 13 gives 0.
        results = {
            RegCodePageAuto().setCodePage("0"),           RegEnterFinal().regEnter("1"),
            RegModoGaveta().atualizarCampo("1"),          RegTabulacao().salvar("8"),
            RegLinhasGuilhotina().linhasGuilhotina("12"), RegLinhasGuilhotina().linhasGuilhotina("13")};
    }
    EXPECT_THAT(results, testing::ElementsAre(-1, -1, -1, -1, 1, 0));
    // Tab stops go out even though saving them fails, while the code page is not sent: 3 bytes and
    // 19 zeros make the 22.
    EXPECT_EQ(printer.take(), hex("1B 44 08") + std::string(19, '\0'));
}

TEST_F(SingleSettings, ASendThatIsNotWholeIsAFailure) {
    for (const FlakyLink::Fault fault : FlakyLink::kFaults) {
        FlakyLink::install().spoil(0, fault);
        EXPECT_EQ(RegCodePageAuto().setCodePage("0"), 0);
        // Installs the link afresh, so the second call meets the fault on its own first write as
        // well.
        FlakyLink::install().spoil(0, fault);
        EXPECT_EQ(RegTabulacao().salvar("8"), 0);
    }
}

}  // namespace
