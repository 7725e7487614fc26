// The exported functions that start a job and make printer bytes. include/TQ880.h documents them.

#include "Arquivo/ImprimirArquivo.h"
#include "Printers/Type_Printer.h"
#include "Protocol/ImprimeTexto.h"
#include "RQ/Boundary.h"
#include "RQ/Job.h"
#include "RQ/PrinterController.h"
#include "Reg/Register.h"
#include "TQ880.h"
#include "Utils/Log.h"
#include "Utils/Utils.h"
#include "Xml/RedirectXml.h"

namespace {

Type_Printer& model() {
    return *Type_Printer::GetInstance();
}

// Sends what a render step made, unless it failed or did not fit.
int sendRendered(int rendered, const char* out, const int* ioSize = nullptr) {
    if (rendered < 1 || (ioSize != nullptr && *ioSize == RET_BUFFER_INSUFICIENTE)) return rendered;
    return Enviar_Buffer(out, rendered);
}

// The VRL-QT50 answers the stored-image operations with a plain success, which is no byte count.
int sendStoredImage(int rendered, const char* out, const int* ioSize = nullptr) {
    return model().getType() == TIPO_VOREL_P27 ? rendered : sendRendered(rendered, out, ioSize);
}

// Refuses missing arguments, starts the job and runs `steps`.
template <typename Steps>
int runJob(bool hasArguments, int usbVendorId, Steps steps) {
    if (!hasArguments) return RET_PARAMETRO_INVALIDO;
    return guarded([&]() -> int { return Start_Printer(usbVendorId) ? steps() : RET_ERRO_COMUNICACAO; });
}

// A call that only asks for the size needs no buffer.
bool hasBuffer(const char* out, const int* ioSize) {
    return ioSize != nullptr && (out != nullptr || *ioSize <= 0);
}

bool hasArguments(const char* input, const char* out, const int* ioSize) {
    return input != nullptr && hasBuffer(out, ioSize);
}

// The usual job: `render` turns `input` into bytes under the output-buffer rule, and they are sent.
template <typename Render>
int print(const char* input, const char* out, const int* ioSize, int usbVendorId, Render render) {
    return runJob(hasArguments(input, out, ioSize), usbVendorId,
                  [&] { return sendRendered(render(), out, ioSize); });
}

}  // namespace

// ---- Text

int TQ880_iImprimirTexto(char* texto, char* out, int* ioSize, int usbVendorId) {
    return print(texto, out, ioSize, usbVendorId, [&] {
        return ImprimeTexto().tratarTexto_Gravar_Disco(Utils::utf8toascii(texto).c_str(), out, ioSize);
    });
}

int TQ880_iImprimirArquivo(char* path, char* out, int* ioSize, int usbVendorId) {
    return print(path, out, ioSize, usbVendorId,
                 [&] { return ImprimirArquivo().PrintFile(path, out, ioSize); });
}

// ---- Images

int TQ880_iImprimirBMP(char* path, char* out, int* ioSize, int usbVendorId) {
    return print(path, out, ioSize, usbVendorId, [&] { return model().iImprimirBMP(path, out, ioSize); });
}

int TQ880_iImprimirImagem(char* path, char* out, int* ioSize, int usbVendorId) {
    return print(path, out, ioSize, usbVendorId, [&] { return model().iImprimirImagem(path, out, ioSize); });
}

int TQ880_iCarregarBMPMemoria(char* path, int modo, char* out, int* ioSize, int usbVendorId) {
    return runJob(hasArguments(path, out, ioSize), usbVendorId, [&] {
        return sendStoredImage(model().iCarregarBMPMemoria(path, modo, out, ioSize), out, ioSize);
    });
}

int TQ880_iImprimirBMPMemoria(char* out, int usbVendorId) {
    return runJob(out != nullptr, usbVendorId,
                  [&] { return sendStoredImage(model().iImprimirBMPMemoria(out), out); });
}

// ---- Fiscal receipts

// Each RedirectXml is a temporary that ends with the render step: a first connection saves the settings,
// and must not find the line-feed flags that a receipt forces. A null `xml` is for it to refuse and log.

int TQ880_iImprimirXML(char* xml, const char* nProt, char* dhRecbto, int tipo, char* cIdToken, char* csc,
                       int via, bool dadosConsumidor, char* out, int* ioSize, int usbVendorId) {
    return runJob(hasBuffer(out, ioSize), usbVendorId, [&] {
        const int rendered = RedirectXml().starPrinterXml(xml, nProt, dhRecbto, tipo, kXmlIsPath, cIdToken,
                                                          csc, via, dadosConsumidor, nullptr, out, ioSize);
        LOG_FOR("TQ880_iImprimirXML", LOG_LEVEL_INFO, "RETORNO StartPrinter. == " << rendered);
        const int result = sendRendered(rendered, out, ioSize);
        LOG_FOR("TQ880_iImprimirXML", LOG_LEVEL_INFO, "RETORNO == " << result);
        return result;
    });
}

int TQ880_iImprimirXML_NFCe(char* xml, const char* nProt, char* dhRecbto, int tipo, char* cIdToken, char* csc,
                            int via, bool dadosConsumidor, char* valorPago, char* out, int* ioSize,
                            int usbVendorId) {
    return runJob(hasBuffer(out, ioSize), usbVendorId, [&] {
        const int rendered = RedirectXml().starPrinterXml(xml, nProt, dhRecbto, tipo, kXmlIsPath, cIdToken,
                                                          csc, via, dadosConsumidor, valorPago, out, ioSize);
        return sendRendered(rendered, out, ioSize);
    });
}

int TQ880_iImprimirXMLString(char* xml, const char* nProt, char* dhRecbto, int tipo, char* cIdToken,
                             char* csc, int via, bool dadosConsumidor, char* out, int* ioSize,
                             int usbVendorId) {
    return runJob(hasBuffer(out, ioSize), usbVendorId, [&] {
        const int rendered = RedirectXml().starPrinterXml(xml, nProt, dhRecbto, tipo, kXmlIsText, cIdToken,
                                                          csc, via, dadosConsumidor, nullptr, out, ioSize);
        return sendRendered(rendered, out, ioSize);
    });
}

// ---- Drawer, cheque and settings

int TQ880_iAcionarGaveta(char* out, int usbVendorId) {
    return runJob(out != nullptr, usbVendorId, [&] {
        const int rendered = model().iAcionarGaveta(out);
        LOG_FOR("TQ880_iAcionarGaveta", LOG_LEVEL_INFO, "Acionar Gaveta...");
        return sendRendered(rendered, out);
    });
}

int TQ880_iImprimeCheque(char* text1, char* text2, char* text3, char* text4, char* text5, char* text6,
                         int usbVendorId) {
    return runJob(/*hasArguments=*/true, usbVendorId, [&] {
        const int result = model().ImprimirCheque(text1, text2, text3, text4, text5, text6);
        PrinterController::getInstance()->disconnect();
        return result;
    });
}

int TQ880_regCodePageAutomatico(char* flag, char* out, int usbVendorId) {
    return runJob(flag != nullptr && out != nullptr, usbVendorId,
                  [&] { return sendRendered(model().regCodePageAutomatico(flag, out), out); });
}

int TQ880_regTabulacao(char* tabs, char* out, int* ioSize, int usbVendorId) {
    return runJob(hasArguments(tabs, out, ioSize), usbVendorId, [&] {
        // The controller's first use reloads the settings, which would drop the list before it is saved.
        PrinterController::getInstance();
        Register savedAfterSending;
        return sendRendered(savedAfterSending.regTabulacao(tabs, out, ioSize), out, ioSize);
    });
}

int TQ880_regEnterFinal(char* flag, int /*ignored*/) {
    if (flag == nullptr) return RET_PARAMETRO_INVALIDO;
    return guarded([&]() -> int {
        Register setting;
        const int result = setting.regEnterFinal(flag);
        return result == RET_SUCESSO && !setting.save() ? RET_FALHA : result;
    });
}
