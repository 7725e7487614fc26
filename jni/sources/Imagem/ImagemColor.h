#pragma once

#include "Imagem/Image.h"

// Pictures of any colour depth on the TQ-880.
class ImagemColor : public Image {
public:
    // Renders a BMP file as dithered GS 8 L graphics, under the output-buffer rule. Fails, in this order,
    // with RET_ERRO_IMAGEM for a file that does not load, RET_FALHA for a path without ".bmp", and 0 for
    // a size that the printer does not take.
    int imprimeBitmapColor(const char* path, char* out, int* ioSize);
};
