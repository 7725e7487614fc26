#include "Imagem/Dots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Utils/EscPos.h"

namespace {

// The first `count` dots of a byte.
char packByte(const double* levels, int count, double firstBlankLevel) {
    unsigned byte = 0;
    for (int i = 0; i < count; ++i) byte = byte << 1 | (levels[i] < firstBlankLevel ? 1U : 0U);
    return static_cast<char>(byte << (8 - count));
}

}  // namespace

Dots::Dots(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), rows_(rowStart(height_), '\0') {}

Dots::Dots(const BMP& bitmap, Shading shading, Threshold threshold)
    : Dots(bitmap.TellWidth(), bitmap.TellHeight()) {
    GreyRows grey(bitmap, shading);
    for (int y = 0; y < height_; ++y) packRow(y, grey.next(), threshold);
}

Dots::Dots(const double* const* gray, int width, int height, Threshold threshold) : Dots(width, height) {
    std::vector<double> levels(width_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) levels[x] = gray[x][y];
        packRow(y, levels.data(), threshold);
    }
}

void Dots::packRow(int y, const double* levels, Threshold threshold) {
    const double firstBlankLevel =
        threshold == Threshold::Below127 ? kMiddleLevel : std::nextafter(kMiddleLevel, kWhiteLevel);
    char* out = rows_.data() + rowStart(y);
    int left = width_;
    for (; left >= 8; left -= 8, levels += 8) *out++ = packByte(levels, 8, firstBlankLevel);
    if (left > 0) *out = packByte(levels, left, firstBlankLevel);
}

Dots Dots::cropped(int width, int height) const {
    Dots corner(std::min(width, width_), std::min(height, height_));
    const int spareBits = corner.bytesPerRow() * 8 - corner.width_;
    for (int y = 0; y < corner.height_; ++y) {
        char* const out = corner.rows_.data() + corner.rowStart(y);
        rows_.copy(out, corner.bytesPerRow(), rowStart(y));
        if (spareBits > 0) out[corner.bytesPerRow() - 1] &= static_cast<char>(0xFF << spareBits);
    }
    return corner;
}

std::string Dots::columns(int top, int bytesPerColumn) const {
    std::string packed(static_cast<std::size_t>(width_) * bytesPerColumn, '\0');
    const int width = width_;
    const int rows = std::min(8 * bytesPerColumn, height_ - top);
    for (int row = 0; row < rows; ++row) {
        const auto* const in = reinterpret_cast<const unsigned char*>(rows_.data() + rowStart(top + row));
        char* const out = packed.data() + row / 8;
        const int shift = 7 - row % 8;
        for (int x = 0; x < width; ++x) {
            out[x * bytesPerColumn] |= static_cast<char>((in[x / 8] >> (7 - x % 8) & 1) << shift);
        }
    }
    return packed;
}

std::string Dots::band(int top) const {
    return escpos::bitImageHead(width_) + columns(top, kBandHeight / 8);
}
