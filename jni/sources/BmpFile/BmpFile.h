#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

// A pixel or a colour table entry, in the byte order of a BMP file.
struct RGBApixel {
    std::uint8_t Blue;
    std::uint8_t Green;
    std::uint8_t Red;
    std::uint8_t Alpha;
};

constexpr RGBApixel rgb(int red, int green, int blue) {
    return {static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(red),
            0};
}

constexpr RGBApixel kWhite = rgb(255, 255, 255);

// 1 when `exponent` is not positive.
int IntPow(int base, int exponent);

// A bitmap in memory, with pixel (0, 0) at the top left. Pixels always hold full colour: the bit depth
// and the colour table, which exists at 1, 4 and 8 bits, matter only in a file. An operation that
// refuses answers false and changes nothing; one that finds no memory throws std::bad_alloc.
class BMP {
public:
    // One white pixel at 24 bits.
    BMP() = default;
    // The copy's resolution is rounded down to whole dots per inch; an unset one is set in `source`.
    BMP(BMP& source);
    BMP& operator=(const BMP&) = delete;

    // ---- Size and pixels

    int TellWidth() const { return width; }
    int TellHeight() const { return height; }
    // Makes a white image of that size.
    bool SetSize(int newWidth, int newHeight);
    // Keeps the first rows only. Ignores a value outside 1 to the height of the last SetSize.
    void forceNewHeight(int newHeight);

    // These two clamp the coordinates into the image.
    RGBApixel* operator()(int x, int y) { return &pixels[clampedIndex(x, y)]; }
    RGBApixel GetPixel(int x, int y) const { return pixels[clampedIndex(x, y)]; }
    bool SetPixel(int x, int y, RGBApixel pixel);

    // The pixels of a row that lies inside the image, from the left.
    const RGBApixel* row(int y) const { return &pixels[index(0, y)]; }

    // ---- Depth and colour table

    int TellBitDepth() const { return bitDepth; }
    // 1, 4, 8, 16, 24 or 32. The colour table becomes the standard one; the pixels stay.
    bool SetBitDepth(int depth);
    int TellNumberOfColors() const;
    // White when there is no such entry.
    RGBApixel GetColor(int entry) const;
    bool SetColor(int entry, RGBApixel color);
    bool CreateStandardColorTable();
    // The lowest of the entries nearest to `color`; 0 without a table.
    std::uint8_t FindClosestColor(const RGBApixel& color) const;

    // ---- Resolution. Asking for an unset one sets it to 96 dots per inch.

    void SetDPI(int horizontalDpi, int verticalDpi);
    int TellHorizontalDPI();
    int TellVerticalDPI();

    // ---- Reading an uncompressed, bottom-up Windows BMP of at most 65535 pixels a side and 2^24 in
    // all. Pixels that the data lacks stay white. Data that is no BMP at all leaves the image as it was;
    // any other failure leaves one white pixel.

    bool ReadFromFile(const char* path);
    // From the stream's position. Closes the stream.
    bool ReadFromFile(std::FILE* stream);
    bool ReadFromFile1(const char* data, int length);

    // Decode one stored row into row y; false when the buffer cannot hold a row.
    bool Read1bitRow(const unsigned char* buffer, int bufferSize, int y);
    bool Read4bitRow(const unsigned char* buffer, int bufferSize, int y);
    bool Read8bitRow(const unsigned char* buffer, int bufferSize, int y);
    bool Read24bitRow(const unsigned char* buffer, int bufferSize, int y);
    bool Read32bitRow(const unsigned char* buffer, int bufferSize, int y);

    // ---- Writing, at the image's depth

    // False when the file could not be written whole.
    bool WriteToFile(const char* path) const;

    // Pack row y into the start of the buffer; false when it does not fit.
    bool Write1bitRow(unsigned char* buffer, int bufferSize, int y) const;
    bool Write4bitRow(unsigned char* buffer, int bufferSize, int y) const;
    bool Write8bitRow(unsigned char* buffer, int bufferSize, int y) const;
    bool Write24bitRow(unsigned char* buffer, int bufferSize, int y) const;
    bool Write32bitRow(unsigned char* buffer, int bufferSize, int y) const;

private:
    class Reader;

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    bool isInside(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    std::size_t clampedIndex(int x, int y) const;
    bool hasEntry(int entry, const char* tableVerb, const char* entryVerb) const;

    bool decodeRow(int depth, const unsigned char* buffer, int bufferSize, int y);
    bool encodeRow(int depth, unsigned char* buffer, int bufferSize, int y) const;

    int bitDepth = 24;
    int width = 1;
    int height = 1;
    std::vector<RGBApixel> pixels{kWhite};  // row by row from the top
    std::vector<RGBApixel> colorTable;
    int xPelsPerMeter = 0;  // 0 is unset
    int yPelsPerMeter = 0;
};
