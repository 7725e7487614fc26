#include "RQ/Job.h"

#include <algorithm>

#include "Printers/Models.h"
#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "RQ/Version.h"
#include "TQ880.h"
#include "Utils/Log.h"
#include "Utils/Utils.h"

namespace {

struct Pace {
    int chunkSize;
    unsigned long pause;
};

constexpr Pace kNormalPace{2048, 10};
constexpr Pace kSlowPace{1024, 70};
constexpr int kLongJob = 5000;

const ModelData* modelFor(std::string_view link, int usbVendorId) {
    if (link == kLinkSerial) return &iVorel_P27::kData;
    if (link == kLinkEthernet) return &iTQ_880::kData;
    if (link == kLinkUsb && usbVendorId == TQ880_USB_VENDOR_TQ880) return &iTQ_880::kData;
    if (link == kLinkUsb && usbVendorId == TQ880_USB_VENDOR_TQ440) return &iTQ_440::kData;
    return nullptr;
}

}  // namespace

bool Start_Printer(int usbVendorId) {
    MasterController::getInstance()->lerArquivoINI();
    LOG_INFO(kVersionLine);

    const ModelData* model = modelFor(settings().metodoDeComunicacao.text(), usbVendorId);
    if (model == nullptr) {
        LOG_INFO("Start Printer.= false");
        return false;
    }
    Type_Printer::GetInstance(model->marker);
    return true;
}

int Enviar_Buffer(const char* data, int length) {
    if (libraryCarriesBytes(settings())) {
        const bool isSerial = settings().metodoDeComunicacao.text() == kLinkSerial;
        LOG_INFO("Enviando buffer via = " << settings().metodoDeComunicacao.text());
        PrinterController& printer = *PrinterController::getInstance();
        if (printer.connect() != RET_SUCESSO) return RET_ERRO_COMUNICACAO;

        int sent = 0;
        if (isSerial) {
            sent = write_text(data, length);
        } else if (length > 0) {
            sent = printer.sendImage(data, length);
        }
        if (sent < 1 || sent != length) {
            LOG_INFO("Erro ao enviar buffer.");
            return RET_ERRO_COMUNICACAO;
        }
    }
    LOG_INFO("Sucesso ao enviar buffer.");
    PrinterController::getInstance()->disconnect();
    return length;
}

int write_text(const char* data, int length) {
    LOG_INFO("ImprimeTexto->tratarTexto(): Size texto= " << length);
    // The terminal's printer has no flow control: long jobs get smaller chunks and longer pauses.
    const Pace pace = length > kLongJob ? kSlowPace : kNormalPace;

    int sent = 0;
    while (sent < length) {
        const int chunk = std::min(length - sent, pace.chunkSize);
        LOG_INFO("Enviando dados : Size texto= " << chunk);
        const int written = PrinterController::getInstance()->sendImage(data + sent, chunk);
        LOG_INFO("dados enviados= " << written);
        Utils::sleep(pace.pause);
        if (written != chunk) {
            LOG_INFO("ImprimeTexto->tratarTexto(): erro wrote = " << sent);
            return sent;
        }
        sent += chunk;
    }
    LOG_INFO("ImprimeTexto->tratarTexto(): wrote = " << sent);
    return sent;
}
