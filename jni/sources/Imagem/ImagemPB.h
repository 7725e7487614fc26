#pragma once

#include <string>

#include "Imagem/Image.h"

// Black-and-white pictures on the TQ-880 and the VRL-QT50. The operations with `out` and `ioSize` follow
// the output-buffer rule, and fail with RET_FALHA for a path without ".bmp" and with RET_ERRO_IMAGEM for
// a file that does not load.
class ImagemPB : public Image {
public:
    // The current model's choice of the two below; RET_ERRO_GENERICO for a PDF path.
    int SelectPDF_or_BMP(const char* path, char* out, int* ioSize);
    // GS 8 L graphics, not dithered; 0 for a size that the printer does not take.
    int imprimeBitmap(const char* path, char* out, int* ioSize);
    // A GS v 0 raster image of the first 512 columns, not dithered.
    int iImprime_WindowsMode(const char* path, char* out, int* ioSize);

    // The same raster image as a string, with its length as the result; 0 on failure.
    int getBufferIMG(const std::string& path, std::string& out);
    // Empty on failure.
    std::string iImprime_tag_Imbp(const char* path);

    // The FS q command that stores the picture in the printer: plain with `modo` 1, else dithered.
    // RET_ERRO_IMAGEM also beyond 384000 pixels, or 2040 a side.
    int Down_Bitmap(const char* path, int modo, char* out, int* ioSize);
    // The four bytes that print the stored picture.
    int imprime_BitMap_Memoria(char* out);

    // A chequered rule over the columns from x0 to before x1, as a raster image. It has as many of the
    // rows as stay under 2048 bytes, and is empty when that is none.
    std::string DrawHorizontalLine(unsigned x0, unsigned x1, unsigned rows);

    // The grey levels, not dithered.
    GreyTable GetBytesBMP(const BMP& bitmap);

    // Sends each page over the open connection as a raster image, the last without its white bottom, and
    // cuts after each when GUILHOTINA_PDF is on. RET_SUCESSO; RET_FALHA for a path without ".pdf",
    // RET_ERRO_IMAGEM for a failed conversion, RET_ERRO_COMUNICACAO at the first page not sent whole.
    int ImprimePDF(const char* path);

    // The height without the rows at the bottom that dither to white.
    int Cut_Image(const BMP& page);
};
