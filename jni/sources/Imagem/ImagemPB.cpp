/*
 * Turns BMP files, and a drawn rule, into printer commands that go back to the caller as a filled
 * buffer or a string. SelectPDF_or_BMP picks the command family by the current printer model. Most
 * operations load through loadBmpFile and pass its error code on, while those that return strings
 * reduce a failure to an empty one.
 */
#include "Imagem/ImagemPB.h"

#include <algorithm>

#include "Imagem/ImageCommands.h"
#include "Imagem/ImageFiles.h"
#include "Printers/CurrentModel.h"
#include "Utils/EscPos.h"
#include "Utils/Log.h"
#include "Utils/OutputBuffer.h"

namespace {

constexpr int kMaxStoredPixels = 384000;
constexpr unsigned kMaxRuleBytes = 2047;

// Empty when the file is refused.
std::string rasterImageOfFile(const char* function, const char* path) {
    BMP bitmap;
    return loadBmpFile(function, path, bitmap) == RET_SUCESSO ? PrintRasterBitImage(bitmap) : std::string();
}

}  // namespace

int ImagemPB::SelectPDF_or_BMP(const char* path, char* out, int* ioSize) {
    LOG_INFO("ImagemPB::SelectPDF_or_BMP- Iniciando funcao de impressao.");
    if (isPdfPath(path)) {
        LOG_INFO("ImagemPB::SelectPDF_or_BMP- PDF. não disponivel no android");
        return RET_ERRO_GENERICO;
    }
    LOG_INFO("ImagemPB::SelectPDF_or_BMP- Iniciando Impressao .BMP.");
    const bool takesRasterImages = currentPrinterType() == TIPO_VOREL_P27;
    return takesRasterImages ? iImprime_WindowsMode(path, out, ioSize) : imprimeBitmap(path, out, ioSize);
}

int ImagemPB::imprimeBitmap(const char* path, char* out, int* ioSize) {
    LOG_INFO("ImagemPB::imprimeBitmap- Path da imagem= " << path);
    // Tested before the load, so a wrong extension gives RET_FALHA even when the file is missing
    // too.
    if (!isBmpPath(path)) {
        LOG_ERROR("ImagemPB: Formato de arquivo inválido.");
        return RET_FALHA;
    }
    LOG_INFO("ImagemPB::imprimeBitmap- Carregando a imagem.");
    BMP bitmap;
    if (!bitmap.ReadFromFile(path)) {
        LOG_ERROR(kUnreadableImageMessage);
        return RET_ERRO_IMAGEM;
    }
    LOG_INFO("ImagemPB::imprimeBitmap- Imagem carregada.");
    if (!fitsGraphics(bitmap)) return 0;

    // The added zero byte is part of the string, so size() counts it and it is copied out with the
    // graphics.
    const std::string command = graphicsCommand(bitmap, Shading::Plain) + '\0';
    LOG_INFO("ImagemPB::imprimeBitmap- size buffer." << command.size());
    const int length = copyToCaller(command, out, ioSize);
    LOG_INFO("ImagemPB::imprimeBitmap- Copiou buffer.");
    return length;
}

int ImagemPB::iImprime_WindowsMode(const char* path, char* out, int* ioSize) {
    BMP bitmap;
    if (const int loaded = loadBmpFile(__func__, path, bitmap); loaded != RET_SUCESSO) return loaded;
    return copyToCaller(PrintRasterBitImage(bitmap), out, ioSize);
}

int ImagemPB::getBufferIMG(const std::string& path, std::string& out) {
    std::string command = rasterImageOfFile(__func__, path.c_str());
    if (command.empty()) return 0;
    // Assigned only after success, so a failure leaves the caller's string as it was.
    out = std::move(command);
    return static_cast<int>(out.size());
}

std::string ImagemPB::iImprime_tag_Imbp(const char* path) {
    return rasterImageOfFile(__func__, path);
}

int ImagemPB::Down_Bitmap(const char* path, int modo, char* out, int* ioSize) {
    BMP bitmap;
    if (const int loaded = loadBmpFile(__func__, path, bitmap); loaded != RET_SUCESSO) return loaded;

    const int width = getWidth(bitmap);
    const int height = getHeight(bitmap);
    // A picture of 800 by 480 has exactly 384000 pixels and still passes.
    if (width * height > kMaxStoredPixels) {
        LOG_ERROR("ImagemPB: Tamanho da imagem excede a 384 kb.");
        return RET_ERRO_IMAGEM;
    }
    // The pixel count alone does not bound a side: 3000 by 100 is only 300000 pixels, yet it is
    // refused here.
    if (std::max(width, height) > kMaxStoredImageSide) {
        LOG_ERROR("ImagemPB: Tamanho do arquivo maior que o suportado.");
        return RET_ERRO_IMAGEM;
    }
    // Any mode but kModePlain becomes dithered, so columnDots is not handed an unknown one.
    const std::optional<Dots> dots =
        columnDots(__func__, bitmap, modo == kModePlain ? kModePlain : kModeDithered);
    if (!dots) return RET_ERRO_GENERICO;
    return copyToCaller(storedImageCommand(*dots), out, ioSize);
}

int ImagemPB::imprime_BitMap_Memoria(char* out) {
    return copyToCaller(escpos::printStoredImage(), out);
}

std::string ImagemPB::DrawHorizontalLine(unsigned x0, unsigned x1, unsigned rows) {
    const unsigned rowSize = bytesFor(x1);
    // Whole rows only: with 64 bytes a row, 2047 / 64 leaves 31. The test on rowSize avoids a
    // division by zero.
    if (rowSize > 0) rows = std::min(rows, kMaxRuleBytes / rowSize);
    if (rows == 0) return {};

    std::string raster(rowSize * rows, '\0');
    for (unsigned x = x0; x < x1; ++x) {
        // Starting at row x % 2 makes the chequer: even columns ink rows 0, 2, 4 and odd ones 1,
        // 3, 5. The leftmost dot is the high bit, so column 10 sets 0x20 in byte 1 of its row.
        for (unsigned y = x % 2; y < rows; y += 2)
            raster[y * rowSize + x / 8] |= static_cast<char>(0x80 >> x % 8);
    }
    return PrintRasterBitImage(BIT_IMAGE_NORMAL, x1, rows, raster.data());
}

GreyTable ImagemPB::GetBytesBMP(const BMP& bitmap) {
    return {bitmap, Shading::Plain};
}

int ImagemPB::Cut_Image(const BMP& page) {
    const Dots dots(page, Shading::Dithered, Threshold::Below127);
    const std::size_t lastInked = dots.rows().find_last_not_of('\0');
    // A byte offset divided by the row size is a row index, and one more makes it a height. With
    // 64 bytes a row, a last inked byte at 6415 lies in row 100 and gives 101; a blank page gives
    // 0.
    return lastInked == std::string::npos ? 0 : static_cast<int>(lastInked / dots.bytesPerRow()) + 1;
}
