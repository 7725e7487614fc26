#include "Utils/Log.h"

#include <filesystem>

#include "RQ/MasterController.h"
#include "Utils/DateStamps.h"
#include "support/LibraryTest.h"

namespace {

class Log : public LibraryTest {
protected:
    Log() { sandbox.configure({}); }
    const std::string tuesday = sandbox.path("storage/TAVRO/LOG-TQ880-SERIAL-Terca.log");
};

TEST_F(Log, WhileOffNothingIsComposedPrintedOrCreated) {
    int composed = 0;
    const Console console = consoleOf([&] {
        LOG_ERROR("x" << ++composed);
        log(LOG_LEVEL_ERROR, "file", "f", 1, "x");
    });
    EXPECT_EQ(composed, 0);
    EXPECT_EQ(console.out + console.err, "");
    EXPECT_FALSE(std::filesystem::exists(tuesday));
}

TEST_F(Log, EachLevelGoesToItsStreamAndAllButDebugToTheFile) {
    for (const char on : {'s', 'S', '1'}) {
        settings().logAtivo = on;
        const Console console = consoleOf([] {
            for (const int level : {0, 1, 2, 3, 4, 5}) log(LogLevel(level), "file", "f", 7, "a\xE7");
        });
        const std::string line = "\t2024-03-05 09:07:05 f: 7\t**a\xC3\xA7\n";
        const std::string inFile = "\t2024-03-05 09:07:05: a\xE7\n";
        EXPECT_EQ(console.err, "[DEBUG]" + line);
        EXPECT_EQ(console.out, "[INFO]" + line + "[WARN]" + line + "[ERROR]" + line + "[]" + line);
        EXPECT_EQ(contentOf(tuesday),
                  "[INFO]" + inFile + "[WARN]" + inFile + "[ERROR]" + inFile + "[]" + inFile);
        std::filesystem::remove(tuesday);
    }
}

TEST_F(Log, AFileThatDoesNotOpenCostsOnlyTheFileLine) {
    settings().logAtivo = '1';
    fakeSystem().isVorelTerminal = true;
    const Console console = consoleOf([] { LOG_FOR("f", LOG_LEVEL_INFO, "n=" << 1.5); });
    EXPECT_THAT(logLines(console.out), testing::ElementsAre("INFO f: n=1.5"));
    EXPECT_EQ(console.err, "Erro ao escrever no arquivo: " +
                               sandbox.path("mnt/external_sd/TAVRO/LOG-TQ880-SERIAL-Terca.log") + "\n");
}

TEST_F(Log, SeparatorAndStatusFileGoToTheCardWhateverTheSwitch) {
    EXPECT_EQ(consoleOf([] { Criar_ArqStatus("1"); }).err,
              "Erro ao escrever no arquivo: " + sandbox.path("sdcard/TAVRO/status") + "\n");

    const std::string status = sandbox.write("sdcard/TAVRO/status", "an older, longer text");
    Criar_ArqStatus("1");
    EXPECT_EQ(contentOf(status), "1\n");

    const std::string separator = "\n=== Venda: 09:07:05 " + std::string(70, '=') + "\n";
    EXPECT_EQ(consoleOf([] { logSeparator("Venda"); }).out, separator);
    EXPECT_EQ(contentOf(sandbox.path("sdcard/TAVRO/LOG-TQ880-SERIAL-Terca.log")), separator);
}

TEST_F(Log, StampsAreLocalAndTheWeekdayIsUtc) {
    using namespace tavro::tq880;
    fakeSystem().wallClock =
        std::chrono::system_clock::from_time_t(1672533000);  // Sunday 2023-01-01 00:30 UTC
    setenv("TZ", "BRT3", 1);
    EXPECT_EQ(getLogFileName(), "LOG-TQ880-SERIAL-Domingo.log");
    EXPECT_EQ(getCurrentDateTimeZone(), "2022-12-31T21:30:00-03:00");
    EXPECT_EQ(getCurrentYear(), 2022);
    EXPECT_STREQ(curretDateTimeForFile("log"), "log.20221231.213000");

    setenv("TZ", "IST-5:30", 1);
    EXPECT_EQ(getCurrentDateTimeZone(), "2023-01-01T06:00:00+05:00");
}

}  // namespace
