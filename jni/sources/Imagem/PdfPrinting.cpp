// The operations that print a PDF document. They send each page themselves, and fill no buffer.

#include "Imagem/ConvertPDFtoBMP.h"
#include "Imagem/ImageCommands.h"
#include "Imagem/ImageFiles.h"
#include "Imagem/ImagemPB.h"
#include "Imagem/ImagemTQ440.h"
#include "Printers/CurrentModel.h"
#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "TQ880.h"
#include "Utils/EscPos.h"
#include "Utils/Log.h"

namespace {

// How the two command families print a document.
struct PdfMethod {
    // False ends the document at that page.
    bool (*sendPage)(const BMP& page);
    const char* conversionMessage;
    // Returned both when the conversion yields no pages and when a page does not parse as a BMP.
    int conversionResult;
};

bool sendRasterPage(const BMP& page) {
    PrinterController& printer = *PrinterController::getInstance();
    if (!printer.sendAll(PrintRasterBitImage(page))) return false;
    // A failed cut is only logged: the page itself has gone out, so the document goes on.
    if (settings().guilhotinaPdf.first() == '1' && !printer.sendAll(escpos::cut())) {
        LOG_FOR("ImprimePDF", LOG_LEVEL_ERROR, "ImagemPB: Erro ao cortar PDF");
    }
    return true;
}

bool sendBandPage(const BMP& page) {
    // The height is read from the page here, so the new height that printPdf forces on the last
    // page takes effect.
    return Imp_BMP(page, page.TellHeight(), page.TellWidth()) == RET_SUCESSO;
}

int printPdf(const char* function, const char* path, const PdfMethod& method) {
    if (!isPdfPath(path)) {
        LOG_FOR(function, LOG_LEVEL_ERROR, kWrongFileKindMessage);
        return RET_FALHA;
    }
    const auto failedConversion = [&] {
        LOG_FOR(function, LOG_LEVEL_ERROR, method.conversionMessage);
        return method.conversionResult;
    };
    // Each element holds a whole BMP file in memory, and the conversion is over before the first
    // page is sent.
    const PageImages files = ConvertPDFtoBMP().ConvertPDF(path);
    if (files.empty()) return failedConversion();

    // The last page is recognised by its address, so `file` must stay a reference. A copy would
    // never equal files.back(), and the white bottom would be printed.
    for (const std::string& file : files) {
        BMP page;
        if (!page.ReadFromFile1(file.data(), static_cast<int>(file.size()))) return failedConversion();
        // A height of 0 is ignored, so a last page that is all white prints whole.
        if (&file == &files.back()) page.forceNewHeight(ImagemPB().Cut_Image(page));
        // Pages sent before a failure stay printed, so calling again repeats them.
        if (!method.sendPage(page)) return RET_ERRO_COMUNICACAO;
    }
    return RET_SUCESSO;
}

}  // namespace

int ImagemPB::ImprimePDF(const char* path) {
    return printPdf(
        __func__, path,
        {sendRasterPage, "ImagemPB: Erro ao converter PDF ou GhostScript n�o encontrada", RET_ERRO_IMAGEM});
}

int ImagemTQ440::TQ440_ImprimePDF(const char* path) {
    return printPdf(__func__, path, {sendBandPage, "ImagemPB: Erro ao converter PDF", RET_FALHA});
}

int Imp_BMP(const BMP& page, int height, int width) {
    const std::optional<Dots> dots = columnDots(__func__, page, kModePlain);
    if (!dots) return RET_ERRO_GENERICO;

    const NulTail tail = currentPrinterType() == TIPO_TQ_440 ? NulTail::With : NulTail::Without;
    // The arguments change places: Imp_BMP takes the height first, cropped the width. Swapping
    // them would still compile, as both are int.
    const bool sent =
        PrinterController::getInstance()->sendAll(bandCommands(dots->cropped(width, height), tail));
    return sent ? RET_SUCESSO : RET_ERRO_COMUNICACAO;
}
