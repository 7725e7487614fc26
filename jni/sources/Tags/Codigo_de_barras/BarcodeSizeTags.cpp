#include "Tags/Codigo_de_barras/BarcodeSizeTags.h"

#include "Utils/Text.h"

const char* BarcodeSizeTag::getBytes() {
    constexpr std::size_t kMaxLength = 3;
    LOG_DEBUG(logName_ << ": Iniciando");
    if (ptAux == nullptr) return refuse(kNoData, "N�o h� dados em SetBytesCb.");

    const auto content = findContent(kMaxLength);
    const int dots = numberIn(content);
    if (!isByteValue(dots)) return refuse(kInvalidParameter, "Parametro Inv�lido");
    if (!content) {
        const bool textEnded = boundedText(conteudo, kMaxLength + 1).size() <= kMaxLength;
        return refuse(kInvalidParameter, textEnded ? "Par�metro inv�lido" : "N�mero muito extenso");
    }

    LOG_DEBUG(logName_ << ": Retornando bytes");
    return answer(command_(dots), tamConteudo);
}
