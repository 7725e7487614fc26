#include "Tags/Codigo_de_barras/qrCode_KMV.h"

#include <memory>
#include <vector>

#include "Imagem/Dots.h"
#include "Imagem/ImageCommands.h"

namespace {

constexpr int kPaperDots = 576;

using SymbolHandle = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

int leftOffset(int alignment, int side) {
    if (alignment == qrCode_KMV::kRight) return kPaperDots - side;
    if (alignment == qrCode_KMV::kCentre) return (kPaperDots - side) / 2;
    return 0;
}

// The symbol, `offset` dots from the left edge.
Dots draw(const QRcode& symbol, int moduleSize, int offset) {
    const int side = symbol.width * moduleSize;
    const std::vector<double> blank(side, kWhiteLevel);
    std::vector<std::vector<double>> moduleColumns(symbol.width, blank);
    std::vector<const double*> dotColumns(offset, blank.data());
    for (int x = 0; x < symbol.width; ++x) {
        for (int y = 0; y < side; ++y) {
            const bool dark = (symbol.data[y / moduleSize * symbol.width + x] & 1) != 0;
            if (dark) moduleColumns[x][y] = kBlackLevel;
        }
        dotColumns.insert(dotColumns.end(), moduleSize, moduleColumns[x].data());
    }
    return {dotColumns.data(), offset + side, side, Threshold::AtMost127};
}

}  // namespace

void qrCode_KMV::QRCodeEncodeString(const char* text, int moduleSize, std::string* output,
                                    int /*unusedAlignment*/, int version, QRecLevel level, QRencodeMode mode,
                                    bool caseSensitive) {
    const SymbolHandle symbol(QRcode_encodeString(text, version, level, mode, caseSensitive ? 1 : 0),
                              QRcode_free);
    QRCodePrintout(symbol.get(), moduleSize, kLeft, output);
}

int qrCode_KMV::QRCodePrintout(const QRcode* symbol, int moduleSize, int alignment, std::string* output) {
    constexpr int kDefaultModuleSize = 3, kDrawn = 0, kNotDrawn = 1;
    if (symbol == nullptr) return kNotDrawn;
    if (moduleSize < 0) moduleSize = kDefaultModuleSize;
    if (static_cast<long long>(moduleSize) * symbol->width > kPaperDots) return kNotDrawn;

    const int offset = leftOffset(alignment, moduleSize * symbol->width);
    *output += bandCommands(draw(*symbol, moduleSize, offset), NulTail::Without);
    return kDrawn;
}

void qrCode_KMV::QRCodeEncodeData(const char* data, int size, int /*unusedAlignment*/, int version,
                                  QRecLevel level) {
    QRcode_free(QRcode_encodeData(size, reinterpret_cast<const unsigned char*>(data), version, level));
}
