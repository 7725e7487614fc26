#pragma once

#include "BmpFile/BmpFile.h"

// Copies between bitmaps. Every coordinate is clamped into its image. The Transparent forms leave out
// the pixels whose red, green and blue are those of `transparent`.
void PixelToPixelCopy(const BMP& source, int sourceX, int sourceY, BMP& target, int targetX, int targetY);
void PixelToPixelCopyTransparent(const BMP& source, int sourceX, int sourceY, BMP& target, int targetX,
                                 int targetY, const RGBApixel& transparent);

// Copy a rectangle, bounds included, so that its top left corner lands on (targetX, targetY). It is cut
// to the source and to the target's right and bottom edges. `top` and `bottom` may come in any order.
void RangedPixelToPixelCopy(const BMP& source, int left, int right, int bottom, int top, BMP& target,
                            int targetX, int targetY);
void RangedPixelToPixelCopyTransparent(const BMP& source, int left, int right, int bottom, int top,
                                       BMP& target, int targetX, int targetY, const RGBApixel& transparent);

// Fills the colour table with even steps from black to white; false at a depth without a table.
bool CreateGrayscaleColorTable(BMP& image);

// Resizes by bilinear interpolation, keeping the proportions, and leaves a 24-bit image. `mode`, in
// either case, says what `newDimension` is: 'P' a percentage, 'W' the width, 'H' the height, 'F' the
// longer side. False for any other mode, and for a side that an int cannot hold.
bool Rescale(BMP& image, char mode, int newDimension);
