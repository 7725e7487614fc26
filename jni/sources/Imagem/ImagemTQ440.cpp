/*
 * Renders a BMP file as band commands for the caller's buffer, with copyToCaller as the last step,
 * after the load and the mode have been accepted.
 */
#include "Imagem/ImagemTQ440.h"

#include "Imagem/ImageCommands.h"
#include "Imagem/ImageFiles.h"
#include "Utils/OutputBuffer.h"

int ImagemTQ440::imprimeBitmap_440(const char* path, int modo, char* out, int* ioSize) {
    BMP bitmap;
    if (const int loaded = loadBmpFile(__func__, path, bitmap); loaded != RET_SUCESSO) return loaded;

    const std::optional<Dots> dots = columnDots(__func__, bitmap, modo);
    // An unknown `modo` ends here, since it is passed on unfiltered.
    if (!dots) return RET_ERRO_GENERICO;
    return copyToCaller(bandCommands(*dots, NulTail::With), out, ioSize);
}

int ImagemTQ440::TQ440_SelectPDF_or_BMP(const char* path, char* out, int* ioSize) {
    return isPdfPath(path) ? 0 : imprimeBitmap_440(path, kModeDithered, out, ioSize);
}
