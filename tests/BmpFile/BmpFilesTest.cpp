/*
 * Passes bitmap files between the BMP class and ImageMagick, and compares the outcome with its
 * pixels, with hand-made bytes or with expected console output. Header builds a file's first 54
 * bytes, and withEachReader hands a file to the path, stream and memory readers in turn,
 * repainting the shared image before each. Pixels are compared as lists of numbers from the top
 * row down, whereas the files start with the bottom row. The writing tests check exact bytes,
 * resolution and the failure when a file cannot be completed.
 */
#include <filesystem>

#include "BmpFile/BmpHeaders.h"
#include "BmpFile/BmpWarnings.h"
#include "BmpFile/Pixels.h"
#include "support/LibraryTest.h"
#include "support/Pictures.h"
#include "support/Process.h"

namespace {

using testing::ElementsAre;

constexpr std::uint32_t W = 0xFFFFFF;

struct Header {
    std::int32_t width = 1;
    std::int32_t height = 1;
    int depth = 24;
    std::uint32_t pixelsOffset = 54;
    std::uint32_t compression = 0;
    std::uint32_t infoSize = 40;

    // Writes 14 bytes of file header and 40 of info header, 54 in all, whatever infoSize claims. A
    // longer info header therefore needs its extra bytes at the start of `rest`: with infoSize 44
    // the case supplies four.
    std::string operator+(const std::string& rest) const {
        return "BM" + std::string(8, '\0') + littleEndian(pixelsOffset, 4) + littleEndian(infoSize, 4) +
               littleEndian(width, 4) + littleEndian(height, 4) + hex("01 00") + littleEndian(depth, 2) +
               littleEndian(compression, 4) + std::string(20, '\0') + rest;
    }
};

class BmpFiles : public LibraryTest {
protected:
    std::string magick(const std::string& arguments) const {
        const CommandResult result = runCommand("cd " + sandbox.path("") + " && convert " + arguments);
        EXPECT_EQ(result.status, 0) << arguments;
        return result.output;
    }

    // The file's colours as ImageMagick reads them.
    Pixels magickPixels(std::uint32_t mask = W) const {
        // The raw output has three bytes a pixel, red first. Shifting them in turns 01 02 03 into
        // 0x010203 and leaves the alpha byte zero.
        const std::string bytes = magick("a.bmp -alpha off -depth 8 rgb:-");
        Pixels pixels(bytes.size() / 3);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            pixels[i / 3] = pixels[i / 3] << 8 | std::uint8_t(bytes[i]);
        return masked(pixels, mask);
    }

    static Pixels masked(Pixels pixels, std::uint32_t mask) {
        for (std::uint32_t& value : pixels) value &= mask;
        return pixels;
    }

    // Runs `check` with the result of each of the three readers on the bytes, over an image of two pixels.
    template <typename Check>
    void withEachReader(const std::string& bytes, Check check) {
        sandbox.write("a.bmp", bytes);
        // The stream reader gets an open FILE that is not closed here, so an equal count at the
        // end proves that the reader closes it.
        const int descriptors = openDescriptors();
        for (const std::string reader : {"path", "stream", "memory"}) {
            SCOPED_TRACE(reader);
            // Two known pixels at 24 bits tell a reader that changed nothing from one that reset
            // the image to a single white pixel.
            image.SetBitDepth(24);
            paint(image, 2, {7, 8});
            check(reader == "path"     ? image.ReadFromFile(path.c_str())
                  : reader == "stream" ? image.ReadFromFile(std::fopen(path.c_str(), "rb"))
                                       : image.ReadFromFile1(bytes.data(), static_cast<int>(bytes.size())));
        }
        EXPECT_EQ(openDescriptors(), descriptors);
    }

    const std::string path = sandbox.path("a.bmp");
    BMP image;
};

TEST_F(BmpFiles, ImageMagicksFilesReadAsItReadsThem) {
    const struct {
        const char* options;
        const char* format;
        int depth, infoSize;
        bool readable = true;
    } cases[] = {
        {"-colors 2 -type palette", "bmp3", 1, 40},
        {"-colors 2 -type palette -intent undefined", "bmp", 1, 108},
        {"-colors 16 -type palette", "bmp3", 4, 40},
        {"-colors 16 -type palette", "bmp", 4, 124},
        {"-colors 200 -type palette", "bmp3", 8, 40},
        {"-colors 200 -type palette", "bmp", 8, 124},
        {"-define bmp:subtype=RGB565", "bmp", 16, 124},
        {"-define bmp:subtype=RGB555", "bmp", 16, 124},
        {"-type truecolor", "bmp3", 24, 40},
        {"-type truecolor", "bmp", 24, 124},
        {"-alpha on -define bmp3:alpha=true", "bmp3", 32, 40},
        {"-alpha on", "bmp", 32, 124, false},
        {"-colors 200 -type palette -compress rle", "bmp3", 8, 40, false},
    };
    sandbox.write("source.bmp", bmpFile(13, 11, [](int x, int y) { return (x * 13 + y * 171) * 0x3B9D17U; }));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.options) + ' ' + c.format);
        magick(std::string("source.bmp +dither -compress none ") + c.options + ' ' + c.format + ":a.bmp");
        // These two make sure that ImageMagick really produced the variant that the case stands
        // for.
        ASSERT_EQ(GetBitmapColorDepth(path.c_str()), c.depth);
        ASSERT_EQ(GetBMIH(path.c_str()).biSize, std::uint32_t(c.infoSize));

        // ImageMagick stretches five bits over the whole range.
        const std::uint32_t mask = c.depth == 16 ? 0xF8F8F8 : W;
        // A file that cannot be read is expected to leave one white pixel. At 16 bits the mask
        // drops three bits of each channel, as five set bits are 0xF8 here but 0xFF in
        // ImageMagick.
        const Pixels expected = c.readable ? magickPixels(mask) : Pixels{W};
        withEachReader(contentOf(path), [&](bool read) {
            EXPECT_EQ(read, c.readable);
            EXPECT_EQ(masked(pixelsOf(image), W), expected);
        });
    }
}

TEST_F(BmpFiles, UnusualAndIncompleteFilesRead) {
    const std::string twoColors = hex("01000000 02000000");
    // In the first case the complete row 030201 is the bottom one and comes last, as 0x010203; the
    // half row above it and the absent top row stay white. A table may be shorter than the depth
    // allows: offset 62 leaves 62 - 54 = 8 bytes, which is two entries, so pixel value 1 reads as
    // colour 2 and pixel value 2 as white.
    const struct {
        const char* what;
        std::string file;
        // With offset 63 the pixel is still taken from byte 62, right behind the two whole
        // entries, whereas offset 65 skips the three FF bytes. Among the 16-bit pixels 0x7FFF
        // gives 0xF8F8F8, and 0x0400 is the lowest red bit, 0x080000.
        Pixels expected;
    } cases[] = {
        {"rows missing", Header{1, 3} + hex("030201 00  0605"), {W, W, 0x010203}},
        {"alpha", Header{1, 1, 32} + hex("04030201"), {0x01020304}},
        {"short table", Header{3, 1, 8, 62} + (twoColors + hex("01 00 02 00")), {2, 1, W}},
        {"short table, an offset that is not heeded",
         Header{1, 1, 8, 63} + (twoColors + hex("01 00 00 00")),
         {2}},
        {"no table", Header{1, 1, 8, 10} + hex("00000000"), {W}},
        {"bytes behind the table", Header{2, 1, 1, 65} + (twoColors + hex("FFFFFF 40000000")), {1, 2}},
        {"long header, short table and a gap",
         Header{2, 1, 8, 69, 0, 44} + (hex("EEEEEEEE") + twoColors + hex("FFFFFF 01000000")),
         {2, 1}},
        {"default masks", Header{1, 2, 16} + hex("FF7F 0000  0004 0000"), {0x080000, 0xF8F8F8}},
        {"16-bit pixels missing", Header{2, 2, 16} + hex("1F00 00"), {W, W, 0x0000F8, W}},
        {"pixels 4 GB away", Header{1, 1, 24, 0xFFFFFFF0} + hex("00000000"), {W}},
        {"a 4 GB header", Header{1, 1, 8, 0xFFFFFFFF, 0, 0xFFFFFFF0} + hex("00000000"), {W}},
        {"the widest", Header{65535, 1} + "", Pixels(65535, W)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        withEachReader(c.file, [&](bool read) {
            EXPECT_TRUE(read);
            EXPECT_EQ(pixelsOf(image), c.expected);
        });
    }
    EXPECT_TRUE(image.ReadFromFile(sandbox.write("a.bmp", Header{4096, 4096} + "").c_str()));
}

TEST_F(BmpFiles, EachRefusalIsLoggedByThePathReaderAlone) {
    // The number is the code in the log line. Depth 2 with width 0 gives 8 rather than the 9 of a
    // bad size, so the depth is checked first. 53 bytes are one short of a header, and 65536 x
    // 65536 would wrap to 0 in 32-bit arithmetic.
    const std::pair<std::string, int> cases[] = {
        {"GIF89a", 3},
        {"", 4},
        {(Header{} + "").substr(0, 53), 4},
        {Header{1, 1, 8, 54, 1} + "", 5},
        {Header{1, 1, 4, 54, 2} + "", 5},
        {Header{1, 1, 24, 54, 0x80000000} + "", 6},
        {Header{1, 1, 32, 54, 3} + "", 7},
        {Header{0, 1, 2} + "", 8},
        {Header{0, 1} + "", 9},
        {Header{1, -1} + "", 9},
        {Header{65536, 1} + "", 9},
        {Header{1, 65536} + "", 9},
        {Header{4097, 4096} + "", 9},
        {Header{65536, 65536} + "", 9},
    };
    sandbox.configure({{"SISTEMA/LOG", "1"}});
    for (const auto& [file, failure] : cases) {
        SCOPED_TRACE(failure);
        // Code 3 comes before the image is touched, so the painted pixels survive. The other
        // refusals leave one white pixel at depth 1.
        const bool keepsImage = failure == 3;
        const Console console = consoleOf([&, &file = file] {
            withEachReader(file, [&](bool read) {
                EXPECT_FALSE(read);
                EXPECT_EQ(pixelsOf(image), keepsImage ? (Pixels{7, 8}) : Pixels{W});
                EXPECT_EQ(image.TellBitDepth(), keepsImage ? 24 : 1);
            });
        });
        // Three readers ran, yet one line is expected: the stream and memory readers refuse
        // without logging.
        EXPECT_THAT(logLines(console.out), ElementsAre("INFO ReadFromFile: BMP::ReadFromFile- ERRO " +
                                                       std::to_string(failure) + "."));
    }

    const Console console = consoleOf([&] {
        EXPECT_FALSE(image.ReadFromFile(sandbox.path("missing.bmp").c_str()));
        EXPECT_FALSE(image.ReadFromFile(static_cast<std::FILE*>(nullptr)));
        EXPECT_FALSE(image.ReadFromFile1(nullptr, 100));
    });
    EXPECT_THAT(logLines(console.out), ElementsAre("INFO ReadFromFile: BMP::ReadFromFile- ERRO 2."));
}

TEST_F(BmpFiles, WarningsNameTheSource) {
    SetBmpFileWarningsOn();
    const std::string compressed = Header{1, 1, 24, 54, 4} + "";
    const Console console = consoleOf([&] {
        image.ReadFromFile1(nullptr, 0);
        image.ReadFromFile1(compressed.data(), 54);
        // Offset 60 announces six bytes between header and pixels, but the file stops at 54. That
        // gives the warning about extra data, followed by the error about missing data.
        image.ReadFromFile(sandbox.write("a.bmp", Header{1, 1, 24, 60} + "").c_str());
    });
    EXPECT_EQ(console.out, R"(BmpFile Error: Cannot open file Arq invalid for input.
BmpFile Error: invalid is in an unsupported format.
               (bmih.biCompression = 4)
               The file is probably an old OS2 bitmap or corrupted.
BmpFile Warning: Extra meta data detected in file )" +
                               path + R"(
                 Data will be skipped.
BmpFile Error: Could not read proper amount of data.
)");
}

TEST_F(BmpFiles, WrittenFilesReadBackInImageMagick) {
    for (const int depth : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(depth);
        image.SetBitDepth(depth);
        Pixels pixels;
        for (std::uint32_t i = 0; i < 11 * 3; ++i) {
            const std::uint32_t any = i * i * 0x3B9D17U & W;
            // Up to 8 bits a pixel has to be a colour from the table, or it could not come back
            // unchanged. SetBitDepth must run first to provide that table.
            pixels.push_back(depth > 8 ? any : number(image.GetColor(any / 5 % image.TellNumberOfColors())));
        }
        paint(image, 11, pixels);
        ASSERT_TRUE(image.WriteToFile(path.c_str()));
        const std::uint32_t mask = depth == 16 ? 0xF8FCF8 : W;
        EXPECT_EQ(magickPixels(mask), masked(pixels, mask));
        EXPECT_EQ(GetBMFH(path.c_str()).bfSize, std::filesystem::file_size(path));
    }
}

TEST_F(BmpFiles, AWrittenFileByteForByte) {
    image.SetSize(3, 1);
    image.SetBitDepth(16);
    ASSERT_TRUE(image.WriteToFile(path.c_str()));
    // The pixels start at 14 + 40 + 12 = 66 (0x42), behind three colour masks. Three pixels take 6
    // bytes and 2 of padding, so the image size is 8 and the file size 74 (0x4A). The resolution
    // 0x0EC4 is 3780.
    EXPECT_EQ(contentOf(path), hex("424D 4A000000 0000 0000 42000000"
                                   "28000000 03000000 01000000 0100 1000 03000000 08000000"
                                   "C40E0000 C40E0000 00000000 00000000"
                                   "00F80000 E0070000 1F000000  FFFF FFFF FFFF 0000"));
}

TEST_F(BmpFiles, TheResolutionTravelsWithTheFileAndIsRoundedInACopy) {
    const auto written = [&](const BMP& bitmap) {
        bitmap.WriteToFile(path.c_str());
        const BMIH info = GetBMIH(path.c_str());
        return std::pair<int, int>(info.biXPelsPerMeter, info.biYPelsPerMeter);
    };
    // A fresh image has 3780 pixels a metre. Whole dots per inch account for the copy's value:
    // 3780 x 0.0254 = 96.01 becomes 96, and 96 / 0.0254 = 3779.5 becomes 3779.
    EXPECT_EQ(written(BMP(image)), std::pair(3779, 3779));
    image.SetDPI(300, 100);
    EXPECT_EQ(written(image), std::pair(11811, 3937));

    BMP read;
    ASSERT_TRUE(read.ReadFromFile(path.c_str()));
    EXPECT_EQ(std::pair(read.TellHorizontalDPI(), read.TellVerticalDPI()), std::pair(299, 99));
}

TEST_F(BmpFiles, AFileThatIsNotWrittenWholeIsAFailure) {
    EXPECT_FALSE(image.WriteToFile(sandbox.path("missing/a.bmp").c_str()));
    // The small one fails only when its stream is flushed.
    for (const auto& [side, depth] : {std::pair{5, 24}, {100, 24}, {100, 16}}) {
        image.SetSize(side, side);
        image.SetBitDepth(depth);
        // Even the smallest bitmap is longer than 100 bytes: 54 + 5 x 16 = 134.
        const FullDisk full(100);
        EXPECT_FALSE(image.WriteToFile(path.c_str()));
    }
}

TEST_F(BmpFiles, RowOperationsNeedRoomForTheRowAndTouchNoMore) {
    // The bytes hold a white, a black and a white pixel, without padding to four bytes. White is
    // entry 1 at 1 bit, so 101 gives A0, and entry 15 at 4 bits, which gives F0 F0. The pointer
    // types come from the 1-bit methods, so the five pairs must share their signatures.
    const struct {
        int depth;
        decltype(&BMP::Write1bitRow) write;
        decltype(&BMP::Read1bitRow) read;
        const char* bytes;
    } cases[] = {
        {1, &BMP::Write1bitRow, &BMP::Read1bitRow, "A0"},
        {4, &BMP::Write4bitRow, &BMP::Read4bitRow, "F0 F0"},
        {8, &BMP::Write8bitRow, &BMP::Read8bitRow, "FF 00 FF"},
        {24, &BMP::Write24bitRow, &BMP::Read24bitRow, "FFFFFF 000000 FFFFFF"},
        {32, &BMP::Write32bitRow, &BMP::Read32bitRow, "FFFFFF00 00000000 FFFFFF00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        image.SetBitDepth(c.depth);
        paint(image, 3, {W, 0, W, 1, 1, 1});
        const int size = static_cast<int>(hex(c.bytes).size());
        // The spare '?' shows whether a write runs past the size it was given.
        std::vector<unsigned char> buffer(size + 1, '?');
        EXPECT_FALSE((image.*c.write)(buffer.data(), size - 1, 0));
        EXPECT_TRUE((image.*c.write)(buffer.data(), size, 0));
        EXPECT_EQ(std::string(buffer.begin(), buffer.end()), hex(c.bytes) + '?');
        EXPECT_FALSE((image.*c.read)(buffer.data(), size - 1, 1));
        EXPECT_TRUE((image.*c.read)(buffer.data(), size, 1));
        EXPECT_EQ(pixelsOf(image), (Pixels{W, 0, W, W, 0, W}));
    }
}

TEST_F(BmpFiles, HeadersAreListedWithoutLoadingTheImage) {
    // Without a file the type is 0 and nothing is listed. An empty file does open, and the header
    // keeps its starting type 19778, which is 0x4D42, the letters BM.
    EXPECT_EQ(GetBMFH(path.c_str()).bfType, 0);
    EXPECT_EQ(consoleOf([&] { DisplayBitmapInfo(path.c_str()); }).out, "");
    sandbox.write("a.bmp", "");
    EXPECT_EQ(GetBMFH(path.c_str()).bfType, 19778);

    // It ends before the resolution, which keeps its starting value.
    sandbox.write("a.bmp", (Header{3, -2} + "").substr(0, 39));
    const std::string file = "bfType: 19778\nbfSize: 0\nbfReserved1: 0\nbfReserved2: 0\nbfOffBits: 54\n\n";
    const auto info = [](const std::string& height) {
        return "biSize: 40\nbiWidth: 3\nbiHeight: " + height +
               "\nbiPlanes: 1\nbiBitCount: 24\nbiCompression: 0\nbiSizeImage: 0\nbiXPelsPerMeter: 3780\n"
               "biYPelsPerMeter: 3780\nbiClrUsed: 0\nbiClrImportant: 0\n\n";
    };
    EXPECT_EQ(consoleOf([&] { DisplayBitmapInfo(path.c_str()); }).out,
              "File information for file " + path + ":\n\nBITMAPFILEHEADER:\n" + file +
                  "BITMAPINFOHEADER:\n" + info("4294967294"));
    EXPECT_EQ(consoleOf([&] { GetBMFH(path.c_str()).display(); }).out, file);
    EXPECT_EQ(consoleOf([&] { GetBMIH(path.c_str()).display(); }).out, info("-2"));
}

TEST_F(BmpFiles, SwitchingEndianessReversesEachFieldAtItsOwnWidth) {
    BMFH file;
    BMIH info;
    file.SwitchEndianess();
    info.SwitchEndianess();
    // Two-byte fields swap two bytes and four-byte fields reverse all four, 0x00000EC4 to
    // 0xC40E0000. Reversing biPlanes as four bytes would lose its 1.
    EXPECT_EQ(file.bfType, 0x424D);
    EXPECT_EQ(info.biPlanes, 0x0100);
    EXPECT_EQ(info.biXPelsPerMeter, 0xC40E0000);
}

}  // namespace
