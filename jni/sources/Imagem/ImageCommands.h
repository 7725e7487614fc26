#pragma once

#include <string>

#include "BmpFile/BmpFile.h"
#include "Imagem/Dots.h"

// The four command families that carry a picture.

// ---- GS 8 L: the TQ-880's graphics

// Whether the printer takes a picture of this size as graphics: at least 8 dots each way, and a padded
// width that the command can state.
bool fitsGraphics(const BMP& bitmap);

// Stores the picture in the graphics buffer, prints it and feeds a line.
std::string graphicsCommand(const BMP& bitmap, Shading shading);

// ---- GS v 0: raster images

enum BitImageMode : unsigned {
    BIT_IMAGE_NORMAL = 0,
    BIT_IMAGE_DOUBLE_WIDTH = 1,
    BIT_IMAGE_DOUBLE_HEIGHT = 2,
    BIT_IMAGE_DOUBLE_BOTH = 3,
};

// The command for `height` packed rows of `width` dots; empty for an unknown mode.
std::string PrintRasterBitImage(BitImageMode mode, unsigned width, unsigned height, const void* data);

// Packs the first 512 columns of a bitmap, without dithering. The last column is repeated up to a
// multiple of 8, which `width` becomes; `raster` ends in blank rows up to a multiple of 8, which
// `height` does not count.
void getRasterBitImage(unsigned& width, unsigned& height, std::string& raster, const BMP& bmp);

// Both of the above, at normal size.
std::string PrintRasterBitImage(const BMP& bmp);

// ---- FS q: the image kept in the printer's memory

// The command states each side in one byte, in units of 8 dots.
constexpr int kMaxStoredImageSide = 255 * 8;

std::string storedImageCommand(const Dots& dots);

// ---- ESC * 33: bands of 24 rows

// The TQ-440 is sent NUL bytes after its bands, so that data and NULs make one byte for each pixel.
enum class NulTail { Without, With };

// One band and one line feed for every 24 rows.
std::string bandCommands(const Dots& dots, NulTail tail);
