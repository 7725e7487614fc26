#include "Tags/Comandos/DeviceTags.h"

#include "Tags/Messages.h"
#include "Utils/DateStamps.h"
#include "Utils/Text.h"

const char* Tag_gui::getBytes() {
    if (ptAux == nullptr) return refuse(kNoData, "Tag_gui->getBytes(): N�o h� dados em SetBytes.");
    parametro = findParameter(1);
    if (!parametro || !(parametro->empty() || equalsIgnoringCase(*parametro, "T"))) {
        return refuse(
            kInvalidParameter,
            "Tag_gui->getBytes(): Par�metro inv�lido. Formas de uso: <gui></gui> para corte parcial "
            "ou <gui>T</gui> para corte total.");
    }
    return answer(escpos::cut(), parametro->size());
}

const char* ClockTag::answerStamp(const char* format, const char* formatted, std::string_view failed) {
    trace("getBytes", {said::kStarting, "Struct e vetor OK."});
    const std::string stamp = tavro::tq880::formatLocalNow(format);
    if (stamp.empty()) return refuse(kNoData, failed);
    trace("getBytes", {formatted, said::kReturning});
    return answer(stamp + '\0');
}

const char* DataAtual::getBytes() {
    return answerStamp("%d/%m/%y", "Bytes Ok.", "Não foi possivel verificar a data no sistema."_latin1);
}

const char* HAtual::getBytes() {
    return answerStamp("%H:%M:%S", "Bytes OK.", "N�o foi possivel verificar a hora no sistema.");
}
