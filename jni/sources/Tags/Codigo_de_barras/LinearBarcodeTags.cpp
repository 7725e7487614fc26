#include "Tags/Codigo_de_barras/LinearBarcodeTags.h"

#include <algorithm>

#include "Tags/Messages.h"
#include "Utils/EscPos.h"
#include "Utils/Text.h"

using escpos::Symbology;

struct LinearBarcodeTag::Kind {
    struct {
        std::string_view opening;
        std::string_view closing;
        Symbology symbology;
        std::size_t minLength;
        std::size_t maxLength;
    } format;
    const char* starting;
    const char* cleared;
    const char* stored;  // null for none
    const char* done;
    const char* noData;
    const char* invalid;
    const char* closed;
};

namespace {

constexpr const char* kStored = "Conteudo do codigo de barras armazenado.";
constexpr const char* kCode11Returning = "Codebar code11: Retornando bytes.";

constexpr LinearBarcodeTag::Kind kUpca = {
    {"<upc-a>", "</upc-a>", Symbology::UpcA, 11, 13},
    "Codebar Upca: Iniciando",
    said::kCleared,
    nullptr,
    "Codebar Upca: Retornando bytes.",
    "Codebar Upca: N�o h� dados em SetBytesCb.",
    "Codebar Upca: Par�metro inv�lido.",
    "Codebar Upca: retornando tamanho = 0 e bytes = 0 .",
};

constexpr LinearBarcodeTag::Kind kEan8 = {
    {"<ean8>", "</ean8>", Symbology::Ean8, 7, 8},
    "Codebar Ean8: Iniciando",
    said::kCleared,
    "Codebar Ean8: Conteudo do codigo de barras armazenado.",
    "Codebar Ean8: Retornando bytes.",
    "Codebar Ean8: N�o h� dados em SetBytesCb.",
    "Codebar Ean8: Par�metro inv�lido.",
    "Codebar Ean8: retornando tamanho = 0 e bytes = 0 .",
};

constexpr LinearBarcodeTag::Kind kEan13 = {
    {"<ean13>", "</ean13>", Symbology::Ean13, 12, 13},
    "Codebar Ean13: Iniciando",
    said::kCleared,
    nullptr,
    said::kReturning,
    "Codebar Ean13: N�o h� dados em SetBytesCb.",
    "Codebar Ean13: Par�metro inv�lido.",
    said::kReturningNothing,
};

constexpr LinearBarcodeTag::Kind kCode39 = {
    {"<code39>", "</code39>", Symbology::Code39, 1, 255},
    "Codebar Code39: Iniciando",
    said::kCleared,
    nullptr,
    "Codebar Code39: Retornando bytes.",
    "Codebar Code39: N�o h� dados em SetBytesCb.",
    "Codebar Code39: Par�metro inv�lido.",
    "Codebar Code39: Retornando tamanho = 0 e bytes = 0 .",
};

constexpr LinearBarcodeTag::Kind kCode93 = {
    {"<code93>", "</code93>", Symbology::Code93, 1, 255},
    "Codebar Code93: Iniciando",
    said::kCleared,
    "Codebar Code93: Conteudo do codigo de barras armazenado.",
    "Codebar Code93: Retornando bytes.",
    "Codebar Code93: N�o h� dados em SetBytesCb.",
    "Codebar Code93: Par�metro inv�lido.",
    "Codebar Code93: Retornando tamanho = 0 e bytes = 0 .",
};

constexpr LinearBarcodeTag::Kind kCode128 = {
    {"<code128>", "</code128>", Symbology::Code128, 2, 255},
    said::kStarting,
    "Codebar Code128: Limpar posi��es da mem�ria OK.",
    "Codebar Code128: Conteudo do codigo de barras armazenado.",
    "Codebar Code128: Retornando bytes.",
    "Codebar Code128: N�o h� dados em SetBytesCb.",
    "Codebar Code128: Par�metro inv�lido.",
    "Codebar Code128: Retornando tamanho = 0 e bytes = 0 .",
};

constexpr LinearBarcodeTag::Kind kItf = {
    {"<i2of5>", "</i2of5>", Symbology::Itf, 1, 255},
    "Codebar ITF: Iniciando",
    said::kCleared,
    kStored,
    said::kReturning,
    "Codebar ift: N�o h� dados em SetBytesCb.",
    "Par�metro inv�lido.",
    said::kReturningNothing,
};

constexpr LinearBarcodeTag::Kind kCodabar = {
    {"<codabar>", "</codabar>", Symbology::Codabar, 1, 255},
    "Codebar Codabar: Iniciando",
    "Codebar Codabar: Limpar posi��es da mem�ria OK.",
    "Codebar Codabar: Conteudo do codigo de barras armazenado.",
    "Codebar Codabar: Retornando bytes.",
    "Codebar Codabar: N�o h� dados em SetBytesCb.",
    "Codebar Codabar: Par�metro inv�lido.",
    "Codebar Codabar: Retornando tamanho = 0 e bytes = 0 .",
};

}  // namespace

LinearBarcodeTag::LinearBarcodeTag(const Kind& kind)
    : ContentTag(kind.format.opening, kind.format.closing), kind_(kind) {}

CodebarUpca::CodebarUpca() : LinearBarcodeTag(kUpca) {}
CodebarEan8::CodebarEan8() : LinearBarcodeTag(kEan8) {}
CodebarEan13::CodebarEan13() : LinearBarcodeTag(kEan13) {}
CodebarCode39::CodebarCode39() : LinearBarcodeTag(kCode39) {}
CodebarCode93::CodebarCode93() : LinearBarcodeTag(kCode93) {}
CodebarCode128::CodebarCode128() : LinearBarcodeTag(kCode128) {}
CodebarItf::CodebarItf() : LinearBarcodeTag(kItf) {}
CodebarCodabar::CodebarCodabar() : LinearBarcodeTag(kCodabar) {}

const char* LinearBarcodeTag::getBytes() {
    trace(__func__, {kind_.starting, kind_.cleared});
    if (ptAux == nullptr) return refuse(kNoData, kind_.noData);

    trace(__func__, {kind_.stored});
    const auto content = findContent(kind_.format.maxLength);
    if (!content || content->size() < kind_.format.minLength) return refuse(kInvalidParameter, kind_.invalid);

    const std::string command = commandFor(unquotedContent());
    LOG_DEBUG(kind_.done);
    return answer(command, tamConteudo);
}

const char* LinearBarcodeTag::getBytes2() {
    LOG_DEBUG(kind_.closed);
    return answerNothing();
}

std::string LinearBarcodeTag::commandFor(const std::string& data) const {
    return escpos::barcode(kind_.format.symbology, data);
}

std::string CodebarEan13::commandFor(const std::string& data) const {
    trace("getBytes", {kStored});
    return escpos::hideBarcodeText() + LinearBarcodeTag::commandFor(data);
}

const char* CodebarCode128::getBytes() {
    LOG_DEBUG("Codebar Code128: Iniciando.");
    return LinearBarcodeTag::getBytes();
}

std::string CodebarCode128::commandFor(const std::string& data) const {
    if (data.size() % 2 != 0 || !allDigits(data)) return LinearBarcodeTag::commandFor(data);

    std::string packed = "{C";
    for (std::size_t i = 0; i < data.size(); i += 2) {
        packed += static_cast<char>(leadingInt(data.substr(i, 2)));
    }
    return LinearBarcodeTag::commandFor(packed);
}

const char* CodebarCode11::getBytes() {
    LOG_INFO("Codebar code11: Coderregando os bytes � enviar.");
    LOG_DEBUG(kCode11Returning);
    return answerNothing();
}

const char* CodebarCode11::getBytes2() {
    LOG_DEBUG(kCode11Returning);
    return answerNothing();
}

const char* CodebarS2of5::getBytes() {
    trace(__func__, {"Codebar S2of5: Iniciando", said::kCleared, said::kReturning});
    return answerNothing();
}

const char* CodebarS2of5::getBytes2() {
    LOG_DEBUG(' ' << said::kReturningNothing);
    return answerNothing();
}

const char* CodebarMsi::getBytes() {
    trace(__func__, {"Codebar Msi: Iniciando..", said::kReturning});
    return answerNothing();
}

const char* CodebarMsi::getBytes2() {
    LOG_DEBUG(said::kReturning);
    return answerNothing();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the signature is exported.
bool IsLetter(std::string text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}
