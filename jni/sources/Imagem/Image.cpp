#include "Imagem/Image.h"

#include <new>

#include "Imagem/ImageCommands.h"
#include "Imagem/ImageFiles.h"
#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "TQ880.h"
#include "Utils/EscPos.h"
#include "Utils/Log.h"
#include "Utils/Utils.h"

namespace {

constexpr unsigned long kPrintingTime = 600;  // in units of 10 ms
constexpr int kTq880CodePage = 16;

ImageCommand toImageCommand(const std::string& bytes) {
    return {{bytes.begin(), bytes.end()}, static_cast<int>(bytes.size())};
}

}  // namespace

bool Image::loadBitmap(const char* path) {
    return bmp.ReadFromFile(path);
}

bool Image::checkPathFile(const char* path) {
    if (loadBitmap(path)) return true;
    LOG_ERROR("Image->checkPathFile(): Falha ao carregar a imagem. Verifique o caminho.");
    return false;
}

bool Image::checkExtensionFile(const char* path) const {
    if (isBmpPath(path)) return true;
    LOG_DEBUG(kWrongFileKindMessage);
    return false;
}

double** Image::getPixelsImage(const char* path) {
    loadBitmap(path);
    return makeTable(bmp, Shading::Plain);
}

double** Image::converToGrayScale(const char* path) {
    if (!checkPathFile(path) || !checkExtensionFile(path)) return nullptr;
    return converToGrayScale(bmp);
}

double** Image::converToGrayScale(const BMP& bitmap) {
    return makeTable(bitmap, Shading::Dithered);
}

double** Image::makeTable(const BMP& bitmap, Shading shading) {
    // The old table goes first, so that two are never held.
    gray = GreyTable();
    try {
        gray = GreyTable(bitmap, shading);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return gray.columns();
}

ImageCommand Image::onlyCommand_GS8l(const char* path) {
    if (!loadForCommand(__func__, path)) return {};
    return toImageCommand(loadedGraphics(Shading::Plain));
}

ImageCommand Image::command_GS8l(const char* path) {
    if (!loadForCommand(__func__, path) || !fitsGraphics(bmp) || !checkExtensionFile(path)) return {};
    return toImageCommand(loadedGraphics(Shading::Dithered));
}

bool Image::loadForCommand(const char* function, const char* path) {
    if (loadBitmap(path)) return true;
    LOG_FOR(function, LOG_LEVEL_ERROR, "Image: Nao foi possivel carregar a imagem.");
    return false;
}

std::string Image::loadedGraphics(Shading shading) const {
    return fitsGraphics(bmp) ? graphicsCommand(bmp, shading) : std::string();
}

int Image::printColorBitmap(const char* path) {
    return sendGraphics(__func__, path, Shading::Dithered);
}

int Image::printBitmap(const char* path) {
    return sendGraphics(__func__, path, Shading::Plain);
}

int Image::sendGraphics(const char* function, const char* path, Shading shading) {
    const auto finish = [function](int result, const char* message) {
        LOG_FOR(function, result == RET_SUCESSO ? LOG_LEVEL_INFO : LOG_LEVEL_ERROR,
                "Image::" << function << "(): " << message);
        return result;
    };
    if (!checkPathFile(path)) return finish(RET_ERRO_IMAGEM, "FALHA AO ABRIR A IMAGEM.");
    if (!checkExtensionFile(path)) return finish(RET_FALHA, "FORMATO DA IMAGEM INV�LIDO.");
    const std::string command = loadedGraphics(shading);
    if (command.empty()) return finish(0, "ERRO NA CONVERS�O PARA TONS DE CINZA.");

    PrinterController& printer = *PrinterController::getInstance();
    const int length = static_cast<int>(command.size());
    const int sent = printer.send(command.data(), length);
    if (sent < 1) return finish(RET_ERRO_COMUNICACAO, "BYTES DA IMAGEM N�O ENVIADOS.");
    const int result = sent == length
                           ? finish(RET_SUCESSO, "SUCESSO AO ENVIAR A IMAGEM.")
                           : finish(RET_ERRO_COMUNICACAO, "BYTES DA IMAGEM N�O ENVIADOS COMPLETAMENTE.");
    Utils::sleep(kPrintingTime);
    // The ESC @ in the graphics has reset the code page.
    if (isFlagOn(settings().codepageAutomatico)) printer.sendAll(escpos::codePage(kTq880CodePage));
    return result;
}

std::vector<unsigned char> Image::matcommand_GS8l(const double* const* table, int rows, int width) const {
    const Dots dots(table, width, rows, Threshold::Below127);
    return {dots.rows().begin(), dots.rows().end()};
}
