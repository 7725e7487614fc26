#pragma once

#include <array>
#include <cstdint>

// The picture of a cheque, and how text is drawn into it.

constexpr int kChequeColumns = 512;  // along the cheque, 72 to the inch
constexpr int kChequeRows = 224;     // from the top down
constexpr int kRowsPerBand = 8;

// Band after band, one byte per column, with the band's top row in bit 7.
using ChequeBitmap = std::array<std::uint8_t, kChequeColumns * kChequeRows / kRowsPerBand>;

// The bitmap that is drawn into and printed. It is null between cheques, and then nothing is drawn.
extern ChequeBitmap* Imagem;

// Horizontal distances are counted in steps, in which both columns and millimetres are whole numbers.
constexpr int kStepsPerColumn = 254;
constexpr int kStepsPerTenthMm = 72;

// Added to every X position, in steps.
extern std::int32_t LeftMargin;

// False outside the bitmap too.
bool hasDot(int column, int row);

// The columns that so many characters cover.
int textWidth(int characters);

// Draws a glyph with its top-left dot at column x, row y. False, with nothing drawn, for a control
// character and unless x is 1 to 506 and y is 1 to 215.
bool print_character(short x, short y, unsigned char c);

// The flags of print.
constexpr short kBreakAtBlank = 1;  // an overlong line breaks after its last blank
constexpr short kShiftToFit = 2;    // an overlong line moves left until it ends at the right edge
constexpr short kReturnRest = 4;    // what was not drawn is written over `text`, as far as that is long

// Formats `text` as printf does, to at most 511 characters, and lays it out in at most `maxLinhas` lines
// from the cheque position (x, y), in tenths of a millimetre. No line starts with a blank. A `fill` other
// than 0 fills the last line from one blank after the text. Answers 0.
[[gnu::format(printf, 6, 7)]] int print(long x, long y, short flags, short maxLinhas, unsigned char fill,
                                        const char* text, ...);
