#include "support/Paper.h"

#include <algorithm>

#include "Utils/Text.h"
#include "Utils/Utils.h"

namespace {

using Size = unsigned long long;

// The little-endian number of `count` bytes at `offset`; bytes beyond the end read as 0.
Size numberAt(std::string_view bytes, std::size_t offset, std::size_t count = 1) {
    Size number = 0;
    for (std::size_t i = offset + count; i-- > offset;) {
        number = number * 256 + (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
    }
    return number;
}

struct Syntax {
    std::string_view prefix;
    std::string_view name;
    std::size_t headSize;
    Size (*dataSize)(std::string_view command) = nullptr;
};

Size twoByteCount(std::string_view command) {
    return numberAt(command, 3, 2);
}

// Octal escapes, because a hexadecimal one would swallow the letter after it.
constexpr Syntax kSyntax[] = {
    {"\n", "line feed", 1},
    {"\r", "carriage return", 1},
    {"\t", "tab", 1},
    {"\f", "end of page", 1},
    {{"\0", 1}, "nothing", 1},
    {"\020\004", "status request", 3},
    {"\020\005", "recover", 3},
    {"\033@", "initialize", 2},
    {"\033L", "page mode", 2},
    {"\033S", "standard mode", 2},
    {"\033!", "print mode", 3},
    {"\033-", "underline", 3},
    {"\0333", "line spacing", 3},
    {"\033E", "emphasis", 3},
    {"\033J", "feed dots", 3},
    {"\033M", "font", 3},
    {"\033\026", "font", 3},  // the TQ-6150's
    {"\033a", "align", 3},
    {"\033d", "feed lines", 3},
    {"\033t", "code page", 3},
    {"\033p", "drawer", 5},
    {"\033W", "print area", 10},
    {"\033D", "tab stops", 3,
     [](std::string_view c) -> Size { return std::min(c.find('\0'), c.size()) - 2; }},
    {"\033*", "image band", 5, [](std::string_view c) { return 3 * numberAt(c, 3, 2); }},
    {"\034p", "stored image", 4},
    {"\034q", "store image", 7, [](std::string_view c) { return 8 * numberAt(c, 3, 2) * numberAt(c, 5, 2); }},
    {"\035H", "barcode digits", 3},
    {"\035I", "id request", 3},
    {"\035h", "barcode height", 3},
    {"\035w", "barcode width", 3},
    {"\035L", "left margin", 4},
    {"\035W", "print width", 4},
    {"\035V", "cut", 4},
    {"\035k", "barcode", 4, [](std::string_view c) { return numberAt(c, 3); }},
    {"\035(k", "symbol", 5, twoByteCount},
    {"\035(L", "print graphics", 5, twoByteCount},
    {"\0358L", "graphics", 7, [](std::string_view c) { return numberAt(c, 3, 4); }},
    {"\035v0", "raster image", 8, [](std::string_view c) { return numberAt(c, 4, 2) * numberAt(c, 6, 2); }},
};

PrinterCommand firstCommand(std::string_view job) {
    if (numberAt(job, 0) >= ' ') return {"text", job.substr(0, 1)};
    for (const Syntax& syntax : kSyntax) {
        if (!startsWith(job, syntax.prefix)) continue;
        const Size size = syntax.headSize + (syntax.dataSize != nullptr ? syntax.dataSize(job) : 0);
        return {syntax.name, job.substr(0, static_cast<std::size_t>(std::min<Size>(size, job.size())))};
    }
    return {"unknown", job.substr(0, 1)};
}

// Code 128 packs digits in pairs behind "{C".
std::string barcodeText(std::string_view data) {
    if (!startsWith(data, "{C")) return std::string(data);
    std::string digits;
    for (std::size_t i = 2; i < data.size(); ++i) digits += std::to_string(100 + numberAt(data, i)).substr(1);
    return digits;
}

class Paper {
public:
    explicit Paper(PaperWidth width) : width_(width) {}

    void print(const PrinterCommand& command) {
        const auto& [name, bytes] = command;
        const Size argument = numberAt(bytes, 2);
        if (name == "text") {
            put(bytes[0]);
        } else if (name == "tab") {
            put(' ');
        } else if (name == "line feed") {
            endLine();
        } else if (name == "feed lines") {
            for (Size i = 0; i < argument; ++i) endLine();
        } else if (name == "end of page" || name == "feed dots") {
            flush();
        } else if (name == "initialize") {
            style_ = {};
        } else if (name == "align") {
            style_.halvesBefore = static_cast<int>(argument & 3);
        } else if (name == "font") {
            style_.condensed = (argument & 1) != 0;
        } else if (name == "print mode") {
            style_.condensed = (argument & 1) != 0;
            style_.wide = (argument & 0x20) != 0;
        } else {
            describe(command);
        }
    }

    std::string finish() {
        flush();
        return Utils::asciiToUtf8(paper_);
    }

private:
    // Widths are counted in parts of a line that make both fonts' characters whole.
    int lineWidth() const { return width_.normal * width_.condensed; }
    int characterWidth() const { return style_.condensed ? width_.normal : width_.condensed; }

    void put(char c) {
        const int width = characterWidth() * (style_.wide ? 2 : 1);
        if (used_ + width > lineWidth()) endLine();
        if (line_.empty()) lineStyle_ = {style_.halvesBefore, characterWidth()};
        line_ += style_.wide ? std::string{c, ' '} : std::string{c};
        used_ += width;
    }

    void endLine() {
        if (!line_.empty())
            paper_.append((lineWidth() - used_) * lineStyle_.halvesBefore / 2 / lineStyle_.blankWidth, ' ');
        paper_ += line_.substr(0, line_.find_last_not_of(' ') + 1) + '\n';
        line_.clear();
        used_ = 0;
    }

    void flush() {
        if (!line_.empty()) endLine();
    }

    void note(const std::string& text) {
        flush();
        paper_ += '[' + text + "]\n";
    }

    void describe(const PrinterCommand& command) {
        const auto& [name, bytes] = command;
        const auto dataFrom = [&](std::size_t offset) {
            return command.bytes.substr(std::min(offset, command.bytes.size()));
        };
        if (name == "barcode") {
            note("barcode " + barcodeText(dataFrom(4)));
        } else if (name == "symbol" && numberAt(bytes, 6) == 'P') {
            note((numberAt(bytes, 5) == '1' ? "QR code " : "PDF417 ") + std::string(dataFrom(8)));
        } else if (name == "raster image" && bytes.size() > 8) {
            note(numberAt(bytes, 6, 2) <= 2 ? "rule" : "image");
        } else if (name == "unknown") {
            note("unknown byte " + Utils::string_to_hex(std::string(bytes)));
        } else if (name == "cut" || name == "drawer" || name == "graphics" || contains(name, "image ") ||
                   name == "stored image") {
            note(std::string(name));
        }
    }

    PaperWidth width_;
    struct {
        int halvesBefore = 0;  // of the line's free room: 0 left, 1 centre, 2 right
        bool condensed = false;
        bool wide = false;
    } style_;
    struct {
        int halvesBefore = 0;
        int blankWidth = 1;
    } lineStyle_;
    std::string paper_;
    std::string line_;
    int used_ = 0;
};

}  // namespace

std::vector<PrinterCommand> splitCommands(std::string_view job) {
    std::vector<PrinterCommand> commands;
    while (!job.empty()) {
        commands.push_back(firstCommand(job));
        job.remove_prefix(commands.back().bytes.size());
    }
    return commands;
}

std::string showPaper(std::string_view job, PaperWidth width) {
    Paper paper(width);
    for (const PrinterCommand& command : splitCommands(job)) paper.print(command);
    return paper.finish();
}
