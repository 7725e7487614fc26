#include "Imagem/ImageFiles.h"

#include <new>

#include "TQ880.h"
#include "Utils/Log.h"
#include "Utils/Text.h"

bool isBmpPath(const char* path) {
    return contains(path, ".bmp");
}

bool isPdfPath(const char* path) {
    return contains(path, ".pdf");
}

int loadBmpFile(const char* function, const char* path, BMP& bitmap) {
    if (!isBmpPath(path)) {
        LOG_FOR(function, LOG_LEVEL_ERROR, kWrongFileKindMessage);
        return RET_FALHA;
    }
    if (!bitmap.ReadFromFile(path)) {
        LOG_FOR(function, LOG_LEVEL_DEBUG, kUnreadableImageMessage);
        return RET_ERRO_IMAGEM;
    }
    return RET_SUCESSO;
}

std::optional<Dots> dotsInMode(const BMP& bitmap, int modo) {
    if (modo != kModeDithered && modo != kModePlain) return std::nullopt;
    try {
        return Dots(bitmap, modo == kModePlain ? Shading::Plain : Shading::Dithered, Threshold::AtMost127);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<Dots> columnDots(const char* function, const BMP& bitmap, int modo) {
    std::optional<Dots> dots = dotsInMode(bitmap, modo);
    if (!dots) LOG_FOR(function, LOG_LEVEL_ERROR, kNoDotsMessage);
    return dots;
}
