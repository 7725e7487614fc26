/*
 * Loads a BMP from a path, an open stream or a memory block. Each entry point wraps its input in a
 * ByteSource and hands it to Reader, whose run() reads and checks both headers before it touches
 * the size, depth or pixels. The colour table or bit masks, the bytes to skip and the rows are
 * then taken strictly in file order, as a source cannot go back. Pixel data that ends early is no
 * failure: the caller still gets true.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "BmpFile/BmpFile.h"
#include "BmpFile/BmpFormat.h"
#include "BmpFile/BmpWarnings.h"
#include "Platform/Handles.h"
#include "Utils/Log.h"

using namespace bmpformat;

namespace {

// The numbers appear in the log.
enum class Failure {
    None = 0,
    NoSource = 2,
    NotBmp = 3,
    ShortHeader = 4,
    RunLength = 5,
    UnknownCompression = 6,
    MisplacedBitFields = 7,
    UnknownDepth = 8,
    BadSize = 9,
};

constexpr std::uint32_t kMaxSide = 65535;
constexpr std::uint32_t kMaxPixels = 1 << 24;

// What the warnings call the source.
struct SourceNames {
    std::string whenMissing;
    std::string whenNotBmp;
    std::string otherwise;
};

// One colour of a 16-bit pixel, of which the top five bits count.
class Channel {
public:
    // The loop finds the shift that brings the mask down to five bits: 0x7C00 gives 10, 0x03E0
    // gives 5, and the six-bit 0x07E0 gives 6, which drops its lowest bit.
    explicit Channel(unsigned mask) : mask_(mask) {
        while (mask >> shift_ > 31) ++shift_;
    }
    int of(unsigned word) const { return static_cast<int>((word & mask_) >> shift_) * 8; }

private:
    unsigned mask_;
    int shift_ = 0;
};

unsigned wordAt(const char* bytes) {
    return static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
}

// Where SafeFread2 stands in the block that ReadFromFile1 is reading.
std::int64_t blockPosition = 0;
// ReadFromFile1 sets both numbers before it reads. As they are shared, only one block can be read
// at a time.
std::int64_t blockLength = 0;

}  // namespace

// The one read procedure, over any source of bytes.
class BMP::Reader {
public:
    // An empty `read` is a source that could not be had.
    Reader(BMP& image, ByteSource read, SourceNames names)
        : image_(image), read_(std::move(read)), names_(std::move(names)) {}

    // Call it once, because it uses up the source. NotBmp is the one failure that skips the reset
    // to a single pixel, and it is found before the image changes.
    Failure run() {
        const Failure failure = readHeaders();
        if (failure == Failure::None) {
            readImage();
        } else if (failure != Failure::NotBmp) {
            image_.SetSize(1, 1);
            image_.SetBitDepth(1);
        }
        return failure;
    }

private:
    Failure readHeaders() {
        if (!read_) return fail(Failure::NoSource, "Cannot open file ", names_.whenMissing, " for input.");

        const bool hasFileHeader = readHeader(read_, file_);
        // The signature is judged before the length, so a short file of another kind counts as
        // NotBmp. Since bfType starts out as the signature, a source with fewer than two bytes
        // passes here and ends as ShortHeader.
        if (file_.bfType != kBmpSignature) {
            return fail(Failure::NotBmp, names_.whenNotBmp, " is not a Windows BMP file!");
        }
        if (!hasFileHeader || !readHeader(read_, info_)) {
            return fail(Failure::ShortHeader, names_.otherwise, " is obviously corrupted.");
        }
        image_.xPelsPerMeter = static_cast<int>(info_.biXPelsPerMeter);
        image_.yPelsPerMeter = static_cast<int>(info_.biYPelsPerMeter);
        return checkFormat();
    }

    Failure checkFormat() const {
        const std::string& name = names_.otherwise;
        const std::uint32_t compression = info_.biCompression;
        if (compression == kRunLength8 || compression == kRunLength4) {
            return fail(Failure::RunLength, name,
                        " is (RLE) compressed.\nBmpFile does not support compression.");
        }
        if (compression > kBitFields) {
            return fail(Failure::UnknownCompression, name,
                        " is in an unsupported format.\n(bmih.biCompression = ", compression,
                        ")\nThe file is probably an old OS2 bitmap or corrupted.");
        }
        if (compression == kBitFields && info_.biBitCount != 16) {
            return fail(Failure::MisplacedBitFields, name,
                        " uses bit fields and is not a\n16-bit file. This is not supported.");
        }
        if (!isSupportedDepth(info_.biBitCount)) {
            return fail(Failure::UnknownDepth, name, " has unrecognized bit depth.");
        }
        // The fields are unsigned; the casts let a negative height, which marks rows stored from
        // the top, be caught here.
        if (static_cast<std::int32_t>(info_.biWidth) < 1 || static_cast<std::int32_t>(info_.biHeight) < 1) {
            return fail(Failure::BadSize, name, " has a non-positive width or height.");
        }
        // The sides are tested first so that the product fits in 32 bits: 65535 * 65535 is
        // 4294836225, below 2^32. An image of 4096 by 4096 just passes, while 5000 by 4000 does
        // not.
        if (info_.biWidth > kMaxSide || info_.biHeight > kMaxSide ||
            info_.biWidth * info_.biHeight > kMaxPixels) {
            return fail(Failure::BadSize, name, " is too large.");
        }
        return Failure::None;
    }

    template <typename... Parts>
    static Failure fail(Failure failure, const Parts&... explanation) {
        bmpconsole::error(explanation...);
        return failure;
    }

    void readImage() {
        image_.SetBitDepth(info_.biBitCount);
        image_.SetSize(static_cast<int>(info_.biWidth), static_cast<int>(info_.biHeight));

        // The bytes between the two headers and the pixels.
        std::int64_t gap = std::max<std::int64_t>(std::int64_t{file_.bfOffBits} - kBmpHeadersSize, 0);
        // With 256 table entries behind a 40-byte header, bfOffBits is 54 + 1024 = 1078 and the
        // gap 1024. A 16-bit image has no table but may have masks in the gap.
        if (image_.bitDepth == 16) return read16bitImage(gap);
        if (hasColorTable(image_.bitDepth)) gap = readColorTable(gap);
        skipMetadata(gap);
        readRows();
    }

    // Answers how much of the gap is left to skip.
    std::int64_t readColorTable(std::int64_t gap) {
        const bool hasLongHeader = info_.biSize > kBmpInfoHeaderSize;
        if (hasLongHeader) {
            // The header's extra bytes come before the table. The gap caps them, so that a wrong
            // biSize cannot carry the reading past the start of the pixels.
            const std::int64_t restOfHeader = std::min<std::int64_t>(info_.biSize - kBmpInfoHeaderSize, gap);
            skip(read_, restOfHeader);
            gap -= restOfHeader;
        }

        std::vector<RGBApixel>& table = image_.colorTable;
        const int entries = image_.TellNumberOfColors();
        // The room before the pixels decides how many entries are read; biClrUsed is not
        // consulted.
        const int stored = static_cast<int>(std::min<std::int64_t>(gap / kColorEntrySize, entries));
        if (stored < entries) {
            bmpconsole::warning("file ", names_.otherwise,
                                " has an underspecified\ncolor table. The table will be padded with extra\n"
                                "white (255,255,255,0) entries.");
        }
        for (int entry = 0; entry < stored; ++entry) {
            RGBApixel color{};
            // An entry that cannot be read keeps the standard colour that SetBitDepth gave it.
            if (read_(reinterpret_cast<char*>(&color), sizeof color)) table[entry] = color;
        }
        // With 16 entries due and 10 bytes of gap left, two are read and 14 become white. The
        // result is then 10 - 64 = -54, so nothing is skipped; behind a long header it is 10 - 8 =
        // 2.
        std::fill(table.begin() + stored, table.end(), kWhite);

        // Behind the short header, the pixels follow an incomplete table at once.
        return gap - kColorEntrySize * (hasLongHeader ? stored : entries);
    }

    void skipMetadata(std::int64_t size) const {
        if (size <= 0) return;
        bmpconsole::warning("Extra meta data detected in file ", names_.otherwise, "\nData will be skipped.");
        skip(read_, size);
    }

    void readRows() {
        const int size = static_cast<int>(storedRowSize(image_.width, image_.bitDepth));
        std::vector<unsigned char> stored(size);
        // The first stored row is the lowest of the image. When the data ends, the rows above stay
        // white and run() still answers None.
        for (int y = image_.height - 1; y >= 0; --y) {
            if (!read_(reinterpret_cast<char*>(stored.data()), size)) {
                return bmpconsole::error("Could not read proper amount of data.");
            }
            if (!image_.decodeRow(image_.bitDepth, stored.data(), size, y)) {
                return bmpconsole::error("Could not read enough pixel data!");
            }
        }
    }

    void read16bitImage(std::int64_t gap) {
        // Without bit fields, each colour has five bits with red on top: 0x7FFF becomes 248 in all
        // three, not 255.
        Channel red(0x7C00);
        Channel green(0x03E0);
        Channel blue(0x001F);
        if (info_.biCompression == kBitFields) {
            char masks[kBitMasksSize] = {};
            read_(masks, sizeof masks);
            // Each mask takes four bytes, of which the low two matter for a 16-bit word.
            red = Channel(wordAt(masks));
            green = Channel(wordAt(masks + 4));
            blue = Channel(wordAt(masks + 8));
            gap -= kBitMasksSize;
        }
        skipMetadata(gap);

        // Three pixels take 6 of 8 stored bytes, so 2 are skipped; an even width has no padding.
        const std::int64_t padding = storedRowSize(image_.width, 16) - rowDataSize(image_.width, 16);
        for (int y = image_.height - 1; y >= 0; --y) {
            for (int x = 0; x < image_.width; ++x) {
                char bytes[2];
                if (!read_(bytes, sizeof bytes)) return;
                const unsigned word = wordAt(bytes);
                image_.SetPixel(x, y, rgb(red.of(word), green.of(word), blue.of(word)));
            }
            skip(read_, padding);
        }
    }

    BMP& image_;
    const ByteSource read_;
    const SourceNames names_;
    BMFH file_;
    BMIH info_;
};

bool SafeFread2(char* buffer, int size, int number, const char* data) {
    if (data == nullptr || size < 0 || number < 0) return false;
    const std::int64_t wanted = std::int64_t{size} * number;
    const std::int64_t taken = std::min(wanted, blockLength - blockPosition);
    // A request beyond the end still copies what is left and moves the position to the end, though
    // it answers false.
    std::copy_n(data + blockPosition, taken, buffer);
    blockPosition += taken;
    return taken == wanted;
}

bool BMP::ReadFromFile(const char* path) {
    const FileHandle file(std::fopen(path, "rbe"));
    const Failure failure =
        Reader(*this, file ? streamSource(file.get()) : nullptr, {path, path, path}).run();
    if (failure != Failure::None) LOG_INFO("BMP::ReadFromFile- ERRO " << static_cast<int>(failure) << ".");
    return failure == Failure::None;
}

bool BMP::ReadFromFile(std::FILE* stream) {
    const FileHandle file(stream);
    const std::string address = bmpconsole::join(static_cast<const void*>(stream));
    return Reader(*this, file ? streamSource(stream) : nullptr, {address, address, ""}).run() ==
           Failure::None;
}

bool BMP::ReadFromFile1(const char* data, int length) {
    blockPosition = 0;
    blockLength = std::max(length, 0);
    ByteSource read;
    // A null block leaves `read` empty, which run() turns into NoSource.
    if (data != nullptr) read = [data](char* buffer, int size) { return SafeFread2(buffer, 1, size, data); };
    return Reader(*this, std::move(read), {"Arq invalid", "invalid", "invalid"}).run() == Failure::None;
}
