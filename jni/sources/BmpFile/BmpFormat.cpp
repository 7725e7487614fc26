/*
 * Reads bytes from a C stream for the BMP code, where a request counts as met only when it is met
 * in full.
 */
#include "BmpFile/BmpFormat.h"

#include <algorithm>

#include "BmpFile/BmpFile.h"

bool SafeFread(char* buffer, int size, int number, std::FILE* stream) {
    if (size < 0 || number < 0 || std::feof(stream) != 0) return false;
    return std::fread(buffer, size, number, stream) == static_cast<std::size_t>(number);
}

bool BmpFileCheckDataSize() {
    static_assert(sizeof(RGBApixel) == bmpformat::kColorEntrySize, "pixels are copied to and from files");
    return true;
}

namespace bmpformat {

ByteSource streamSource(std::FILE* stream) {
    return [stream](char* buffer, int size) { return SafeFread(buffer, 1, size, stream); };
}

void skip(const ByteSource& read, std::int64_t size) {
    // In pieces, because the size comes from the file and may be anything.
    char piece[1024];
    // A failed read ends the loop early and goes unreported. For 1500 bytes it reads 1024, then
    // 476, and stops with `size` at -548.
    while (size > 0 && read(piece, static_cast<int>(std::min<std::int64_t>(size, sizeof piece)))) {
        size -= sizeof piece;
    }
}

}  // namespace bmpformat
