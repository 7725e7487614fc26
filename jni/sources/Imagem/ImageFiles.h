#pragma once

#include <optional>

#include "BmpFile/BmpFile.h"
#include "Imagem/Dots.h"

// The first steps that the image operations share. `function` is the name to log under.

constexpr const char* kWrongFileKindMessage = "ImagemPB: Formato de arquivo inv�lido.";
constexpr const char* kUnreadableImageMessage = "ImagemPB: Falha ao abrir arquivo de imagem.";
constexpr const char* kNoDotsMessage = "Cabecalho: Erro na conversao para tons de cinza.";

// A file's kind is told by ".bmp" or ".pdf", in lower case, anywhere in its path.
bool isBmpPath(const char* path);
bool isPdfPath(const char* path);

// RET_SUCESSO, RET_FALHA for a path of another kind, or RET_ERRO_IMAGEM for a file that does not load.
int loadBmpFile(const char* function, const char* path, BMP& bitmap);

// The `modo` argument of the operations that pack columns.
constexpr int kModeDithered = 0;
constexpr int kModePlain = 1;

// The dots for those operations; nothing for an unknown mode, or when there is no memory for them.
std::optional<Dots> dotsInMode(const BMP& bitmap, int modo);
// The same, and logs when there are none.
std::optional<Dots> columnDots(const char* function, const BMP& bitmap, int modo);
