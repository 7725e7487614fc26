#include "Tags/Codigo_de_barras/SymbolTags.h"

#include "Printers/CurrentModel.h"
#include "RQ/MasterController.h"
#include "Tags/Codigo_de_barras/qrCode_KMV.h"
#include "Tags/Messages.h"
#include "Utils/Utils.h"

using escpos::Symbol;

namespace {

constexpr const char* kStored = "Conteudo do Qrcode armazenado.";
constexpr const char* kQrInvalid = "Qrcode: Parametro inválido.";

std::string qrAsBitImage(const std::string& data, int moduleSize) {
    constexpr unsigned kPause = 50;
    constexpr int kSmallestVersion = 0;
    Utils::sleep(kPause);
    std::string image;
    qrCode_KMV().QRCodeEncodeString(data.c_str(), moduleSize / 2, &image, qrCode_KMV::kCentre,
                                    kSmallestVersion, QR_ECLEVEL_L, QR_MODE_8, true);
    return escpos::LF + image;
}

}  // namespace

void SymbolTag::add(std::string& sequence, const std::string& command, const char* message) {
    sequence += command;
    trace("getBytes", {message});
}

std::string SymbolTag::storeCommand(Symbol symbol) {
    const int length = escpos::kStoreSymbolArguments + tamConteudo;
    pL = length % 256;
    pH = length / 256;
    return escpos::storeSymbolHead(symbol, pL, pH) + copiaConteudo;
}

const char* CodebarPdf::getBytes() {
    constexpr std::size_t kMaxLength = 1990;
    constexpr int kAutomatic = 0, kModuleWidth = 3, kRowHeight = 3, kCorrectionTenths = 1;
    constexpr const char* kWidthSet = "PDF417: Largura padr�o definida.";
    trace(__func__, {"PDF417: Iniciando", "PDF417: Limpar posi��es da mem�ria OK."});
    if (ptAux == nullptr) return refuse(kNoData, "PDF417: N�o h� dados em SetBytesCb.");

    const auto content = findContent(kMaxLength);
    if (!content || content->empty()) return refuse(kInvalidParameter, "PDF417: Par�metro inv�lido.");
    copiaConteudo = unquotedContent();
    LOG_DEBUG(kStored);

    std::string sequence;
    add(sequence, escpos::pdf417Columns(kAutomatic),
        "PDF417: Numero de colunas proporcional aos dados definido.");
    add(sequence, escpos::pdf417Rows(kAutomatic),
        "PDF417: Numero de linhas proporcional aos dados definido.");
    add(sequence, escpos::pdf417ModuleWidth(kModuleWidth), kWidthSet);
    add(sequence, escpos::pdf417RowHeight(kRowHeight), kWidthSet);
    add(sequence, escpos::pdf417CorrectionRatio(kCorrectionTenths),
        "PDF417: N�vel de corre��o padr�o definida.");
    add(sequence, storeCommand(Symbol::Pdf417), "PDF417: Dados Armazenados no Buffer.");
    add(sequence, escpos::printSymbol(Symbol::Pdf417), "PDF417: Bytes Ok.");
    LOG_DEBUG("PDF417: Retornando bytes.");
    return answer(sequence, tamConteudo);
}

const char* CodebarPdf::getBytes2() {
    LOG_DEBUG(" CodebarPdf::getBytes2() - retornando tamanho = 0 e bytes = 0 .");
    return answerNothing();
}

const char* CodebarQrcode::getBytes() {
    constexpr int kDefaultModuleSize = 3;
    trace(__func__, {"Qrcode: Iniciando", said::kCleared});
    const int moduleSize = settings().tamanhoQrcode != 0 ? settings().tamanhoQrcode : kDefaultModuleSize;
    if (ptAux == nullptr) return refuse(kNoData, "Nao ha dados em SetBytesCb.");

    const auto content = findContent();
    if (!content) return refuse(kInvalidParameter, "Qrcode: Parametro invalido.");
    if (content->empty()) return refuse(kInvalidParameter, kQrInvalid);
    copiaConteudo = unquotedContent();
    LOG_DEBUG(kStored);

    std::string sequence;
    add(sequence, escpos::qrModel2(), "Modelo do Qrcode Selecionado.");
    add(sequence, escpos::qrModuleSize(moduleSize), "Tamanho do Qrcode Selecionado.");
    add(sequence, escpos::qrCorrectionLevelL(), "Nivel de Correção do Qrcode Selecionado.");
    add(sequence, storeCommand(Symbol::QrCode), "Dados do Qrcode Armazenados no Buffer.");
    add(sequence, escpos::printSymbol(Symbol::QrCode) + escpos::bytes(0, 0, escpos::LF),
        "Bytes do Qrcode Ok.");
    if (sequence.size() <= kBufferSize && currentPrinterType() == TIPO_KMV) {
        sequence = qrAsBitImage(copiaConteudo, moduleSize);
    }
    if (sequence.size() > kBufferSize) return refuse(kInvalidParameter, kQrInvalid);

    LOG_DEBUG("Qrcode: Retornando bytes.");
    return answer(sequence, tamConteudo);
}

const char* CodebarQrcode::getBytes2() {
    LOG_DEBUG(" CodebarQrcode::getBytes2() - retornando tamanho = 0 e bytes = 0 . tag de fechamento ok.");
    return answerNothing();
}

const char* Data_QrCode(char*, int, int) {
    return "";
}

const char* Qrcode_ZRB4620(int, int) {
    return "";
}
