/*
 * Draws text into the bitmap of a cheque. print formats the text, turns the cheque position into a
 * column and a row, and lays out line after line; glyphs are then merged into the bitmap dot by
 * dot. Drawing goes through the shared Imagem pointer, and positions depend on the shared
 * LeftMargin, so both must be set before print is called. Glyphs that do not fit inside the bitmap
 * are skipped.
 */
#include "Cheque/ChequeBitmap.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "Cheque/Fonte.h"

ChequeBitmap* Imagem = nullptr;
std::int32_t LeftMargin = 0;

namespace {

constexpr int kCharacterPitch = kGlyphWidth + 1;
constexpr int kLinePitch = 12;
constexpr int kWidestShiftedLine = 486;
constexpr std::size_t kFormatBufferSize = 512;

// The slip station's geometry, in steps.
constexpr std::int64_t kLeftmostX = 170 * kStepsPerTenthMm;
constexpr std::int64_t kOffsetX = 6485;
constexpr std::int64_t kOffsetY = 2202;
constexpr std::int64_t kStepsPerRow = 254;
constexpr std::int64_t kVerticalStepsPerMm = 695;
constexpr int kBottomRow = kChequeRows - kGlyphHeight;

// Whatever lies beyond this range is far outside the bitmap, and stays so.
short saturated(std::int64_t value) {
    return static_cast<short>(std::clamp<std::int64_t>(value, SHRT_MIN, SHRT_MAX));
}

int columnAt(short x) {
    // Positions left of 17 mm are raised to it before the margin is added, so only LeftMargin can
    // move text further left. With a margin of 4048, x = 200 gives (14400 + 4048 + 6485) / 254 =
    // column 98.
    const std::int64_t steps = std::max<std::int64_t>(x * kStepsPerTenthMm, kLeftmostX);
    return saturated((steps + LeftMargin + kOffsetX) / kStepsPerColumn);
}

int rowAt(short y) {
    // Y grows upwards but rows count downwards, hence the subtraction. For y = 300, (20850 - 2202)
    // / 254 = 73 rows above kBottomRow.
    return saturated(kBottomRow - (y * kVerticalStepsPerMm / 10 - kOffsetY) / kStepsPerRow);
}

struct Line {
    std::string_view text;  // with the line feed that ends it
    int column;
};

// As much of `text` as goes on a line that starts at `column`.
Line firstLine(std::string_view text, int column, short flags) {
    for (std::size_t count = 0; count < text.size(); ++count) {
        if (text[count] == '\n') return {text.substr(0, count + 1), column};

        const int width = textWidth(static_cast<int>(count) + 1);
        if (column + width < kChequeColumns) continue;
        if ((flags & kShiftToFit) != 0 && width <= kWidestShiftedLine) {
            // The line now ends at column 511, and each further character moves it left again.
            // Eight characters are 47 columns wide and so end up starting at 464.
            column = kChequeColumns - 1 - width;
            continue;
        }
        const std::string_view fitting = text.substr(0, count);
        // The blank stays with the line that it ends. Without one, the line breaks in front of the
        // first character that does not fit.
        const std::size_t blank = (flags & kBreakAtBlank) != 0 ? fitting.rfind(' ') : std::string_view::npos;
        return {blank == std::string_view::npos ? fitting : fitting.substr(0, blank + 1), column};
    }
    return {text, column};
}

void drawLine(Line line, int row, unsigned char fill) {
    const auto draw = [&](unsigned char c) {
        print_character(saturated(line.column), saturated(row), c);
        line.column += kCharacterPitch;
    };
    const std::string_view text = line.text.substr(0, line.text.find('\n'));
    for (const char c : text) draw(c);

    if (fill == 0) return;
    if (!text.empty() && text.back() != ' ') draw(' ');
    while (line.column <= kChequeColumns) draw(fill);
}

// Answers the text that was not drawn.
std::string_view layOut(std::string_view text, int column, int row, short flags, unsigned short lines,
                        unsigned char fill) {
    for (; lines > 0; --lines, row += kLinePitch) {
        // Line feeds are skipped along with the blanks, so empty lines take no room.
        text.remove_prefix(std::min(text.find_first_not_of(" \r\n"), text.size()));
        const Line line = firstLine(text, column, flags);
        text.remove_prefix(line.text.size());
        // Only the line that uses up the text is filled; if the lines run out first, nothing is.
        drawLine(line, row, text.empty() ? fill : 0);
        if (text.empty()) break;
    }
    return text;
}

}  // namespace

bool hasDot(int column, int row) {
    if (Imagem == nullptr || column < 0 || column >= kChequeColumns || row < 0 || row >= kChequeRows)
        return false;
    // Row 10 lies in band 1, under the mask 0x80 >> 2 = 0x20.
    return ((*Imagem)[row / kRowsPerBand * kChequeColumns + column] & 0x80 >> row % kRowsPerBand) != 0;
}

int textWidth(int characters) {
    // The gap after the last character is not counted.
    return characters * kCharacterPitch - 1;
}

bool print_character(short x, short y, unsigned char c) {
    // The limit on y guarantees that the band below exists, since a glyph may reach into it.
    const bool inside = x > 0 && x < kChequeColumns - kGlyphWidth && y > 0 && y < kBottomRow;
    if (Imagem == nullptr || !inside || c < kFirstGlyph) return false;

    const int first = y / kRowsPerBand * kChequeColumns + x;
    // At y = 10 the shift is 2: the glyph's upper six rows go into band 1 and the other two into
    // the top of band 2. Dots are ORed in, so those already there remain.
    const int shift = y % kRowsPerBand;
    for (int i = 0; i < kGlyphWidth; ++i) {
        const unsigned dots = Fonte[(c - kFirstGlyph) * kGlyphWidth + i];
        (*Imagem)[first + i] |= dots >> shift;
        (*Imagem)[first + i + kChequeColumns] |= dots << (kRowsPerBand - shift);
    }
    return true;
}

int print(long x, long y, short flags, short maxLinhas, unsigned char fill, const char* text, ...) {
    char formatted[kFormatBufferSize] = {};
    std::va_list arguments;
    va_start(arguments, text);
    std::vsnprintf(formatted, sizeof formatted, text, arguments);
    va_end(arguments);

    const std::string_view rest =
        layOut(formatted, columnAt(saturated(x)), rowAt(saturated(y)), flags, maxLinhas, fill);
    // With this flag `text` must be writable, so a string literal will not do. The rest lies in
    // `formatted`, not in `text`, and the copy stops at the old length of `text`, which keeps the
    // terminator inside it.
    if ((flags & kReturnRest) != 0) {
        // Formatting can make the text longer than the buffer that it came in.
        char* buffer = const_cast<char*>(text);
        buffer[rest.copy(buffer, std::strlen(text))] = '\0';
    }
    return 0;
}
