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
};
