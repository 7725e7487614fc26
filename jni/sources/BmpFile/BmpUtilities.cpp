/*
 * Copies pixels and rectangles between bitmaps, builds a grey colour table and resizes an image.
 * The two ranged copies share one loop, which cuts the rectangle to what both images can hold and
 * then hands the remaining pixels to the matching single-pixel copy. Rescale settles the new size
 * first, so an unknown mode is refused while the image is still untouched. It then reads from a
 * copy of the old image and blends neighbouring pixels into the resized one.
 */
#include "BmpFile/BmpUtilities.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "BmpFile/BmpWarnings.h"

namespace {

// The rows or the columns that a ranged copy takes from its source.
struct Span {
    int first;
    int last;
};

Span cutSpan(int first, int last, int sourceSize, int targetStart, int targetSize) {
    // A negative start is raised without moving the target: with `first` at -5, source pixel 0
    // still lands on `targetStart`.
    first = std::max(first, 0);
    // Source 10 to 50 copied to position 5 of a target 20 wide gives 19 + 10 - 5 = 24, so 10 to 24
    // are taken and land on 5 to 19. The sum is 64 bits wide because extreme arguments could
    // overflow an int.
    const std::int64_t lastThatFits = std::int64_t{targetSize} - 1 + first - targetStart;
    const std::int64_t cut = std::min<std::int64_t>({last, sourceSize - 1, lastThatFits});
    // Since `first` is at least 0, a last of -1 is enough to make the span empty, and it keeps a
    // far lower cut within an int.
    return {first, static_cast<int>(std::max<std::int64_t>(cut, -1))};
}

// Calls copy(x, y, targetX, targetY) for each pixel of a ranged copy.
template <typename Copy>
void forEachInRange(const BMP& source, int left, int right, int bottom, int top, const BMP& target,
                    int targetX, int targetY, Copy copy) {
    const Span columns = cutSpan(left, right, source.TellWidth(), targetX, target.TellWidth());
    const Span rows = cutSpan(std::min(top, bottom), std::max(top, bottom), source.TellHeight(), targetY,
                              target.TellHeight());
    for (int y = rows.first; y <= rows.last; ++y) {
        for (int x = columns.first; x <= columns.last; ++x) {
            copy(x, y, targetX + (x - columns.first), targetY + (y - rows.first));
        }
    }
}

struct Size {
    double width;
    double height;
};

std::optional<Size> rescaledSize(Size old, char mode, double dimension) {
    // The other side follows in proportion, rounded down: 200 by 100 with a new width of 50 gives
    // 100 * 0.25 = 25 rows. It may come out as 0, which Rescale raises to 1.
    const Size byWidth{dimension, std::floor(old.height * (dimension / old.width))};
    const Size byHeight{std::floor(old.width * (dimension / old.height)), dimension};
    switch (mode) {
        case 'P':
        case 'p':
            return Size{std::floor(old.width * dimension / 100.0),
                        std::floor(old.height * dimension / 100.0)};
        case 'W':
        case 'w':
            return byWidth;
        case 'H':
        case 'h':
            return byHeight;
        case 'F':
        case 'f':
            // A square takes the second branch, where both sides become `dimension`.
            return old.width > old.height ? byWidth : byHeight;
        default:
            return std::nullopt;
    }
}

// Where a new row or column lies in the old image: `fraction` of the way from `before` to `after`.
struct Position {
    int before;
    int after;
    double fraction;
};

Position positionOf(int index, int newSize, int oldSize) {
    const int last = oldSize - 1;
    // The last index maps straight onto the old edge. That also keeps a new size of 1 from
    // dividing by zero below.
    if (index == newSize - 1) return {last, last, 0.0};
    // The first and last pixels of both images coincide. From 3 pixels to 5, index 3 lies at 3 * 2
    // / 4 = 1.5, halfway between old pixels 1 and 2.
    const double exact = static_cast<double>(index) * last / (newSize - 1);
    const int before = static_cast<int>(exact);
    return {before, before + 1, exact - before};
}

RGBApixel interpolate(const BMP& old, Position column, Position row) {
    const RGBApixel topLeft = old.GetPixel(column.before, row.before);
    const RGBApixel topRight = old.GetPixel(column.after, row.before);
    const RGBApixel bottomLeft = old.GetPixel(column.before, row.after);
    const RGBApixel bottomRight = old.GetPixel(column.after, row.after);
    const double s = column.fraction;
    const double t = row.fraction;
    const auto blend = [&](std::uint8_t RGBApixel::*channel) {
        // The four weights are (1-s)(1-t), s(1-t), (1-s)t and st multiplied out. They add up to 1,
        // so an area of one colour keeps it; at s = t = 0.5 each corner counts a quarter. The cast
        // drops the fraction.
        return static_cast<int>((1 - s - t + s * t) * topLeft.*channel + (s - s * t) * topRight.*channel +
                                (t - s * t) * bottomLeft.*channel + s * t * bottomRight.*channel);
    };
    return rgb(blend(&RGBApixel::Red), blend(&RGBApixel::Green), blend(&RGBApixel::Blue));
}

}  // namespace

void PixelToPixelCopy(const BMP& source, int sourceX, int sourceY, BMP& target, int targetX, int targetY) {
    *target(targetX, targetY) = source.GetPixel(sourceX, sourceY);
}

void PixelToPixelCopyTransparent(const BMP& source, int sourceX, int sourceY, BMP& target, int targetX,
                                 int targetY, const RGBApixel& transparent) {
    const RGBApixel pixel = source.GetPixel(sourceX, sourceY);
    if (pixel.Red == transparent.Red && pixel.Green == transparent.Green && pixel.Blue == transparent.Blue)
        return;
    *target(targetX, targetY) = pixel;
}

void RangedPixelToPixelCopy(const BMP& source, int left, int right, int bottom, int top, BMP& target,
                            int targetX, int targetY) {
    forEachInRange(source, left, right, bottom, top, target, targetX, targetY,
                   [&](int x, int y, int toX, int toY) { PixelToPixelCopy(source, x, y, target, toX, toY); });
}

void RangedPixelToPixelCopyTransparent(const BMP& source, int left, int right, int bottom, int top,
                                       BMP& target, int targetX, int targetY, const RGBApixel& transparent) {
    forEachInRange(source, left, right, bottom, top, target, targetX, targetY,
                   [&](int x, int y, int toX, int toY) {
                       PixelToPixelCopyTransparent(source, x, y, target, toX, toY, transparent);
                   });
}

bool CreateGrayscaleColorTable(BMP& image) {
    // It refuses the same depths, with the same warning.
    if (!image.CreateStandardColorTable()) return false;

    const int entries = image.TellNumberOfColors();
    // Tables of 2, 16 and 256 entries get steps of 255, 17 and 1, which divide evenly, so the last
    // entry is exactly 255.
    const int step = 255 / (entries - 1);
    for (int entry = 0; entry < entries; ++entry) {
        const int level = entry * step;
        image.SetColor(entry, rgb(level, level, level));
    }
    return true;
}

bool Rescale(BMP& image, char mode, int newDimension) {
    // The pixels must come from this copy, because `image` is resized and overwritten below.
    const BMP old(image);
    const int oldWidth = old.TellWidth();
    const int oldHeight = old.TellHeight();
    const std::optional<Size> size =
        rescaledSize({static_cast<double>(oldWidth), static_cast<double>(oldHeight)}, mode, newDimension);
    if (!size) {
        bmpconsole::error("Unknown rescale mode ", mode, " requested");
        return false;
    }
    // This must come before the casts: converting a double that is too large for an int is
    // undefined.
    if (size->width > INT_MAX || size->height > INT_MAX) return false;

    // Zero and negative sizes become 1. A 1000 by 2 image brought to width 100 would otherwise
    // have floor(0.2) = 0 rows.
    const int width = static_cast<int>(std::max(size->width, 1.0));
    const int height = static_cast<int>(std::max(size->height, 1.0));
    image.SetSize(width, height);
    // Blended colours need not occur in a colour table, so the result is stored without one.
    image.SetBitDepth(24);
    for (int y = 0; y < height; ++y) {
        const Position row = positionOf(y, height, oldHeight);
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, interpolate(old, positionOf(x, width, oldWidth), row));
    }
    PixelToPixelCopy(old, oldWidth - 1, oldHeight - 1, image, width - 1, height - 1);
    return true;
}
