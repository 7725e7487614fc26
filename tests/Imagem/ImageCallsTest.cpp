// The four image calls of the C interface, on every model.

#include <algorithm>

#include "TQ880.h"
#include "support/LibraryTest.h"
#include "support/Pictures.h"
#include "support/StandInPrinter.h"

namespace {

using testing::ElementsAre;
using Call = int (*)(char* path, char* out, int* ioSize, int usbVendorId);

constexpr int kTq880 = 7306;
constexpr int kTq440 = 1155;
// With the usual grey weights of 0.299, 0.587 and 0.114, green 188 and blue 146 give 110.356 +
// 16.644 = 127 exactly.
constexpr std::uint32_t kExactly127 = 0x00BC92;

const std::string kPrintGraphics = hex("1B 40  1D 28 4C 02 00 30 02  0A");

// Making the mode a template argument gives each variant the signature of Call, so it fits the
// same tables as the other functions.
template <int Mode>
int store(char* path, char* out, int* ioSize, int usbVendorId) {
    return TQ880_iCarregarBMPMemoria(path, Mode, out, ioSize, usbVendorId);
}

std::string plainFile(int width, int height, std::uint32_t color) {
    return bmpFile(width, height, [=](int, int) { return color; });
}

// A file that ends before its pixels, which then are white.
std::string blankFile(int width, int height) {
    // Keeps only the 54 bytes of headers and overwrites the width and height, 4 bytes each from
    // offset 18. Huge sizes can be tried this way without huge files.
    return plainFile(1, 1, 0).substr(0, 54).replace(18, 8, littleEndian(width, 4) + littleEndian(height, 4));
}

int dotsIn(std::string_view job) {
    int count = 0;
    for (const std::string& row : takeImage(job)) count += std::count(row.begin(), row.end(), '#');
    return count;
}

class ImageCalls : public LibraryTest {
protected:
    ImageCalls() { sandbox.configure({{"METODO_DE_COMUNICACAO", "USB"}}); }

    // The result of a call that has no room, and so renders nothing.
    int sizeOf(Call call, int vendor, const std::string& file, const std::string& name = "a.bmp") {
        path = sandbox.write(name, file);
        // With a capacity of 0 the call returns the size it needs and replaces the capacity with
        // RET_BUFFER_INSUFICIENTE. A refusal leaves the 0 in place.
        int capacity = 0;
        const int result = call(path.data(), nullptr, &capacity, vendor);
        EXPECT_EQ(capacity, result > 0 ? RET_BUFFER_INSUFICIENTE : 0);
        return result;
    }

    // Asks for the size, offers one byte too few, and then renders.
    std::string render(Call call, int vendor, const std::string& file) {
        const int size = sizeOf(call, vendor, file);
        // The extra byte is a guard. It must still be a question mark after rendering, and the
        // first byte must be one after the call that was a byte short, since nothing may be
        // written then.
        std::string out(size + 1, '?');
        int capacity = size - 1;
        EXPECT_EQ(call(path.data(), out.data(), &capacity, vendor), size);
        EXPECT_EQ(std::pair(capacity, out[0]), std::pair(int{RET_BUFFER_INSUFICIENTE}, '?'));
        capacity = size;
        EXPECT_EQ(call(path.data(), out.data(), &capacity, vendor), size);
        EXPECT_EQ(std::pair(capacity, out.back()), std::pair(size, '?'));
        return out.substr(0, size);
    }

    std::string path;
};

TEST_F(ImageCalls, EachCommandFamilyCarriesThePicture) {
    // Row formats pad the width to a multiple of 8, so 301 becomes 304. The stored image pads both
    // sides, 37 x 29 to 40 x 32. The 440's columns pad only the height, to a multiple of 24, so 30
    // becomes 48.
    const struct {
        Call call;
        int vendor, width, height, paddedWidth, paddedHeight;
        std::string tail;
    } cases[] = {
        {TQ880_iImprimirBMP, kTq880, 9, 8, 16, 8, kPrintGraphics + '\0'},
        {TQ880_iImprimirBMP, kTq880, 301, 259, 304, 259, kPrintGraphics + '\0'},
        {TQ880_iImprimirImagem, kTq880, 37, 29, 40, 29, kPrintGraphics},
        {store<0>, kTq880, 10, 10, 16, 16, ""},
        {store<1>, kTq880, 37, 29, 40, 32, ""},
        {store<1>, kTq880, 16, 8, 16, 8, ""},
        {TQ880_iImprimirBMP, kTq440, 10, 30, 10, 48, std::string(240, '\0')},
        {TQ880_iImprimirBMP, kTq440, 10, 24, 10, 24, std::string(210, '\0')},
        {TQ880_iImprimirImagem, kTq440, 301, 2, 301, 24, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const Picture picture = speckles(c.width, c.height);
        const std::string job = render(c.call, c.vendor, bmpFile(picture));
        std::string_view rest = job;
        // takeImage moves the view past the image it decodes, so whatever remains afterwards is
        // the command's tail.
        EXPECT_EQ(takeImage(rest), resized(picture, c.paddedWidth, c.paddedHeight));
        EXPECT_EQ(rest, c.tail);
    }
}

// With vendor id 0 the job is also sent over the configured link, hence the comparison with what
// the printer received.
TEST_F(ImageCalls, TheTerminalsPrinterIsSentARasterImageOfAtMost512Dots) {
    StandInPrinter printer("SERIAL");
    sandbox.configure({{"METODO_DE_COMUNICACAO", printer.link()}});
    for (const auto& [call, width] : {std::pair{TQ880_iImprimirBMP, 509}, {TQ880_iImprimirImagem, 600}}) {
        Picture picture = speckles(width, 29);
        const std::string job = render(call, 0, bmpFile(picture));
        EXPECT_THAT(printer.take(), testing::EndsWith(job));

        // One resize covers both cases: 509 dots are filled up to 512 by repeating the last dot of
        // the row, and 600 are cut off at 512.
        for (std::string& row : picture) row.resize(512, row.back());
        std::string_view rest = job;
        EXPECT_EQ(takeImage(rest), picture);
        EXPECT_EQ(rest, "");
    }
}

TEST_F(ImageCalls, SomeCallsDitherAndTheOthersUseAThreshold) {
    // 60 % of white: a threshold prints none of it, dithering about 40 %.
    const std::string grey = plainFile(40, 40, 0x999999);
    // The picture has 40 x 40 = 1600 dots, and 40 % of them are 640. The margin of 20 allows for
    // the dithering pattern.
    EXPECT_EQ(dotsIn(render(TQ880_iImprimirBMP, kTq880, grey)), 0);
    EXPECT_EQ(dotsIn(render(store<1>, kTq880, grey)), 0);
    EXPECT_NEAR(dotsIn(render(TQ880_iImprimirImagem, kTq880, grey)), 640, 20);
    EXPECT_NEAR(dotsIn(render(store<0>, kTq880, grey)), 640, 20);
    EXPECT_NEAR(dotsIn(render(store<7>, kTq880, grey)), 640, 20);
    EXPECT_NEAR(dotsIn(render(TQ880_iImprimirBMP, kTq440, grey)), 640, 20);
    EXPECT_NEAR(dotsIn(render(TQ880_iImprimirImagem, kTq440, grey)), 640, 20);
}

// The two greys are not interchangeable: 0x7F7F7F prints all 64 dots in rows, while the colour
// whose weighted level is exactly 127 prints none there. In columns that colour prints, and 128 is
// the first grey that does not.
TEST_F(ImageCalls, ALevelOfExactly127PrintsInColumnsButNotInRows) {
    EXPECT_EQ(dotsIn(render(TQ880_iImprimirBMP, kTq880, plainFile(8, 8, 0x7F7F7F))), 64);
    EXPECT_EQ(dotsIn(render(TQ880_iImprimirBMP, kTq880, plainFile(8, 8, kExactly127))), 0);
    EXPECT_EQ(dotsIn(render(store<1>, kTq880, plainFile(8, 8, kExactly127))), 64);
    EXPECT_EQ(dotsIn(render(store<1>, kTq880, plainFile(8, 8, 0x808080))), 0);
}

TEST_F(ImageCalls, RefusalsByPathAndContent) {
    // The extension is matched in lower case but anywhere in the name, so a.BMP is refused and
    // a.bmp.old is accepted. With a.pdf.bmp the two BMP calls go by the .pdf, while the others
    // read a bitmap. Positive numbers are sizes: 36 is 28 bytes of commands plus 8 of dots.
    const struct {
        const char* name;
        bool readable;
        int bmp880, image880, store880, bmp440, image440;
    } cases[] = {
        {"a.BMP", true, -1, -1, -1, -1, -1},     {"a.bmp", false, -8, -8, -8, -8, -8},
        {"a.PDF", false, -1, -8, -1, -1, -1},    {"a.pdf", false, -27, -8, -1, 0, -1},
        {"a.pdf.bmp", true, -27, 35, 15, 0, 70}, {"a.bmp.old", true, 36, 35, 15, 70, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = c.readable ? plainFile(8, 8, 0) : "text";
        EXPECT_EQ(sizeOf(TQ880_iImprimirBMP, kTq880, file, c.name), c.bmp880);
        EXPECT_EQ(sizeOf(TQ880_iImprimirImagem, kTq880, file, c.name), c.image880);
        EXPECT_EQ(sizeOf(store<0>, kTq880, file, c.name), c.store880);
        EXPECT_EQ(sizeOf(TQ880_iImprimirBMP, kTq440, file, c.name), c.bmp440);
        EXPECT_EQ(sizeOf(TQ880_iImprimirImagem, kTq440, file, c.name), c.image440);
    }
}

// The file is complete: 14 + 12 bytes of headers and 8 x 2 pixels of 3 bytes make the 74 it
// declares. Only the 12-byte information header, where the common one has 40, is the reason for
// the refusal.
TEST_F(ImageCalls, ABitmapWithTheShortHeaderOfOs2IsNotRead) {
    const std::string os2 =
        hex("424D 4A000000 0000 0000 1A000000  0C000000 0800 0200 0100 1800") + std::string(48, '\0');
    for (const Call call : {TQ880_iImprimirBMP, TQ880_iImprimirImagem, store<0>}) {
        EXPECT_EQ(sizeOf(call, kTq880, os2, "a.bmp"), -8);
    }
    EXPECT_EQ(sizeOf(TQ880_iImprimirBMP, kTq440, os2, "a.bmp"), -8);
    EXPECT_EQ(sizeOf(TQ880_iImprimirImagem, kTq440, os2, "a.bmp"), -8);
}

TEST_F(ImageCalls, SizesThatACommandCannotCarryAreRefused) {
    // A width of 65529 pads to 65536, one more than 16 bits hold. The stored image counts each
    // side in units of 8 dots, at most 255, so 2040 fits and 2041 does not. Its data also has a
    // limit: 600 x 640 gives 48,000 bytes and passes, while 601 pads to 608 and gives 48,640.
    const struct {
        Call call;
        int width, height, result;
    } cases[] = {
        {TQ880_iImprimirBMP, 7, 100, 0},
        {TQ880_iImprimirImagem, 100, 7, 0},
        {TQ880_iImprimirBMP, 65528, 8, 28 + 65528},
        {TQ880_iImprimirBMP, 65529, 8, 0},
        {store<1>, 600, 640, 7 + 48000},
        {store<1>, 601, 640, -8},
        {store<1>, 2040, 1, 7 + 2040},
        {store<1>, 2041, 1, -8},
        {store<1>, 1, 2041, -8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sizeOf(c.call, kTq880, blankFile(c.width, c.height)), c.result)
            << c.width << " x " << c.height;
    }
}

// 72 bytes by 1000 rows plus 10 bytes of parameters make 72,010, or 0x1194A, stored with the
// lowest byte first. The last four bytes are the width 576 and the height 1000 in the same order.
TEST_F(ImageCalls, ALengthAbove65535FillsThreeBytes) {
    EXPECT_EQ(render(TQ880_iImprimirBMP, kTq880, blankFile(576, 1000)).substr(0, 17),
              hex("1D 38 4C 4A190100 30 70 30 01 01 31 4002 E803"));
}

TEST_F(ImageCalls, TheStoredImageIsPrintedByFourBytes) {
    // This call takes no capacity, so the caller must provide at least 4 bytes. The fifth shows
    // that no terminator is added.
    std::string out = "?????";
    EXPECT_EQ(TQ880_iImprimirBMPMemoria(out.data(), kTq880), 4);
    EXPECT_EQ(out, hex("1C 70 01 00") + '?');
}

TEST_F(ImageCalls, EachStepIsLoggedUnderItsOperation) {
    sandbox.configure({{"SISTEMA/LOG", "1"}});
    const auto imageLines = [&](Call call, int vendor, const std::string& file, const char* name) {
        const Console console = consoleOf([&] { sizeOf(call, vendor, file, name); });
        std::vector<std::string> lines;
        for (const std::string& line : logLines(console.out + console.err)) {
            // Keeps only lines from the image code, since settings and other parts log to the same
            // console.
            if (line.find(": Image") != std::string::npos) lines.push_back(line);
        }
        return lines;
    };
    // A width of 9 pads to 16, so the dots take 2 x 8 = 16 bytes. With 28 bytes of commands that
    // is the 44 in the log.
    const std::string file = plainFile(9, 8, 0);
    EXPECT_THAT(
        imageLines(TQ880_iImprimirBMP, kTq880, file, "a.bmp"),
        ElementsAre("INFO SelectPDF_or_BMP: ImagemPB::SelectPDF_or_BMP- Iniciando funcao de impressao.",
                    "INFO SelectPDF_or_BMP: ImagemPB::SelectPDF_or_BMP- Iniciando Impressao .BMP.",
                    "INFO imprimeBitmap: ImagemPB::imprimeBitmap- Path da imagem= " + sandbox.path("a.bmp"),
                    "INFO imprimeBitmap: ImagemPB::imprimeBitmap- Carregando a imagem.",
                    "INFO imprimeBitmap: ImagemPB::imprimeBitmap- Imagem carregada.",
                    "INFO imprimeBitmap: ImagemPB::imprimeBitmap- size buffer.44",
                    "INFO imprimeBitmap: ImagemPB::imprimeBitmap- Copiou buffer."));
    EXPECT_THAT(imageLines(TQ880_iImprimirImagem, kTq880, file, "a.png"),
                ElementsAre("ERROR imprimeBitmapColor: ImagemPB: Formato de arquivo inv�lido.",
                            "DEBUG checkExtensionFile: ImagemPB: Formato de arquivo inv�lido."));
    EXPECT_THAT(imageLines(TQ880_iImprimirBMP, kTq440, "text", "a.bmp"),
                ElementsAre("DEBUG imprimeBitmap_440: ImagemPB: Falha ao abrir arquivo de imagem."));
}

}  // namespace
