#include "Tags/Cabecalho/Cabecalho.h"

#include <cstring>
#include <new>

#include "Imagem/ImageFiles.h"
#include "Printers/CurrentModel.h"
#include "RQ/MasterController.h"
#include "Utils/EscPos.h"
#include "Utils/Text.h"

using escpos::PrintMode;

namespace {

constexpr const char* kFunction = "getBytes";
constexpr std::string_view kLogoOpening = "<logo>";
constexpr std::string_view kLogoClosing = "</logo>";
constexpr std::string_view kSpacingOpening = "<cespl>";
constexpr std::string_view kSpacingClosing = "</cespl>";

// How a model lays out a page.
struct PageTraits {
    int codePage;
    int unitsPerLine;
    int unitsPerLogoRow;
    int bandStep;  // in rows of the logo
    bool feedsAfterBand;
};

PageTraits pageTraits() {
    switch (currentPrinterType()) {
        case TIPO_TQ_880:
            return {16, 24, 2, 24, false};
        case TIPO_TQ_440:
            return {25, 1, 1, 24, false};
        case TIPO_KMV:
            return {8, 24, 1, 24, true};
        case TIPO_VOREL_P27:
            return {16, 24, 2, 18, false};
        default:
            return {7, 12, 1, 24, true};
    }
}

std::string takeHeaderText() {
    std::string_view text = settings().textoCabecalho.text();
    if (Cabecalho::ImpXml) {
        LOG_FOR(kFunction, LOG_LEVEL_INFO, "Cabecalho->getBytes(): IMPRIMIR DANFE NFC-e!");
        text = boundedText(Cabecalho::cabecalho_xml, sizeof Cabecalho::cabecalho_xml);
        Cabecalho::ImpXml = false;
    } else {
        LOG_FOR(kFunction, LOG_LEVEL_INFO, "Cabecalho->getBytes(): IMPRIMIR CABECALHO DO CONVERSOR.ini !");
    }
    LOG_FOR(kFunction, LOG_LEVEL_INFO, "Cabecalho->getBytes(): Chave cabecalho recebida com sucesso.");
    return std::string(text.substr(0, Cabecalho::kMaxLength));
}

void clearHandedOverText() {
    std::memset(Cabecalho::cabecalho_xml, 0, sizeof Cabecalho::cabecalho_xml);
}

std::string logoCommands(const Dots& logo) {
    const PageTraits page = pageTraits();
    std::string commands = escpos::initialize() + escpos::pageMode() + escpos::codePage(page.codePage);
    for (int y = 0; y < logo.height(); y += page.bandStep) {
        commands +=
            escpos::pageMode() + escpos::printArea(0, y * page.unitsPerLogoRow, logo.width(), logo.height());
        // A band's dots start at a multiple of 8 rows, also where the step is not one.
        commands += logo.band(y / 8 * 8);
        if (page.feedsAfterBand) commands += escpos::LF;
    }
    return commands;
}

std::string textArea(int logoWidth, bool hasLogo) {
    constexpr int kGap = 13, kTop = 9, kWidth = 512;
    const PageTraits page = pageTraits();
    const int height = (leadingInt(settings().alturaCabecalho.text()) + 1) * page.unitsPerLine;
    return escpos::printArea(logoWidth + kGap, kTop, kWidth,
                             hasLogo ? height * page.unitsPerLogoRow : height);
}

std::string pageEnd() {
    const std::string end = escpos::FF + escpos::initialize();
    return settings().codepageAutomatico == '1' ? end + escpos::codePage(pageTraits().codePage) : end;
}

}  // namespace

Cabecalho::Cabecalho() : ProtocolTagGeneric("<cabecalho>", "</cabecalho>") {
    clearHandedOverText();
    ImpXml = false;
}

const char* Cabecalho::getBytes() {
    bufferComandos.clear();
    aposTag = behindOpening();
    if (aposTag == nullptr) return refuse(kNoData, "Tag cespl: Não há dados em SetBytes.");
    const auto ignored = markup::textUpTo(aposTag, tagFechamento);
    if (!ignored) return refuse(kInvalidParameter, "Tag cespl: Parâmetro inválido. sem tag de fechamento.");

    cabecalhoAtual = takeHeaderText();
    if (startsWith(cabecalhoAtual, "NULL")) {
        LOG_INFO("Tag_Cabecalho::getBytes(): Nao há cabecalho no conversor.ini");
        return answer(escpos::bytes(0, 0, 0, 0), ignored->size());
    }

    inicioTexto = cabecalhoAtual.c_str();
    const bool hasLogo = contains(cabecalhoAtual, kLogoOpening);
    int logoWidth = 1;
    if (hasLogo) {
        if (const char* error = addLogo(logoWidth)) return error;
    }
    LOG_DEBUG("Cabecalho: Definindo a área para o texto.");
    bufferComandos += textArea(logoWidth, hasLogo);
    if (const char* error = addText()) return error;
    bufferComandos += pageEnd();
    return answerBlock(ignored->size());
}

const char* Cabecalho::getBytes2() {
    LOG_DEBUG(" Cabecalho::getBytes2() - retornando tamanho = 0 e bytes = 0 . tag de fechamento ok.");
    return answerNothing();
}

const char* Cabecalho::addLogo(int& width) {
    constexpr std::size_t kMaxPathLength = 300;
    inicioTexto += cabecalhoAtual.find(kLogoOpening) + kLogoOpening.size();
    trace(kFunction, {"Cabecalho: Alterando a posicao do ponteiro para o inicio do texto após a tag."});

    const auto writtenPath = markup::textUpTo(inicioTexto, kLogoClosing);
    if (!writtenPath) {
        return refuse(kInvalidParameter, "Cabecalho: Não encontrada a tag de fechamento </logo>.");
    }
    if (writtenPath->size() > kMaxPathLength) {
        return refuse(kInvalidParameter,
                      "Cabecalho: Caminho da imagem muito extenso. Limite = 300 caracteres - Reduzir = " +
                          std::to_string(writtenPath->size() - kMaxPathLength) + " caracteres.");
    }
    const std::string path = markup::unquote(*writtenPath, quoting);
    inicioTexto += path.size() + kLogoClosing.size();

    if (!imagemLogo.checkExtensionFile(path.c_str())) {
        return refuse(kInvalidParameter, "Cabecalho: Formato de arquivo inválido.");
    }
    if (!imagemLogo.checkPathFile(path.c_str())) {
        return refuse(kInvalidParameter, "Cabecalho: Caminho da imagem invalido.");
    }
    BMP bitmap;
    if (!bitmap.ReadFromFile(path.c_str())) return refuse(kNoData, "Cabecalho: Falha ao carregar a imagem.");
    const std::optional<Dots> dots = dotsInMode(bitmap, kModeDithered);
    if (!dots) return refuse(kNoData, kNoDotsMessage);

    width = dots->width();
    trace(kFunction, {"Cabecalho: Copia da matriz para o vector dots efetuada com sucesso."});
    bufferComandos += logoCommands(*dots);
    return nullptr;
}

const char* Cabecalho::addText() {
    const std::string_view text = inicioTexto;
    for (std::size_t position = 0; position < text.size();) {
        if (text[position] == '<') {
            const int consumed = getCommand(text.data() + position);
            if (consumed < 1) return refuse(kNoData, "Cabecalho: Erro nas tags do texto do cabecalho !");
            position += consumed;
        } else if (startsWith(text.substr(position), "\\n")) {
            bufferComandos += escpos::LF;
            position += 2;
        } else {
            bufferComandos += markup::unquote(text[position++], quoting);
        }
    }
    return nullptr;
}

int Cabecalho::getCommand(const char* position) {
    const auto condensed = currentPrinterType() == TIPO_KMV ? escpos::condensedKmv : escpos::condensed;
    const std::string normal = escpos::printMode(PrintMode::Normal);
    const std::string wide = escpos::printMode(PrintMode::DoubleWidth);
    const std::pair<std::string_view, std::string> styles[] = {
        {"<b>", escpos::emphasis(true)},
        {"</b>", escpos::emphasis(false)},
        {"<s>", escpos::underline(true)},
        {"</s>", escpos::underline(false)},
        {"<c>", condensed(true)},
        {"</c>", condensed(false)},
        {"<xl>", wide},
        {"</xl>", normal},
        {"<e>", wide},
        {"</e>", normal},
        {"<l></l>", "\n"},
        {"<n></n>", normal},
        {"<da>", escpos::printMode(PrintMode::DoubleHeight)},
        {"</da>", normal},
    };
    for (const auto& [text, command] : styles) {
        if (!markup::isAt(position, text)) continue;
        LOG_INFO("Cabecalho: Tag " << text << " detectada.");
        bufferComandos += command;
        return static_cast<int>(text.size());
    }
    if (markup::isAt(position, kSpacingOpening)) return addLineSpacing(position + kSpacingOpening.size());
    bufferComandos += '<';
    return 1;
}

int Cabecalho::addLineSpacing(const char* parameter) {
    constexpr std::size_t kMaxDigits = 3;
    constexpr int kDivisor = 144;
    const std::string_view number = markup::textUpTo(parameter, kSpacingClosing).value_or(parameter);
    if (number.size() > kMaxDigits) {
        LOG_FOR("getCommand", LOG_LEVEL_ERROR,
                "Cabecalho: Parâmetro inválido na tag <cespl></cespl>, valor muito grande .");
        return 0;
    }
    bufferComandos += escpos::lineSpacing(leadingInt(number) / kDivisor);
    return static_cast<int>(kSpacingOpening.size() + number.size() + kSpacingClosing.size());
}

const char* Cabecalho::answerBlock(std::size_t swallowed) {
    if (bufferComandos.size() > kBufferSize) {
        LOG_FOR(kFunction, LOG_LEVEL_INFO, "Cabecalho: Realocacao de memória necessária");
        try {
            if (mybytes.capacity() < bufferComandos.size()) mybytes.reserve(bufferComandos.size());
        } catch (const std::bad_alloc&) {
            return refuse(kNoData, "Cabecalho: Não foi possível realocar memória para mybytes.");
        }
        LOG_FOR(kFunction, LOG_LEVEL_INFO, "Cabecalho: Realocacao de memória efetuada com sucesso");
    }
    clearHandedOverText();
    LOG_FOR(kFunction, LOG_LEVEL_INFO, "Cabecalho: Retornando mybytes");
    return answer(bufferComandos, swallowed);
}
