#include "Protocol/PrinterChecks.h"

#include <algorithm>

#include "Ini/IniStore.h"
#include "Platform/System.h"
#include "Printers/Type_Printer.h"
#include "RQ/MasterController.h"
#include "Status/ConsultaStatus.h"
#include "TQ880.h"
#include "Utils/Log.h"
#include "Utils/Text.h"
#include "Utils/Utils.h"

namespace {

constexpr int kShortestTimeout = 100;

}  // namespace

void Sleep_(int microseconds) {
    platform::sleep(std::chrono::microseconds(std::max(microseconds, 0)));
}

int GetTimeout() {
    constexpr std::size_t kMaxDigits = 8;
    const std::string_view text = settings().timeout.text();
    // The field cuts a longer text to its width, so only the loaded file can tell that it was longer.
    const bool wasCut = text.size() == kMaxDigits && storedValue("TQ880", "TIMEOUT").size() > kMaxDigits;
    if (text.empty() || wasCut || !allDigits(text)) return RET_FALHA;
    return std::max(leadingInt(text), kShortestTimeout);
}

int StatusPrinter() {
    const bool overTcp = settings().metodoDeComunicacao.text() == kLinkEthernet;
    ConsultaStatus status;
    char digit[TQ880_STATUS_SIZE];
    for (const int index : {kStatusFailure, kStatusPaperEnd, kStatusCoverOpen}) {
        bool answered = status.ConsultaParam(digit, index) == RET_SUCESSO;
        if (!answered && index == kStatusCoverOpen && !overTcp) {
            answered = status.ConsultaParam(digit, index) == RET_SUCESSO;
        }
        if (!answered) LOG_ERROR("ImprimeTexto: Não foi possível enviar o texto para a impressão.");
        if (!answered || digit[0] == '1') return RET_FALHA;
    }
    return RET_SUCESSO;
}

void VerificaPrinter(int timeout) {
    constexpr int kLongTimeout = 15000;
    constexpr unsigned kShortPause = 10, kMediumPause = 50, kLongPause = 100;
    Type_Printer* model = Type_Printer::GetInstance();
    if (model == nullptr || (model->getType() != TIPO_KMV && model->getType() != TIPO_TQ_440)) return;

    if (timeout < kShortestTimeout) {
        Utils::sleep(kShortPause);
    } else {
        Utils::sleep(timeout > kShortestTimeout && timeout <= kLongTimeout ? kMediumPause : kLongPause);
    }
}
