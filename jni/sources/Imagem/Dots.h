#pragma once

#include <cstddef>
#include <string>

#include "Imagem/GreyLevels.h"

// Which grey levels print. The command families differ on a level of exactly 127.
enum class Threshold {
    Below127,   // GS 8 L and GS v 0
    AtMost127,  // ESC * and FS q
};

// How many bytes `dots` dots take, eight to a byte.
template <typename Count>
constexpr Count bytesFor(Count dots) {
    return dots / 8 + (dots % 8 > 0 ? 1 : 0);
}

// A picture as the print head sees it, and the two ways in which commands carry it. In both, bit 7 is
// the first dot of a byte, 1 prints, and what lies outside the picture is 0.
class Dots {
public:
    static constexpr int kBandHeight = 24;

    Dots(const BMP& bitmap, Shading shading, Threshold threshold);
    // From a table addressed gray[x][y].
    Dots(const double* const* gray, int width, int height, Threshold threshold);

    int width() const { return width_; }
    int height() const { return height_; }
    int bytesPerRow() const { return bytesFor(width_); }

    // The top left corner, at most that large.
    Dots cropped(int width, int height) const;

    // Row by row from the top, each from the left.
    const std::string& rows() const { return rows_; }

    // Column by column from the left, each `bytesPerColumn` bytes from row `top` down.
    std::string columns(int top, int bytesPerColumn) const;

    // The ESC * 33 command for the 24 rows from `top` down. No line feed follows it.
    std::string band(int top) const;

private:
    Dots(int width, int height);
    std::size_t rowStart(int y) const { return static_cast<std::size_t>(y) * bytesPerRow(); }
    void packRow(int y, const double* levels, Threshold threshold);

    int width_;
    int height_;
    std::string rows_;
};
