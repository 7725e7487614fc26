#pragma once

#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

enum LogLevel : int { LOG_LEVEL_DEBUG = 1, LOG_LEVEL_INFO = 2, LOG_LEVEL_WARN = 3, LOG_LEVEL_ERROR = 4 };

// Whether the LOG setting is on.
bool isLogging();

// While logging is on, prints one console line and, above DEBUG, appends one line to the weekday's
// log file. `message` is Latin-1; `file` is printed nowhere. Call it through the macros below.
void log(LogLevel level, const char* file, const char* function, int line, const std::string& message);

// "LOG-TQ880-SERIAL-Segunda.log" and so on, by the weekday in UTC.
std::string getLogFileName();

// Writes a titled rule to the console and to the log file on /sdcard, whatever the LOG setting.
void logSeparator(const std::string& title);

// Writes `text` as the one line of the last-print status file on /sdcard.
void Criar_ArqStatus(const std::string& text);

// The file that one of the three writers above has open; null between calls.
extern std::FILE* logFile;

// `message` is a chain of << operands, and is not evaluated while logging is off.
#define LOG_AS(level, function, line, message)                              \
    do {                                                                    \
        if (isLogging()) {                                                  \
            std::ostringstream logMessage;                                  \
            logMessage.imbue(std::locale::classic());                       \
            logMessage << message; /* NOLINT(bugprone-macro-parentheses) */ \
            ::log(level, __FILE__, function, line, logMessage.str());       \
        }                                                                   \
    } while (false)

#define LOG_DEBUG(message) LOG_AS(LOG_LEVEL_DEBUG, __func__, __LINE__, message)
#define LOG_INFO(message) LOG_AS(LOG_LEVEL_INFO, __func__, __LINE__, message)
#define LOG_ERROR(message) LOG_AS(LOG_LEVEL_ERROR, __func__, __LINE__, message)

// For a shared helper, which logs under the name of the operation that it serves.
#define LOG_FOR(function, level, message) LOG_AS(level, function, __LINE__, message)

// For a line whose number is part of the log's format and stays the same when the source moves.
#define LOG_NUMBERED(line, level, message) LOG_AS(level, __func__, line, message)
