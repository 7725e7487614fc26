#include "Utils/Log.h"

#include <unistd.h>

#include "Platform/System.h"
#include "RQ/MasterController.h"
#include "Utils/DateStamps.h"
#include "Utils/Utils.h"

std::FILE* logFile = nullptr;

namespace {

constexpr const char* kCardFolder = "/sdcard/TAVRO/";

// Holds `logFile` open for one call, and says so on standard error when it cannot.
class OpenLogFile {
public:
    OpenLogFile(const std::string& path, const char* mode) {
        logFile = std::fopen(path.c_str(), mode);
        if (logFile == nullptr) std::fprintf(stderr, "Erro ao escrever no arquivo: %s\n", path.c_str());
    }
    OpenLogFile(const OpenLogFile&) = delete;
    OpenLogFile& operator=(const OpenLogFile&) = delete;
    ~OpenLogFile() {
        if (logFile != nullptr) std::fclose(logFile);
        logFile = nullptr;
    }
};

const char* levelName(LogLevel level) {
    constexpr const char* kNames[] = {"DEBUG", "INFO", "WARN", "ERROR"};
    return level <= LOG_LEVEL_ERROR ? kNames[level - LOG_LEVEL_DEBUG] : "";
}

}  // namespace

bool isLogging() {
    const CFG* cfg = MasterController::instance;
    if (cfg == nullptr) return false;
    return cfg->logAtivo == 's' || cfg->logAtivo == 'S' || cfg->logAtivo == '1';
}

void log(LogLevel level, const char* /*file*/, const char* function, int line, const std::string& message) {
    if (level < LOG_LEVEL_DEBUG || !isLogging()) return;

    const std::string path = MasterController::getInstance()->getDir() + "/TAVRO/" + getLogFileName();
    const std::string stamp = tavro::tq880::getCurrentDate() + ' ' + tavro::tq880::getCurrentTime();
    const OpenLogFile opened(path, "ae");

    std::FILE* console = level == LOG_LEVEL_DEBUG ? stderr : stdout;
    std::fprintf(console, "[%s]\t%s %s: %d\t**%s\n", levelName(level), stamp.c_str(), function, line,
                 Utils::asciiToUtf8(message).c_str());
    std::fflush(console);
    if (level != LOG_LEVEL_DEBUG && logFile != nullptr) {
        std::fprintf(logFile, "[%s]\t%s: %s\n", levelName(level), stamp.c_str(), message.c_str());
    }
}

std::string getLogFileName() {
    return std::string("LOG-TQ880-SERIAL-") + tavro::tq880::getDayOfWeek() + ".log";
}

void logSeparator(const std::string& title) {
    constexpr std::size_t kRuleLength = 70;
    const std::string separator =
        "\n=== " + title + ": " + tavro::tq880::getCurrentTime() + ' ' + std::string(kRuleLength, '=') + '\n';
    const OpenLogFile opened(platform::fixedPath(kCardFolder) + getLogFileName(), "ae");
    std::fputs(separator.c_str(), stdout);
    if (logFile != nullptr) std::fputs(separator.c_str(), logFile);
}

void Criar_ArqStatus(const std::string& text) {
    const OpenLogFile opened(platform::fixedPath(kCardFolder) + "status", "we");
    if (logFile == nullptr) return;
    std::fprintf(logFile, "%s\n", text.c_str());
    std::fflush(logFile);
    fsync(fileno(logFile));
}
