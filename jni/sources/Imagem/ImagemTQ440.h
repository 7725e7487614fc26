#pragma once

#include "Imagem/Image.h"

// Pictures on the TQ-440 and the TQ-6150, as ESC * 33 bands.
class ImagemTQ440 : public Image {
public:
    // Renders a BMP file under the output-buffer rule: dithered with `modo` 0, plain with 1. Fails with
    // RET_FALHA for a path without ".bmp", RET_ERRO_IMAGEM for a file that does not load, and
    // RET_ERRO_GENERICO for any other mode.
    int imprimeBitmap_440(const char* path, int modo, char* out, int* ioSize);

    // 0 for a PDF path; any other is rendered dithered.
    int TQ440_SelectPDF_or_BMP(const char* path, char* out, int* ioSize);

    // Sends each page over the open connection, the last without its white bottom. RET_SUCESSO; RET_FALHA
    // for a path without ".pdf" or a failed conversion, RET_ERRO_COMUNICACAO at the first page not sent
    // whole.
    int TQ440_ImprimePDF(const char* path);
};

// Sends the page's first `height` rows and `width` columns as bands, not dithered. RET_SUCESSO,
// RET_ERRO_COMUNICACAO when they did not go out whole, or RET_ERRO_GENERICO when there is no memory.
int Imp_BMP(const BMP& page, int height, int width);
