#include "support/LogLines.h"

#include <sstream>

#include "Utils/Text.h"

std::vector<std::string> logLines(const std::string& console) {
    constexpr std::size_t kStampLength = sizeof "2024-03-05 09:07:05";
    std::vector<std::string> lines;
    std::istringstream stream(toLatin1(console));
    for (std::string line; std::getline(stream, line);) {
        const std::size_t levelEnd = line.find("]\t");
        const std::size_t message = line.find("\t**");
        if (levelEnd == std::string::npos || message == std::string::npos) continue;
        const std::size_t function = levelEnd + 2 + kStampLength;
        lines.push_back(line.substr(1, levelEnd - 1) + ' ' +
                        line.substr(function, line.rfind(": ", message) - function) + ": " +
                        line.substr(message + 3));
    }
    return lines;
}
