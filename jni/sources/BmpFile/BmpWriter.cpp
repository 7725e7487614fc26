/*
 * Writes a bitmap to disk as headers, colour data and then the pixel rows. The sizes are worked
 * out and checked before the file is opened, so an image that is refused does not truncate an
 * existing file. After that one flag carries success through the writes: the first failure stops
 * the rows, and the file is closed either way.
 */
#include <climits>
#include <string>
#include <string_view>

#include "BmpFile/BmpFile.h"
#include "BmpFile/BmpFormat.h"
#include "BmpFile/BmpWarnings.h"
#include "Platform/Handles.h"

using namespace bmpformat;

namespace {

// Five bits of red, six of green and five of blue.
constexpr std::string_view kBitMasks("\x00\xF8\x00\x00\xE0\x07\x00\x00\x1F\x00\x00\x00", kBitMasksSize);

// Counting in items of one byte makes fwrite answer the number of bytes, so a short write shows.
bool put(const FileHandle& file, const void* bytes, std::size_t size) {
    return std::fwrite(bytes, 1, size, file.get()) == size;
}

}  // namespace

bool BMP::WriteToFile(const char* path) const {
    // At 16 bits the three channel masks, 12 bytes, take the place of the colour table.
    const std::string_view colors = bitDepth == 16
                                        ? kBitMasks
                                        : std::string_view(reinterpret_cast<const char*>(colorTable.data()),
                                                           colorTable.size() * kColorEntrySize);
    const std::int64_t rowSize = storedRowSize(width, bitDepth);
    const std::int64_t pixelsOffset = kBmpHeadersSize + static_cast<std::int64_t>(colors.size());
    // Computed in 64 bits so that the limits can be tested before the value is narrowed to the
    // header's 32-bit fields.
    const std::int64_t fileSize = pixelsOffset + rowSize * height;
    if (!BmpFileCheckDataSize() || rowSize > INT_MAX || fileSize > UINT32_MAX) return false;

    FileHandle file(std::fopen(path, "wbe"));
    if (!file) return false;

    BMFH fileHeader;
    fileHeader.bfSize = static_cast<std::uint32_t>(fileSize);
    fileHeader.bfOffBits = static_cast<std::uint32_t>(pixelsOffset);
    BMIH info;
    info.biSize = kBmpInfoHeaderSize;
    info.biWidth = width;
    info.biHeight = height;
    info.biBitCount = static_cast<std::uint16_t>(bitDepth);
    info.biCompression = bitDepth == 16 ? kBitFields : kUncompressed;
    info.biSizeImage = fileHeader.bfSize - fileHeader.bfOffBits;
    // A resolution of 0 leaves the value that BMIH starts with.
    if (xPelsPerMeter != 0) info.biXPelsPerMeter = xPelsPerMeter;
    if (yPelsPerMeter != 0) info.biYPelsPerMeter = yPelsPerMeter;

    const std::string head = headerBytes(fileHeader) + headerBytes(info) + std::string(colors);
    bool whole = put(file, head.data(), head.size());
    std::vector<unsigned char> stored(static_cast<std::size_t>(rowSize));
    // A positive height in the header means that the bottom row is stored first.
    for (int y = height - 1; y >= 0 && whole; --y) {
        whole = encodeRow(bitDepth, stored.data(), static_cast<int>(rowSize), y) &&
                put(file, stored.data(), stored.size());
    }
    // A full disk may show only when the last buffered bytes go out.
    whole = std::fclose(file.release()) == 0 && whole;
    if (!whole) bmpconsole::error("Could not write proper amount of data.");
    return whole;
}
