/*
 * Renders a BMP file as dithered graphics for the caller's buffer. loadedGraphics is given no
 * path, so it relies on what the checks before it have left behind, and must stay after them.
 */
#include "Imagem/ImagemColor.h"

#include "Imagem/ImageFiles.h"
#include "Utils/Log.h"
#include "Utils/OutputBuffer.h"

int ImagemColor::imprimeBitmapColor(const char* path, char* out, int* ioSize) {
    if (!checkPathFile(path)) {
        LOG_ERROR(kUnreadableImageMessage);
        return RET_ERRO_IMAGEM;
    }
    if (!checkExtensionFile(path)) {
        LOG_ERROR(kWrongFileKindMessage);
        return RET_FALHA;
    }
    const std::string command = loadedGraphics(Shading::Dithered);
    if (command.empty()) {
        LOG_ERROR("Erro ao coverter a imagem para tons de cinza.");
        return 0;
    }
    const int length = copyToCaller(command, out, ioSize);
    LOG_INFO("ImagemColor->imprimeBitmapColor(): Bytes da imagem enviados !");
    return length;
}
