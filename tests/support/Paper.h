#pragma once

#include <string>
#include <string_view>
#include <vector>

// Printer bytes as a printer reads them, written from the command set and not from the library.

struct PrinterCommand {
    std::string_view name;  // "text" for one printable byte, "unknown" for any other stray one
    std::string_view bytes;
};

// Splits a job into commands. Bytes inside a command's data are never taken for a command.
std::vector<PrinterCommand> splitCommands(std::string_view job);

// Characters per line in each font.
struct PaperWidth {
    int normal;
    int condensed;
};

constexpr PaperWidth kTq880Paper{42, 56};
constexpr PaperWidth kTq440Paper{48, 64};
constexpr PaperWidth kVorelPaper{48, 64};

// The paper as UTF-8 text: wrapped and aligned, with "[cut]" and the like for what is not text.
std::string showPaper(std::string_view job, PaperWidth width);
