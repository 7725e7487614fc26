#include "Imagem/ImageCommands.h"
#include "Imagem/ImagemPB.h"
#include "Imagem/ImagemTQ440.h"
#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "TQ880.h"
#include "support/FlakyLink.h"
#include "support/LibraryTest.h"
#include "support/Pictures.h"
#include "support/StandInPrinter.h"

namespace {

using testing::ElementsAre;

std::uint32_t photograph(int x, int y) {
    return (x * 4 << 16 | y * 5 % 256 << 8 | x * y % 256) & 0xFFFFFF;
}

std::string text(const std::vector<unsigned char>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class Images : public LibraryTest {
protected:
    const char* file(const std::string& bytes, const std::string& name = "a.bmp") {
        path_ = sandbox.write(name, bytes);
        return path_.c_str();
    }
    const char* plainFile(int width, int height, std::uint32_t color, const std::string& name = "a.bmp") {
        return file(bmpFile(width, height, [=](int, int) { return color; }), name);
    }

    ImagemPB image;

private:
    std::string path_;
};

TEST_F(Images, DitheringOfTheSmallestPictures) {
    const std::pair<std::uint32_t, double> pixels[] = {
        {0x7F7F7F, 0}, {0x808080, 255}, {0xFF0000, 0}, {0x00FF00, 255}, {0x0000FF, 0}, {0x00BC92, 255},
    };
    for (const auto& [color, level] : pixels) {
        EXPECT_EQ(image.converToGrayScale(plainFile(1, 1, color))[0][0], level) << color;
    }
    double** gray = image.converToGrayScale(plainFile(2, 1, 0x646464));
    EXPECT_EQ(std::pair(gray[0][0], gray[1][0]), std::pair(0.0, 255.0));
    gray = image.converToGrayScale(plainFile(1, 2, 0x646464));
    EXPECT_EQ(std::pair(gray[0][0], gray[0][1]), std::pair(0.0, 255.0));
}

// The library keeps two rows; this is the method as it is defined, over a whole table.
TEST_F(Images, DitheringMatchesErrorDiffusionOverAWholeTable) {
    constexpr int kWidth = 61;
    constexpr int kHeight = 53;
    const char* path = file(bmpFile(kWidth, kHeight, photograph));
    BMP bitmap;
    ASSERT_TRUE(bitmap.ReadFromFile(path));
    const GreyTable own = image.GetBytesBMP(bitmap);
    double** const plain = image.getPixelsImage(path);

    double table[kWidth][kHeight];
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            const std::uint32_t color = photograph(x, y);
            table[x][y] = (color >> 16) * 0.299 + (color >> 8 & 255) * 0.587 + (color & 255) * 0.114;
            ASSERT_EQ(std::pair(plain[x][y], own[x][y]), std::pair(table[x][y], table[x][y]));
        }
    }

    double** const dithered = image.converToGrayScale(bitmap);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double shade = table[x][y] < 127.0 ? 0.0 : 255.0;
            ASSERT_EQ(dithered[x][y], shade) << x << ", " << y;
            for (const auto& [toX, toY, share] :
                 {std::tuple{x + 1, y, 7}, {x - 1, y + 1, 3}, {x, y + 1, 5}, {x + 1, y + 1, 1}}) {
                if (toX >= 0 && toX < kWidth && toY < kHeight)
                    table[toX][toY] += (table[x][y] - shade) * share / 16.0;
            }
        }
    }
}

TEST_F(Images, TheSizeIsThatOfThePictureLastLoaded) {
    const char* path = plainFile(9, 4, 0);
    EXPECT_EQ(image.getWidth(path), 1);
    EXPECT_TRUE(image.checkPathFile(path));
    EXPECT_EQ(std::pair(image.getWidth("other"), image.getHeight("other")), std::pair(9, 4));
}

TEST_F(Images, OnlyTheDitheredOperationsMindTheExtension) {
    const std::string black =
        hex("1D 38 4C 12000000 30 70 30 01 01 31 0800 0800  FFFFFFFFFFFFFFFF"
            "1B 40  1D 28 4C 02 00 30 02  0A");
    const ImageCommand command = image.command_GS8l(plainFile(8, 8, 0, "a.bmp.old"));
    EXPECT_EQ(text(command.bytes), black);
    EXPECT_EQ(command.length, 35);

    const char* path = plainFile(8, 8, 0x7F7F7F, "a.BMP");
    EXPECT_EQ(text(image.onlyCommand_GS8l(path).bytes), black);
    EXPECT_EQ(image.command_GS8l(path).length, 0);
    EXPECT_EQ(image.converToGrayScale(path), nullptr);
    EXPECT_EQ(image.converToGrayScale("missing.bmp"), nullptr);
    EXPECT_EQ(image.onlyCommand_GS8l("missing.bmp").length, 0);
}

TEST_F(Images, AGreyTableIsPackedIntoRows) {
    double** gray = image.getPixelsImage(file(bmpFile({"#......##.#", ".#.......##"})));
    EXPECT_EQ(text(image.matcommand_GS8l(gray, 2, 10)), hex("81 80  40 40"));
    EXPECT_EQ(text(image.matcommand_GS8l(gray, 2, 0)), "");
    EXPECT_EQ(text(image.matcommand_GS8l(gray, 0, 10)), "");
}

TEST_F(Images, RasterImages) {
    BMP bitmap;
    const char* path = file(bmpFile({"#........#", "........#.", ".#........"}));
    ASSERT_TRUE(bitmap.ReadFromFile(path));
    unsigned width = 0;
    unsigned height = 0;
    std::string raster;
    getRasterBitImage(width, height, raster, bitmap);
    EXPECT_EQ(std::pair(width, height), std::pair(16U, 3U));
    EXPECT_EQ(raster, hex("807F 0080 4000") + std::string(10, '\0'));

    const std::string command = hex("1D 76 30 00 0200 0300  807F 0080 4000");
    std::string out;
    EXPECT_EQ(image.iImprime_tag_Imbp(path), command);
    EXPECT_EQ(image.iImprime_tag_Imbp("missing.bmp"), "");
    EXPECT_EQ(image.getBufferIMG(path, out), 14);
    EXPECT_EQ(image.getBufferIMG("a.png", out), 0);
    EXPECT_EQ(out, command);

    const std::string data(256 * 300, 'x');
    EXPECT_EQ(PrintRasterBitImage(BIT_IMAGE_DOUBLE_BOTH, 2041, 300, data.data()),
              hex("1D 76 30 03 0001 2C01") + data);
    EXPECT_EQ(PrintRasterBitImage(BitImageMode(4), 8, 1, data.data()), "");
}

TEST_F(Images, RasterImagesAreNotDitheredAndPrintBelow127Only) {
    const std::string head = hex("1D 76 30 00 0100 0100");
    EXPECT_EQ(image.iImprime_tag_Imbp(plainFile(8, 1, 0x7F7F7F)), head + hex("FF"));
    EXPECT_EQ(image.iImprime_tag_Imbp(plainFile(8, 1, 0x00BC92)), head + hex("00"));
}

TEST_F(Images, RulesAreChequeredAndStayUnder2048Bytes) {
    EXPECT_EQ(image.DrawHorizontalLine(0, 511, 2),
              hex("1D 76 30 00 4000 0200") + repeated("\xAA", 64) + repeated("\x55", 63) + "\x54");
    EXPECT_EQ(image.DrawHorizontalLine(3, 12, 3), hex("1D 76 30 00 0200 0300  0AA0 1550 0AA0"));
    EXPECT_EQ(image.DrawHorizontalLine(9, 8, 1), hex("1D 76 30 00 0100 0100  00"));
    EXPECT_EQ(image.DrawHorizontalLine(0, 0, 2), hex("1D 76 30 00 0000 0200"));
    EXPECT_EQ(image.DrawHorizontalLine(0, 512, 40).size(), 8U + 31 * 64);
    EXPECT_EQ(image.DrawHorizontalLine(0, 512, 0), "");
    EXPECT_EQ(image.DrawHorizontalLine(0, 2048 * 8, 1), "");
    EXPECT_EQ(image.DrawHorizontalLine(0, UINT_MAX, 1), "");
}

TEST_F(Images, PlainBandsPrintALevelOfExactly127AndAnUnknownModeIsRefused) {
    const char* path = plainFile(1, 1, 0x00BC92);
    std::string out(9, '?');
    int size = 9;
    EXPECT_EQ(ImagemTQ440().imprimeBitmap_440(path, 2, out.data(), &size), RET_ERRO_GENERICO);
    EXPECT_EQ(ImagemTQ440().imprimeBitmap_440(path, 1, out.data(), &size), 9);
    EXPECT_EQ(out, hex("1B 2A 21 0100 800000 0A"));
}

class DirectSend : public Images {
protected:
    DirectSend() {
        sandbox.configure({{"METODO_DE_COMUNICACAO", printer.link()}});
        EXPECT_EQ(PrinterController::getInstance()->connect(), 1);
        printer.take();
        fakeSystem().takeSleeps();
    }

    StandInPrinter printer{"SERIAL"};
};

TEST_F(DirectSend, TheGraphicsAreFollowedByAWaitAndTheCodePage) {
    const char* path = file(bmpFile(20, 9, photograph));
    EXPECT_EQ(image.printColorBitmap(path), RET_SUCESSO);
    EXPECT_EQ(printer.take(), text(image.command_GS8l(path).bytes) + hex("1B 74 10"));
    EXPECT_THAT(fakeSystem().takeSleeps(), ElementsAre(6000));

    settings().codepageAutomatico = '0';
    EXPECT_EQ(image.printBitmap(path), RET_SUCESSO);
    EXPECT_EQ(printer.take(), text(image.onlyCommand_GS8l(path).bytes));
}

TEST_F(DirectSend, ARefusedPictureOrAClosedLinkCostsNoWait) {
    EXPECT_EQ(image.printBitmap("missing.png"), RET_ERRO_IMAGEM);
    EXPECT_EQ(image.printBitmap(plainFile(8, 8, 0, "a.png")), RET_FALHA);
    EXPECT_EQ(image.printColorBitmap(plainFile(8, 7, 0)), 0);
    EXPECT_EQ(printer.take(), "");
    PrinterController::getInstance()->disconnect();
    fakeSystem().takeSleeps();
    EXPECT_EQ(image.printColorBitmap(plainFile(8, 8, 0)), RET_ERRO_COMUNICACAO);
    EXPECT_THAT(fakeSystem().takeSleeps(), testing::IsEmpty());
}

TEST_F(DirectSend, APartialSendIsAFailure) {
    const char* path = plainFile(8, 8, 0);
    FlakyLink::install().spoil(0, FlakyLink::Fault::Short);
    EXPECT_EQ(image.printBitmap(path), RET_ERRO_COMUNICACAO);

    FlakyLink::install().spoil(0, FlakyLink::Fault::Short);
    settings().logAtivo = '1';
    const Console console = consoleOf([&] { EXPECT_EQ(image.printColorBitmap(path), RET_ERRO_COMUNICACAO); });
    EXPECT_THAT(logLines(console.out),
                ElementsAre("ERROR printColorBitmap: Image::printColorBitmap(): BYTES DA IMAGEM N�O "
                            "ENVIADOS COMPLETAMENTE."));
}

}  // namespace
