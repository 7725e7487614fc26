#pragma once

#include <cstdint>

// The two headers of a Windows BMP file, which holds their fields little-endian and without padding.

constexpr int kBmpFileHeaderSize = 14;
constexpr int kBmpInfoHeaderSize = 40;
constexpr int kBmpHeadersSize = kBmpFileHeaderSize + kBmpInfoHeaderSize;
constexpr std::uint16_t kBmpSignature = 0x4D42;  // "BM"
constexpr int kDefaultPelsPerMeter = 3780;       // 96 dots per inch

enum BmpCompression : std::uint32_t { kUncompressed = 0, kRunLength8 = 1, kRunLength4 = 2, kBitFields = 3 };

// BITMAPFILEHEADER
struct BMFH {
    std::uint16_t bfType = kBmpSignature;
    std::uint32_t bfSize = 0;
    std::uint16_t bfReserved1 = 0;
    std::uint16_t bfReserved2 = 0;
    std::uint32_t bfOffBits = 0;

    // Reverses the bytes of every field.
    void SwitchEndianess();
    // Lists the fields on standard output, as signed numbers.
    void display() const;

    // Calls visit(name, field) in file order.
    template <typename Visit>
    void forEachField(Visit visit) {
        visit("bfType", bfType);
        visit("bfSize", bfSize);
        visit("bfReserved1", bfReserved1);
        visit("bfReserved2", bfReserved2);
        visit("bfOffBits", bfOffBits);
    }
};

// BITMAPINFOHEADER, with the operations of BMFH.
struct BMIH {
    std::uint32_t biSize = 0;
    std::uint32_t biWidth = 0;
    std::uint32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = kUncompressed;
    std::uint32_t biSizeImage = 0;
    std::uint32_t biXPelsPerMeter = kDefaultPelsPerMeter;
    std::uint32_t biYPelsPerMeter = kDefaultPelsPerMeter;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;

    void SwitchEndianess();
    void display() const;

    template <typename Visit>
    void forEachField(Visit visit) {
        visit("biSize", biSize);
        visit("biWidth", biWidth);
        visit("biHeight", biHeight);
        visit("biPlanes", biPlanes);
        visit("biBitCount", biBitCount);
        visit("biCompression", biCompression);
        visit("biSizeImage", biSizeImage);
        visit("biXPelsPerMeter", biXPelsPerMeter);
        visit("biYPelsPerMeter", biYPelsPerMeter);
        visit("biClrUsed", biClrUsed);
        visit("biClrImportant", biClrImportant);
    }
};

// The headers of a file, without loading its image. A field that the file cannot supply keeps its
// starting value, but bfType is 0 when the file does not open.
BMFH GetBMFH(const char* path);
BMIH GetBMIH(const char* path);
int GetBitmapColorDepth(const char* path);

// Lists both headers of a file on standard output, as unsigned numbers.
void DisplayBitmapInfo(const char* path);
