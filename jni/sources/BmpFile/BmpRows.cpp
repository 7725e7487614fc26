// One row of pixels, to and from its form in a file.

#include <algorithm>
#include <cstring>

#include "BmpFile/BmpFile.h"
#include "BmpFile/BmpFormat.h"

using bmpformat::rowDataSize;

namespace {

// Where the colour index of pixel x lies, at 1, 4 and 8 bits: the leftmost pixel has the highest bits.
struct IndexPlace {
    // At 4 bits, pixel 3 lies in byte 12 / 8 = 1 with shift 8 - 4 - 4 = 0; at 1 bit, pixel 5 lies
    // in byte 0 with shift 2.
    IndexPlace(std::size_t x, int depth)
        : byte(x * depth / 8), shift(8 - depth - static_cast<int>(x * depth % 8)) {}
    std::size_t byte;
    int shift;
};

}  // namespace

// The buffer may lack the padding, as only bytes with pixels are needed. Depth 16 must not come
// here, because the index branch cannot place it; Reader::read16bitImage decodes it.
bool BMP::decodeRow(int depth, const unsigned char* buffer, int bufferSize, int y) {
    if (bufferSize < rowDataSize(width, depth) || !isInside(0, y)) return false;
    RGBApixel* const out = &pixels[index(0, y)];
    const int count = width;

    if (depth == 32) {
        std::memcpy(out, buffer, count * sizeof *out);
    } else if (depth == 24) {
        // Copies blue, green and red; Alpha keeps its value.
        for (int x = 0; x < count; ++x) std::memcpy(&out[x], &buffer[3 * x], 3);
    } else {
        const int mask = (1 << depth) - 1;
        for (int x = 0; x < count; ++x) {
            const IndexPlace place(x, depth);
            // At 4 bits, the byte 0xA7 gives entry 10 for the left pixel and 7 for the right.
            out[x] = GetColor(buffer[place.byte] >> place.shift & mask);
        }
    }
    return true;
}

bool BMP::encodeRow(int depth, unsigned char* buffer, int bufferSize, int y) const {
    if (bufferSize < rowDataSize(width, depth) || !isInside(0, y)) return false;
    const RGBApixel* const in = row(y);

    if (depth >= 24) {
        const int size = depth / 8;
        for (int x = 0; x < width; ++x) std::memcpy(&buffer[size * x], &in[x], size);
    } else if (depth == 16) {
        for (int x = 0; x < width; ++x) {
            // Red 255, green 128 and blue 0 give 63488 | 1024 | 0 = 0xFC00. Reader assumes five
            // bits for green unless the file has bit masks, so this layout needs them.
            const int word = in[x].Red / 8 << 11 | in[x].Green / 4 << 5 | in[x].Blue / 8;
            buffer[2 * x] = static_cast<unsigned char>(word);
            buffer[2 * x + 1] = static_cast<unsigned char>(word >> 8);
        }
    } else {
        // The indexes are joined in with |=, so old bits would spoil them. Padding behind the row
        // is not cleared.
        std::fill_n(buffer, rowDataSize(width, depth), 0);
        for (int x = 0; x < width; ++x) {
            const IndexPlace place(x, depth);
            buffer[place.byte] |= FindClosestColor(in[x]) << place.shift;
        }
    }
    return true;
}

// The method fixes the depth, whatever the image's own is, but the entries come from the image's
// table. Without a table the row turns white.
bool BMP::Read1bitRow(const unsigned char* buffer, int bufferSize, int y) {
    return decodeRow(1, buffer, bufferSize, y);
}

bool BMP::Read4bitRow(const unsigned char* buffer, int bufferSize, int y) {
    return decodeRow(4, buffer, bufferSize, y);
}

bool BMP::Read8bitRow(const unsigned char* buffer, int bufferSize, int y) {
    return decodeRow(8, buffer, bufferSize, y);
}

bool BMP::Read24bitRow(const unsigned char* buffer, int bufferSize, int y) {
    return decodeRow(24, buffer, bufferSize, y);
}

bool BMP::Read32bitRow(const unsigned char* buffer, int bufferSize, int y) {
    return decodeRow(32, buffer, bufferSize, y);
}

// Without a colour table each pixel packs as entry 0, so the row becomes zero bytes.
bool BMP::Write1bitRow(unsigned char* buffer, int bufferSize, int y) const {
    return encodeRow(1, buffer, bufferSize, y);
}

bool BMP::Write4bitRow(unsigned char* buffer, int bufferSize, int y) const {
    return encodeRow(4, buffer, bufferSize, y);
}

bool BMP::Write8bitRow(unsigned char* buffer, int bufferSize, int y) const {
    return encodeRow(8, buffer, bufferSize, y);
}

bool BMP::Write24bitRow(unsigned char* buffer, int bufferSize, int y) const {
    return encodeRow(24, buffer, bufferSize, y);
}

bool BMP::Write32bitRow(unsigned char* buffer, int bufferSize, int y) const {
    return encodeRow(32, buffer, bufferSize, y);
}
