#include "Tags/Formatacao/LineTags.h"

#include "Imagem/ImagemPB.h"
#include "Printers/CurrentModel.h"
#include "Tags/Messages.h"
#include "Utils/EscPos.h"

using escpos::Alignment;

namespace {

std::size_t fillColumns(int printerType) {
    switch (printerType) {
        case TIPO_TQ_880:
            return 42;
        case TIPO_KMV:
            return 44;
        case TIPO_TQ_440:
        case TIPO_VOREL_P27:
            return 48;
        default:
            return 0;
    }
}

std::string dottedRule(int printerType) {
    constexpr unsigned kNarrowDots = 511, kWideDots = 572, kRows = 2;
    ImagemPB image;
    switch (printerType) {
        case TIPO_TQ_880:
        case TIPO_KMV:
            return image.DrawHorizontalLine(0, kNarrowDots, kRows);
        case TIPO_TQ_440:
        case TIPO_SEM_CLASSE:
        case TIPO_VOREL_P27:
            return image.DrawHorizontalLine(0, kWideDots, kRows) + image.DrawHorizontalLine(0, 0, kRows);
        default:
            return {};
    }
}

}  // namespace

const char* Centralizar::getBytes() {
    trace(__func__, {said::kClearedInAscii, said::kLoadingInAscii, said::kReturning});
    return answer(onFreshLine(escpos::align(Alignment::Centre)));
}

const char* Centralizar::getBytes2() {
    trace(__func__, {said::kAllocated, said::kCleared, said::kReturning});
    return answer(escpos::LF + escpos::align(Alignment::Left));
}

const char* AlinharDireita::getBytes() {
    trace(__func__, {said::kCleared, said::kLoading, said::kReturning});
    return answer(onFreshLine(escpos::align(Alignment::Right)));
}

const char* AlinharDireita::getBytes2() {
    trace(__func__, {said::kCleared, said::kReturning});
    return answer(escpos::align(Alignment::Left) + escpos::LF);
}

const char* Tagtc::getBytes() {
    trace(__func__, {said::kStarting, said::kAllocated, said::kCleared});
    const char* character = behindOpening();
    if (character == nullptr) return refuse(kNoData, "Tag <tc>*</tc>: N�o h� dados em SetBytes.");
    if (*character == '\0' || !markup::isAt(character + 1, tagFechamento)) {
        return refuse(kInvalidParameter, "Tag <tc>*</tc>: Par�metro inv�lido.");
    }

    std::string line(fillColumns(currentPrinterType()), markup::unquote(*character, quoting));
    if (!line.empty()) line.back() = '\0';
    LOG_DEBUG(said::kReturning);
    return answer(ProtocolTagGeneric::onFreshLine(line));
}

const char* Tagtc::getBytes2() {
    LOG_DEBUG(said::kReturningNothing);
    return answerNothing();
}

const char* Tagln::getBytes() {
    trace(__func__, {said::kStarting, said::kAllocated, said::kCleared});
    return answer(dottedRule(currentPrinterType()), tagFechamento.size());
}
