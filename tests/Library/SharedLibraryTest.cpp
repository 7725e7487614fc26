#include <filesystem>
#include <iterator>
#include <sstream>

#include "Library/ShippedLibrary.h"
#include "support/Paper.h"
#include "support/StandInPrinter.h"

using testing::HasSubstr;

namespace {

const std::string kExample = BUILD_DIR "/examples/print_sample";

TEST_F(ShippedLibrary, ExportsItsInterfaceAndNothingElse) {
    const std::string symbols = "nm -DC --defined-only --format=just-symbols " BUILD_DIR "/libTQ880DLL.so | ";
    EXPECT_EQ(runCommand(symbols + "grep -c ^TQ880_").output, "29\n");
    EXPECT_EQ(runCommand(symbols + "grep -c ^Java_com_tavro_tq880dll_DLLTQ880_TQ880_1").output, "23\n");

    std::istringstream others(
        runCommand(symbols + "grep -v '^TQ880_\\|^Java_' | sed 's/[[(].*//' | uniq").output);
    EXPECT_THAT(
        std::vector<std::string>(std::istream_iterator<std::string>(others), {}),
        testing::UnorderedElementsAreArray(
            {"createQRCode", "printer_nfce", "ConvertUTF8toUTF16", "ConvertUTF8toUTF32", "ConvertUTF16toUTF8",
             "ConvertUTF16toUTF32", "ConvertUTF32toUTF8", "ConvertUTF32toUTF16", "isLegalUTF8Sequence",
             "ImprimeTexto::ImprimeTexto", "ImprimeTexto::~ImprimeTexto", "ImprimeTexto::LerArqBytes",
             "ImprimeTexto::tratarTextoNFCe", "Sleep_", "StatusPrinter", "VerificaPrinter", "IsLetter"}));
}

TEST_F(ShippedLibrary, PrintsOverSerialFromCAndSaysNothingItself) {
    StandInPrinter printer("SERIAL");
    sandbox.useLinkTo(printer);

    const CommandResult run = runOnDevice(kExample);

    const std::string received = printer.take();
    EXPECT_EQ(run.output, "Text: " + std::to_string(received.size() - hex("10 05 02").size()) + " bytes\n");
    EXPECT_THAT(showPaper(received, kVorelPaper),
                HasSubstr("Texto em negrito, sublinhado e acentuação.\n[cut]\n"));
}

// The address that was checked is the one connected to; no second reading of IP_E_PORTA can differ.
TEST_F(ShippedLibrary, PrintsOverTcpAtTheAddressItChecked) {
    StandInPrinter printer("ETHERNET");
    sandbox.useLinkTo(printer);

    const CommandResult run = runOnDevice("UNREADABLE_ADDRESSES=1 " + kExample);

    const std::string received = printer.take();
    EXPECT_EQ(run.output, "Text: " + std::to_string(received.size() - hex("10 05 02").size()) + " bytes\n");
    EXPECT_THAT(received, HasSubstr("acentua\xE7\xE3o"));
}

TEST_F(ShippedLibrary, ATerminalThatAnswersTheProbeKeepsItsSettingsOnTheCard) {
    sandbox.write("mnt/external_sd/card", "");
    sandbox.write("sys/class/w1_ds2411/ds2411", "0123456789ABCDEF0123456789\n");

    EXPECT_EQ(runOnDevice(kExample).output, "Text: not printed (result 0)\n");
    EXPECT_EQ(contentOf(sandbox.path("mnt/external_sd/TAVRO/CONVERSOR.ini")).size(), 575u);
}

TEST_F(ShippedLibrary, AProbeNodeThatIsMissingEmptyOrUnreadableMeansNoTerminal) {
    sandbox.write("mnt/external_sd/card", "");
    const auto settingsOnTheCard = [&] {
        EXPECT_EQ(runOnDevice(kExample).output, "Text: not printed (result 0)\n");
        return std::filesystem::exists(sandbox.path("mnt/external_sd/TAVRO/CONVERSOR.ini"));
    };
    EXPECT_FALSE(settingsOnTheCard());
    sandbox.write("sys/class/w1_ds2411/ds2411", "");
    EXPECT_FALSE(settingsOnTheCard());
    std::filesystem::remove(sandbox.path("sys/class/w1_ds2411/ds2411"));
    sandbox.write("sys/class/w1_ds2411/ds2411/serial", "0123456789\n");
    EXPECT_FALSE(settingsOnTheCard());
    EXPECT_EQ(contentOf(sandbox.iniPath()).size(), 575u);
}

TEST_F(ShippedLibrary, AJobStartsNoProcessWithTheLogOffOrOn) {
    for (const char* log : {"0", "1"}) {
        sandbox.write("storage/TAVRO/CONVERSOR.ini",
                      "[SISTEMA]\nLOG=" + std::string(log) + "\n[TQ880]\nMETODO_DE_COMUNICACAO=USB\n");
        const CommandResult run = runOnDevice(BUILD_DIR "/tests/Library/child_count 3");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("own: 1\n")) << log;
        EXPECT_THAT(run.output, HasSubstr("jobs: 0\n")) << log;
    }
}

}  // namespace
