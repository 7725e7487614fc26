#include "Tags/Comandos/SpacingTags.h"

#include <algorithm>

#include "Tags/Messages.h"
#include "Utils/EscPos.h"
#include "Utils/Text.h"

namespace {

constexpr std::size_t kMaxParameterLength = 255;

constexpr const char* kSnTooLong = "Tag_sn: Digite um valor menor.";
constexpr const char* kSnReturning = "Tag_sn: Retornando mybytes";

std::optional<std::string> runOf(char c, int count) {
    const std::size_t length = std::max(count, 0);
    if (length > ProtocolGeneric::kBufferSize) return std::nullopt;
    return std::string(length, c);
}

CountTag::Messages snMessages() {
    static const std::string noData = "Tag_sn: Não há dados em SetBytes."_latin1;
    static const std::string zero = "Tag_sn: Parâmetro inválido"_latin1;
    return {"Tag_sn: Iniciando getBytes()", noData.c_str(), zero.c_str(), kSnTooLong, kSnReturning};
}

}  // namespace

const char* CountTag::getBytes() {
    if (messages_.starting != nullptr) LOG_INFO(messages_.starting);
    if (ptAux == nullptr) return refuse(kNoData, messages_.noData);

    const auto parameter = findParameter(kMaxParameterLength);
    const int count = numberIn(parameter);
    if (count == 0) return refuse(kInvalidParameter, messages_.zero, LOG_LEVEL_DEBUG);
    const auto bytes = bytesFor(count);
    if (!parameter || !bytes) return refuse(kInvalidParameter, messages_.tooLong);

    if (messages_.returning != nullptr) LOG_INFO(messages_.returning);
    return answer(*bytes, parameter->size());
}

Tag_sp::Tag_sp()
    : CountTag("<sp>", "</sp>",
               {nullptr, "Tag_sp: N�o h� dados em SetBytes.", "Tag_sp: Par�metro inv�lido.",
                "Tag_sp: Digite um valor menor ou menos numeros.", nullptr}) {}

std::optional<std::string> Tag_sp::bytesFor(int count) const {
    return runOf(' ', count);
}

const char* Tag_sp::getBytes2() {
    return answer(escpos::bytes(0));
}

TagSN::TagSN() : CountTag("<sn>", "</sn>", snMessages()) {}

std::optional<std::string> TagSN::bytesFor(int count) const {
    return runOf('\x1E', count);
}

Tag_slm::Tag_slm()
    : CountTag("<slm>", "</slm>",
               {"Tag_slm: Iniciando getBytes()", "Tag_slm: N�o h� dados em SetBytes.",
                "Tag_slm: Par�metro inv�lido.", "Tag_slm: Digite um valor menor.", kSnReturning}) {}

std::optional<std::string> Tag_slm::bytesFor(int count) const {
    return escpos::feedDots(count);
}

const char* EnterCustom::getBytes() {
    constexpr std::size_t kMaxLength = 9;
    trace(__func__, {said::kStarting, said::kAllocated, said::kCleared});
    if (ptAux == nullptr) return refuse(kNoData, "N�o h� dados em SetBytes");

    const auto parameter = findContent(kMaxLength);
    if (!parameter) return refuse(kInvalidParameter, "Tag_sl: Digite um valor menor ou menos numeros.");
    const int lines = leadingInt(*parameter);
    if (!isByteValue(lines)) return refuse(kInvalidParameter, "Tag_sl: Par�metro inv�lido.");

    LOG_DEBUG(said::kReturning);
    return answer(escpos::feedLines(lines), tamConteudo);
}

const char* Tag_cespl::getBytes() {
    if (ptAux == nullptr) return refuse(kNoData, "Tag cespl: N�o h� dados em SetBytes.");

    const auto parameter = findFarParameter();
    if (!parameter) return refuse(kInvalidParameter, "Tag cespl: Par�metro inv�lido. sem tag de fechamento.");
    const int dots = leadingInt(*parameter);
    if (!isByteValue(dots)) {
        return refuse(kInvalidParameter,
                      "Tag cespl: Valor do Par�metro inv�lido. O valor deve estar entre 1 e 255");
    }

    LOG_DEBUG(said::kReturning);
    return answer(escpos::lineSpacing(dots), std::to_string(dots).size());
}

std::optional<std::string_view> Tag_cespl::findFarParameter() {
    conteudo = behindOpening();
    const char* closing = searched_.data() + searched_.size();
    if (searchedJob_ == jobNumber && conteudo > searched_.data() && conteudo <= closing) {
        return std::string_view(conteudo, closing - conteudo);
    }
    const auto parameter = findParameter();
    searched_ = parameter.value_or(std::string_view());
    searchedJob_ = jobNumber;
    return parameter;
}

const char* Tag_mg::getBytes() {
    constexpr int kDotsPerColumn = 12, kLineDots = 512;
    if (behindOpening() == nullptr) return refuse(kNoData, "Tag_mg: N�o h� dados em SetBytes.");

    const auto parameter = findParameter(kMaxParameterLength);
    if (!parameter) return refuse(kInvalidParameter, kSnTooLong);
    int columns[2] = {};
    if (!validaConteudo(*parameter, columns)) {
        return refuse(kInvalidParameter, "Parametro inv�lido.", LOG_LEVEL_DEBUG);
    }

    const int left = kDotsPerColumn * columns[0];
    const int right = kDotsPerColumn * columns[1];
    const std::string margins = escpos::leftMargin(left) + escpos::printWidth(kLineDots - left - right);
    return answer(ProtocolTagGeneric::onFreshLine(margins), parameter->size());
}

bool Tag_mg::validaConteudo(std::string_view parameter, int* values) {
    constexpr std::size_t kMaxPieceLength = 4;
    constexpr int kValues = 2;
    int stored = 0;
    int value = 0;
    for (std::size_t start = 0; start <= parameter.size();) {
        const std::string_view piece = parameter.substr(start, parameter.find_first_of(";|", start) - start);
        value = leadingInt(piece);
        if (piece.size() > kMaxPieceLength || (value != 0 && stored == kValues)) return false;
        if (value != 0) values[stored++] = value;
        start += piece.size() + 1;
    }
    return stored == kValues && value != 0;
}
