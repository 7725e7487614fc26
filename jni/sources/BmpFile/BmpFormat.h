#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "BmpFile/BmpHeaders.h"

// What the code that reads and writes the file format shares.

// Reads `number` items of `size` bytes; false when not all of them came.
bool SafeFread(char* buffer, int size, int number, std::FILE* stream);

// The same from the block that BMP::ReadFromFile1 is reading, at its process-wide position.
bool SafeFread2(char* buffer, int size, int number, const char* data);

// Whether the library's data types have the sizes that the format needs.
bool BmpFileCheckDataSize();

namespace bmpformat {

// Takes the next `size` bytes of an image into `buffer`; false when fewer were left.
using ByteSource = std::function<bool(char* buffer, int size)>;

ByteSource streamSource(std::FILE* stream);

// Reads the next `size` bytes and drops them.
void skip(const ByteSource& read, std::int64_t size);

constexpr int kColorEntrySize = 4;
constexpr int kBitMasksSize = 12;

constexpr bool isSupportedDepth(int depth) {
    return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
}

constexpr bool hasColorTable(int depth) {
    return depth == 1 || depth == 4 || depth == 8;
}

// The bytes that a row's pixels take.
constexpr std::int64_t rowDataSize(int width, int depth) {
    return (std::int64_t{width} * depth + 7) / 8;
}

// A row in a file is padded to a multiple of four bytes.
constexpr std::int64_t storedRowSize(int width, int depth) {
    return (rowDataSize(width, depth) + 3) / 4 * 4;
}

inline bool isBigEndianHost() {
    const std::uint16_t one = 1;
    unsigned char first = 0;
    std::memcpy(&first, &one, 1);
    return first != 1;
}

// Fills a BMFH or a BMIH. False when the source ends inside it; the fields not read keep their values.
template <typename Header>
bool readHeader(const ByteSource& read, Header& header) {
    bool whole = true;
    if (isBigEndianHost()) header.SwitchEndianess();
    header.forEachField([&](const char*, auto& field) {
        char bytes[sizeof field];
        whole = whole && read(bytes, sizeof bytes);
        if (whole) std::memcpy(&field, bytes, sizeof bytes);
    });
    if (isBigEndianHost()) header.SwitchEndianess();
    return whole;
}

// A BMFH or a BMIH as a file holds it.
template <typename Header>
std::string headerBytes(Header header) {
    std::string bytes;
    if (isBigEndianHost()) header.SwitchEndianess();
    header.forEachField([&](const char*, const auto& field) {
        bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
    });
    return bytes;
}

}  // namespace bmpformat
