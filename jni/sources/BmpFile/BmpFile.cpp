/*
 * Keeps an image in memory as rows of pixels, with its bit depth, colour table and resolution.
 * SetBitDepth decides whether there is a table and fills it with standard colours, and the colour
 * methods then work on that table. SetSize replaces the pixels with white ones, while
 * forceNewHeight only changes how many of the rows count. Requests out of range are refused or
 * clamped and do not throw.
 */
#include "BmpFile/BmpFile.h"

#include <algorithm>
#include <climits>
#include <new>

#include "BmpFile/BmpFormat.h"
#include "BmpFile/BmpWarnings.h"

namespace {

constexpr double kInchesPerMeter = 39.37007874015748;

// 96 dpi gives 3779.53, cut to 3779. The clamp is needed because converting a double beyond the
// range of int is undefined.
int toPelsPerMeter(int dpi) {
    return static_cast<int>(std::clamp<double>(dpi * kInchesPerMeter, INT_MIN, INT_MAX));
}

// A resolution of zero is replaced in the object itself, which is why the Tell methods are not
// const and the copy constructor takes a non-const source.
int settleAndTellDpi(int& pelsPerMeter) {
    if (pelsPerMeter == 0) pelsPerMeter = kDefaultPelsPerMeter;
    return static_cast<int>(pelsPerMeter / kInchesPerMeter);
}

// A corner of the colour cube with sides `level` long: bits 0, 1 and 2 choose red, green and blue.
RGBApixel cubeCorner(int corner, int level) {
    // Corner 5 is binary 101, red and blue: with level 128 it gives (128, 0, 128). Bits above the
    // third are ignored, so entry 9 counts as corner 1.
    return rgb((corner & 1) * level, (corner >> 1 & 1) * level, (corner >> 2 & 1) * level);
}

constexpr RGBApixel kSilver = rgb(192, 192, 192);

RGBApixel standard4bitColor(int entry) {
    if (entry == 8) return kSilver;
    // Entries 0 to 7 are the dark corners, ending in grey (128, 128, 128); 9 to 15 are the bright
    // ones, from red to white.
    return cubeCorner(entry, entry < 8 ? 128 : 255);
}

// An 8 x 8 x 4 grid of colours, with the twenty Windows system colours at its two ends.
RGBApixel standard8bitColor(int entry) {
    if (entry < 7) return cubeCorner(entry, 128);
    if (entry > 248) return cubeCorner(entry, 255);
    switch (entry) {
        case 7:
            return kSilver;
        case 8:
            return rgb(192, 220, 192);
        case 9:
            return rgb(166, 202, 240);
        case 246:
            return rgb(255, 251, 240);
        case 247:
            return rgb(160, 160, 164);
        case 248:
            return rgb(128, 128, 128);
        default:
            // Red changes fastest and blue slowest: entry 100 gives 32 * 4, 32 * 4 and 64 * 1, so
            // (128, 128, 64).
            return rgb(32 * (entry % 8), 32 * (entry / 8 % 8), 64 * (entry / 64));
    }
}

RGBApixel standardColor(int depth, int entry) {
    if (depth == 1) return entry == 0 ? rgb(0, 0, 0) : kWhite;
    return depth == 4 ? standard4bitColor(entry) : standard8bitColor(entry);
}

// The square root is left out, as it would not change which colour is nearest.
int squaredDistance(const RGBApixel& a, const RGBApixel& b) {
    const int red = a.Red - b.Red;
    const int green = a.Green - b.Green;
    const int blue = a.Blue - b.Blue;
    return red * red + green * green + blue * blue;
}

}  // namespace

int IntPow(int base, int exponent) {
    // Unsigned, so that a power too large wraps instead of overflowing a signed int. An exponent
    // of zero or less gives 1.
    unsigned power = 1;
    for (int i = 0; i < exponent; ++i) power *= static_cast<unsigned>(base);
    return static_cast<int>(power);
}

// Copies only the rows that count, so rows cut off by forceNewHeight are not carried over.
BMP::BMP(BMP& source)
    : bitDepth(source.bitDepth),
      width(source.width),
      height(source.height),
      pixels(source.row(0), source.row(0) + source.index(0, source.height)),
      colorTable(source.colorTable) {
    SetDPI(source.TellHorizontalDPI(), source.TellVerticalDPI());
}

bool BMP::SetSize(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) {
        bmpconsole::warning(
            "User attempted to set a non-positive width or height.\nSize remains unchanged at ", width, " x ",
            height, ".");
        return false;
    }
    // Multiplied in 64 bits: 70000 x 70000 is 4900000000, more than 32 bits hold.
    const std::uint64_t count = static_cast<std::uint64_t>(newWidth) * newHeight;
    if (count > pixels.max_size()) throw std::bad_alloc();

    // The new pixels are allocated before the old ones go, so a failed allocation leaves image and
    // size as they were.
    pixels = std::vector<RGBApixel>(static_cast<std::size_t>(count), kWhite);
    width = newWidth;
    height = newHeight;
    return true;
}

void BMP::forceNewHeight(int newHeight) {
    // An image of 100 x 50 has 5000 pixels, so heights 1 to 50 are taken and others ignored. The
    // pixels stay, so a height reduced to 20 can go back to 50.
    if (newHeight >= 1 && static_cast<std::size_t>(newHeight) <= pixels.size() / width) height = newHeight;
}

std::size_t BMP::clampedIndex(int x, int y) const {
    if (isInside(x, y)) return index(x, y);
    bmpconsole::warning("Attempted to access non-existent pixel;\nTruncating request to fit in the range [0,",
                        width - 1, "] x [0,", height - 1, "].");
    // In a 5 x 5 image, (-3, 7) becomes (0, 4).
    return index(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

bool BMP::SetPixel(int x, int y, RGBApixel pixel) {
    if (!isInside(x, y)) return false;
    pixels[index(x, y)] = pixel;
    return true;
}

bool BMP::SetBitDepth(int depth) {
    if (!bmpformat::isSupportedDepth(depth)) {
        bmpconsole::warning("User attempted to set unsupported bit depth ", depth,
                            ".\nBit depth remains unchanged at ", bitDepth, ".");
        return false;
    }
    // The resize may throw, so it comes before the new depth is stored. CreateStandardColorTable
    // reads bitDepth and must come after. Colours set earlier are overwritten.
    colorTable.resize(bmpformat::hasColorTable(depth) ? IntPow(2, depth) : 0);
    bitDepth = depth;
    if (!colorTable.empty()) CreateStandardColorTable();
    return true;
}

// A depth of 32 gives 2^24 = 16777216, the same as 24.
int BMP::TellNumberOfColors() const {
    // The fourth byte of a 32-bit pixel is no colour.
    return IntPow(2, std::min(bitDepth, 24));
}

// True means that `entry` can index the table. The two verbs serve only the wording of the
// warnings.
bool BMP::hasEntry(int entry, const char* tableVerb, const char* entryVerb) const {
    const int entries = static_cast<int>(colorTable.size());
    if (entries == 0) {
        bmpconsole::warning("Attempted to ", tableVerb,
                            " color table for a BMP object\nthat lacks a color table. Ignoring request.");
        return false;
    }
    if (entry < 0 || entry >= entries) {
        bmpconsole::warning("Requested color number ", entry, " is outside the allowed\nrange [0,",
                            entries - 1, "]. Ignoring request to ", entryVerb, " this color.");
        return false;
    }
    return true;
}

RGBApixel BMP::GetColor(int entry) const {
    return hasEntry(entry, "access", "get") ? colorTable[entry] : kWhite;
}

bool BMP::SetColor(int entry, RGBApixel color) {
    if (!hasEntry(entry, "change", "set")) return false;
    colorTable[entry] = color;
    return true;
}

bool BMP::CreateStandardColorTable() {
    if (colorTable.empty()) {
        bmpconsole::warning(
            "Attempted to create color table at a bit\ndepth that does not require a color table.\n"
            "Ignoring request.");
        return false;
    }
    int entry = 0;
    for (RGBApixel& color : colorTable) color = standardColor(bitDepth, entry++);
    return true;
}

std::uint8_t BMP::FindClosestColor(const RGBApixel& color) const {
    std::size_t best = 0;
    int bestDistance = INT_MAX;
    // An exact match ends the search, and among equal distances the lowest entry wins. An empty
    // table gives 0.
    for (std::size_t entry = 0; entry < colorTable.size() && bestDistance > 0; ++entry) {
        const int distance = squaredDistance(colorTable[entry], color);
        if (distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

// A dpi of 0 is stored as 0, and the Tell methods later replace it with the default.
void BMP::SetDPI(int horizontalDpi, int verticalDpi) {
    xPelsPerMeter = toPelsPerMeter(horizontalDpi);
    yPelsPerMeter = toPelsPerMeter(verticalDpi);
}

int BMP::TellHorizontalDPI() {
    return settleAndTellDpi(xPelsPerMeter);
}

int BMP::TellVerticalDPI() {
    return settleAndTellDpi(yPelsPerMeter);
}
