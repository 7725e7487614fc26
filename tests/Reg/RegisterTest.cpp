/*
 * Checks settings that are changed through the library's register calls: the bytes they render,
 * the range they accept and whether the change reaches the settings file. The fixture selects USB,
 * so commands land in the caller's buffer and no printer is needed. To tell a stored value from
 * one held in memory, saved() restarts the library and loads the file again. The drawer pulse at
 * the end works on fake serial ports instead.
 */
#include "Reg/Register.h"

#include <sys/ioctl.h>

#include "RQ/MasterController.h"
#include "Reg/Gaveta.h"
#include "TQ880.h"
#include "support/LibraryTest.h"
#include "support/Process.h"

using testing::ElementsAre;

namespace {

class Registers : public LibraryTest {
protected:
    Registers() { sandbox.configure({{"METODO_DE_COMUNICACAO", "USB"}}); }

    // The settings as a new process would find them.
    static const CFG& saved() {
        Sandbox::restartLibrary();
        MasterController::getInstance()->lerArquivoINI();
        return settings();
    }
};

TEST_F(Registers, ATabListIsRenderedAndSavedOrRefused) {
    const struct {
        std::string list, command;
    } cases[] = {
        {"8,16,24", "1B 44 08 10 18 00"},
        {"5, 255", "1B 44 05 FF 00"},
        {"5 9", "1B 44 05 00"},
        {"", ""},
        {"0,5", ""},
        {"5,256", ""},
        {"5,", ""},
        {repeated("1,", 15) + "1", ""},
        {"5\nLOG=1", ""},
        {"5\r", ""},
    };
    // Copies each case, because the library takes a char* that it could write through.
    for (auto c : cases) {
        // Keeps its own copy of the text, since the next saved() call loads the record again.
        const std::string before(saved().listaTabulacao.text());
        const std::string command = hex(c.command);
        std::string out(command.size(), '.');
        int capacity = static_cast<int>(out.size());

        EXPECT_EQ(TQ880_regTabulacao(c.list.data(), out.data(), &capacity, 7306),
                  command.empty() ? -99 : capacity);
        EXPECT_EQ(out, command);
        EXPECT_EQ(saved().listaTabulacao.text(), command.empty() ? before : c.list);
    }
}

TEST_F(Registers, TheCodePageFlagChoosesTheModelsPageOrPageZero) {
    const struct {
        std::string flag;
        int vendor, result;
        const char* out;
        char saved;
    } cases[] = {{"0", 7306, 3, "1B 74 00", '0'},
                 {"2", 7306, -99, "2E 2E 2E", '0'},
                 {"1", 7306, 3, "1B 74 10", '1'},
                 {"A", 1155, 3, "1B 74 19", '1'}};
    for (auto c : cases) {
        std::string out = "...";
        EXPECT_EQ(TQ880_regCodePageAutomatico(c.flag.data(), out.data(), c.vendor), c.result);
        EXPECT_EQ(out, hex(c.out));
        EXPECT_EQ(saved().codepageAutomatico, c.saved);
    }
}

TEST_F(Registers, TheFinalLineFeedSettingSaysWhetherItWasSaved) {
    char on[] = "1", off[] = "0", bad[] = "7";
    EXPECT_EQ(TQ880_regEnterFinal(on, 0), 1);
    EXPECT_EQ(TQ880_regEnterFinal(bad, 0), -99);
    {
        const FullDisk full(10);
        EXPECT_EQ(TQ880_regEnterFinal(off, 0), -1);
    }
    // Neither the refused flag nor the failed save replaced the 1 stored first.
    EXPECT_EQ(saved().enterAutomatico, '1');
}

TEST_F(Registers, TheFinalLineFeedIsSwitchedOffAlsoInAFileThatLacksItsKey) {
    Sandbox::restartLibrary();
    sandbox.write("storage/TAVRO/CONVERSOR.ini", "[TQ880]\nMETODO_DE_COMUNICACAO=USB\n");
    char off[] = "0";
    EXPECT_EQ(TQ880_regEnterFinal(off, 0), 1);
    EXPECT_EQ(saved().enterAutomatico, '0');
}

TEST_F(Registers, DrawerModeAndCutterLinesLiveInMemory) {
    EXPECT_EQ(Register().regModoGaveta("1"), 1);
    EXPECT_EQ(Register().regModoGaveta("2"), -99);
    EXPECT_EQ(Register().regLinhasGuilhotina("12"), 1);
    EXPECT_EQ(Register().regLinhasGuilhotina("0"), -99);
    EXPECT_EQ(Register().regLinhasGuilhotina("10000"), -99);
    // Each call above used its own temporary Register, so the values must live in the shared
    // settings.
    EXPECT_EQ(settings().modoGaveta, '1');
    EXPECT_EQ(settings().qtdLinhasGuilhotina.text(), "12");
}

TEST_F(Registers, TheModemLinePulseGoesOverBothPorts) {
    EXPECT_EQ(consoleOf([] { EXPECT_EQ(Gaveta().AcionarGavetaZRB462(), 1); }).out,
              "/dev/ttyS0 handle>>>>>>>>>>>>>>>>>>> -1\n");

    sandbox.write("dev/ttyS0", "");
    sandbox.write("dev/ttyS1", "");
    fakeSystem().modemLines = TIOCM_DTR | TIOCM_CTS;
    consoleOf([] { EXPECT_EQ(Gaveta().AcionarGavetaZRB462(), 5); });
    // Two pulses, each ending on the starting lines: the first swaps DTR for RTS, the second only
    // drops DTR. CTS stays set throughout.
    EXPECT_THAT(fakeSystem().modemLineChanges,
                ElementsAre(TIOCM_RTS | TIOCM_CTS, TIOCM_DTR | TIOCM_CTS, TIOCM_CTS, TIOCM_DTR | TIOCM_CTS));
    EXPECT_THAT(fakeSystem().takeSleeps(), ElementsAre(500, 500));
}

}  // namespace
