#include "Imagem/ImageCommands.h"

#include "Utils/EscPos.h"

namespace {

constexpr int kMinGraphicsSide = 8;
constexpr int kMaxGraphicsWidth = 0xFFFF / 8 * 8;
constexpr int kMaxRasterWidth = 512;

// Gives the spare bits at the end of each row the value of the row's last dot.
void repeatLastColumn(std::string& raster, const Dots& dots) {
    const std::size_t rowSize = dots.bytesPerRow();
    const int lastDot = 0x80 >> (dots.width() - 1) % 8;
    for (std::size_t last = rowSize - 1; last < raster.size(); last += rowSize) {
        if ((raster[last] & lastDot) != 0) raster[last] |= static_cast<char>(lastDot - 1);
    }
}

}  // namespace

bool fitsGraphics(const BMP& bitmap) {
    return bitmap.TellWidth() >= kMinGraphicsSide && bitmap.TellHeight() >= kMinGraphicsSide &&
           bitmap.TellWidth() <= kMaxGraphicsWidth;
}

std::string graphicsCommand(const BMP& bitmap, Shading shading) {
    const Dots dots(bitmap, shading, Threshold::Below127);
    return escpos::storeGraphicsHead(dots.bytesPerRow(), dots.height()) + dots.rows() + escpos::initialize() +
           escpos::printGraphics() + escpos::LF;
}

std::string PrintRasterBitImage(BitImageMode mode, unsigned width, unsigned height, const void* data) {
    if (mode > BIT_IMAGE_DOUBLE_BOTH) return {};
    const std::size_t rowSize = bytesFor(width);
    std::string command =
        escpos::rasterImageHead(static_cast<int>(mode), static_cast<int>(rowSize), static_cast<int>(height));
    return command.append(static_cast<const char*>(data), rowSize * height);
}

void getRasterBitImage(unsigned& width, unsigned& height, std::string& raster, const BMP& bmp) {
    const Dots dots =
        Dots(bmp, Shading::Plain, Threshold::Below127).cropped(kMaxRasterWidth, bmp.TellHeight());
    width = dots.bytesPerRow() * 8;
    height = dots.height();
    raster = dots.rows();
    repeatLastColumn(raster, dots);
    raster.resize(static_cast<std::size_t>(width) * bytesFor(height));
}

std::string PrintRasterBitImage(const BMP& bmp) {
    unsigned width = 0;
    unsigned height = 0;
    std::string raster;
    getRasterBitImage(width, height, raster, bmp);
    return PrintRasterBitImage(BIT_IMAGE_NORMAL, width, height, raster.data());
}

std::string storedImageCommand(const Dots& dots) {
    const int widthUnits = bytesFor(dots.width());
    const int heightUnits = bytesFor(dots.height());
    std::string columns = dots.columns(0, heightUnits);
    columns.resize(8 * widthUnits * heightUnits);
    return escpos::defineStoredImageHead(widthUnits, heightUnits) + columns;
}

std::string bandCommands(const Dots& dots, NulTail tail) {
    std::string commands;
    int dataPerColumn = 0;
    for (int top = 0; top < dots.height(); top += Dots::kBandHeight) {
        commands += dots.band(top) + escpos::LF;
        dataPerColumn += Dots::kBandHeight / 8;
    }
    if (tail == NulTail::With && dots.height() > dataPerColumn) {
        commands.append(static_cast<std::size_t>(dots.width()) * (dots.height() - dataPerColumn), '\0');
    }
    return commands;
}
