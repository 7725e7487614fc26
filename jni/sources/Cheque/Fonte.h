#pragma once

#include <array>
#include <cstdint>

// The cheque font: Latin-1 in glyphs of 5 columns by 8 rows.

constexpr int kFirstGlyph = 32;
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 8;

using Font = std::array<std::uint8_t, (256 - kFirstGlyph) * kGlyphWidth>;

// One byte per column, left to right, with the top row in bit 7. The glyph of code c starts at
// (c - kFirstGlyph) * kGlyphWidth. The control codes 7F to 9F are blank.
extern const Font Fonte;
