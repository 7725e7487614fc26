#include <cerrno>
#include <climits>

#include "Tags/Codigo_de_barras/qrCode_KMV.h"
#include "support/MarkupTest.h"
#include "support/Pictures.h"
#include "support/Process.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using SymbolTags = MarkupTest;

std::string qrTag(const std::string& data) {
    return "<qrcode>" + data + "</qrcode>";
}

TEST_F(SymbolTags, Pdf417IsBuiltByThePrinter) {
    EXPECT_EQ(render("<pdf>abc</pdf>."),
              hex("1D 28 6B 03 00 30 41 00  1D 28 6B 03 00 30 42 00  1D 28 6B 03 00 30 43 03"
                  "1D 28 6B 03 00 30 44 03  1D 28 6B 04 00 30 45 31 01  1D 28 6B 06 00 30 50 30 61 62 63"
                  "1D 28 6B 03 00 30 51 30  2E"));
    EXPECT_EQ(render("<pdf>" + std::string(1990, 'a') + "</pdf>").size(), 2047U);
}

TEST_F(SymbolTags, AQrCodeIsBuiltByThePrinterWithTheConfiguredModuleSize) {
    for (const auto& [setting, size] : {std::pair{0, "03"}, {6, "06"}, {-2, "FE"}, {INT_MAX, "FF"}}) {
        settings().tamanhoQrcode = setting;
        EXPECT_EQ(render(qrTag("a\n<b>") + "."), hex("1D 28 6B 04 00 31 41 32 00  1D 28 6B 03 00 31 43") +
                                                     hex(size) +
                                                     hex("1D 28 6B 03 00 31 45 30  1D 28 6B 08 00 31 50 30") +
                                                     "a\n<b>" + hex("1D 28 6B 03 00 31 51 30  00 00 0A  2E"));
    }
    EXPECT_THAT(render(qrTag(std::string(253, 'a'))), HasSubstr(hex("1D 28 6B 00 01 31 50 30 61")));
    EXPECT_EQ(render(qrTag(std::string(9956, 'a'))).size(), 10000U);
}

TEST_F(SymbolTags, DataThatIsMissingUnendedOrTooLongIsRefused) {
    expectRefused({
        {"<pdf></pdf>", "PDF417: Par�metro inv�lido."},
        {"<pdf>abc", "PDF417: Par�metro inv�lido."},
        {"<pdf>" + std::string(1991, 'a') + "</pdf>", "PDF417: Par�metro inv�lido."},
        {"<qrcode>abc</pdf>", "Qrcode: Parametro invalido."},
        {qrTag(""), "Qrcode: Parametro inválido."},
        {qrTag(std::string(9957, 'a')), "Qrcode: Parametro inválido."},
    });
}

TEST_F(SymbolTags, TheTq6150GetsAnImageThatAScannerReads) {
    const std::string text = "https://example.com/Consulta?p=3524|2|1";
    useModel(kTq6150);
    settings().tamanhoQrcode = 9;
    const std::string job = render(qrTag(text) + ".");
    EXPECT_THAT(fakeSystem().takeSleeps(), ElementsAre(500));

    ASSERT_EQ(job.front(), '\n');
    std::string_view rest = std::string_view(job).substr(1);
    const Picture symbol = takeImage(rest);
    EXPECT_EQ(rest, ".");
    // Version 3 has 29 modules a side, here of 4 dots.
    ASSERT_EQ(symbol.front().size(), 116U);

    constexpr int kMargin = 20;
    Picture paper(kMargin);
    for (const std::string& row : symbol) paper.push_back(std::string(kMargin, '.') + row);
    const std::string file = sandbox.write("qr.bmp", bmpFile(resized(paper, 160, 160)));
    EXPECT_EQ(runCommand("zbarimg --quiet --raw '" + file + "' 2>/dev/null").output, text + "\n");
}

TEST_F(SymbolTags, AnImageThatCannotBeDrawnLeavesALineFeedAndOneTooLargeIsRefused) {
    useModel(kTq6150);
    EXPECT_EQ(render(qrTag(std::string(3000, 'a')) + "."), "\n.");
    const std::pair<int, std::string> cases[] = {
        {1, "\n."}, {-1, "\n."}, {56, "\n."}, {INT_MAX, "\n."}, {54, "error -99"}};
    for (const auto& [setting, expected] : cases) {
        settings().tamanhoQrcode = setting;
        EXPECT_EQ(render(qrTag("a") + "."), expected) << setting;
    }
}

TEST_F(SymbolTags, AnImageWithANegativeModuleSizeHasThreeDotsAModule) {
    useModel(kTq6150);
    settings().tamanhoQrcode = INT_MIN;
    // 21 modules a side: 63 columns.
    EXPECT_THAT(render(qrTag("a")), testing::StartsWith(hex("0A  1B 2A 21 3F 00")));
}

// The symbol is discarded, so only the encoder's errno tells what became of the data.
TEST(QrImage, BinaryDataIsEncodedAtTheGivenSizeAndLevel) {
    const auto fits = [](int size, QRecLevel level) {
        const std::string data(size, '\0');
        errno = 0;
        qrCode_KMV().QRCodeEncodeData(data.data(), size, qrCode_KMV::kLeft, 0, level);
        return errno != ERANGE;
    };
    // The largest symbol holds 2953 bytes at level L and 1273 at level H.
    EXPECT_TRUE(fits(1273, QR_ECLEVEL_H));
    EXPECT_FALSE(fits(1274, QR_ECLEVEL_H));
    EXPECT_TRUE(fits(1274, QR_ECLEVEL_L));
}

TEST(QrImage, ModulesAreScaledAndPlacedByTheAlignment) {
    // Only bit 0 says that a module is dark.
    unsigned char modules[] = {0x01, 0xC1, 0xFE, 0x03};
    const QRcode symbol{1, 2, modules};
    const std::string columns = repeated(hex("E0 00 00"), 3) + repeated(hex("FC 00 00"), 3) + "\n";
    const struct {
        int alignment;
        const char* width;
        int blankColumns;
    } cases[] = {{1, "06 00", 0}, {2, "40 02", 570}, {3, "23 01", 285}};
    for (const auto& [alignment, width, blankColumns] : cases) {
        std::string image = "x";
        EXPECT_EQ(qrCode_KMV().QRCodePrintout(&symbol, -1, alignment, &image), 0);
        EXPECT_EQ(image, "x" + hex("1B 2A 21") + hex(width) + std::string(3 * blankColumns, '\0') + columns);
    }

    std::string image;
    EXPECT_EQ(qrCode_KMV().QRCodePrintout(nullptr, 3, 1, &image), 1);
    EXPECT_EQ(qrCode_KMV().QRCodePrintout(&symbol, 289, 1, &image), 1);
    EXPECT_EQ(image, "");
}

}  // namespace
