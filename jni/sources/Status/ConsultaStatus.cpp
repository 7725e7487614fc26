#include "Status/ConsultaStatus.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>

#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "TQ880.h"
#include "Utils/EscPos.h"
#include "Utils/Log.h"
#include "Utils/OutputBuffer.h"
#include "Utils/Utils.h"

namespace {

struct Condition {
    int request;  // n of DLE EOT n
    char bit;
    const char* textWhenSet;
    const char* textWhenClear;
    bool digitIsInverse;
};

// In the order of StatusIndex.
constexpr Condition kConditions[] = {
    {2, 6, "Impressora em falha", "Impressora operacional", false},
    {1, 3, "Impressora Off-line", "Impressora On-line", true},
    {4, 6, "Fim de papel", "Papel Ok", false},
    {3, 3, "Guilhotina nao detectada", "Guilhotina detectada", true},
    {2, 2, "Tampa termica aberta", "Tampa termica fechada", false},
    {4, 3, "Papel acabando", "Papel Ok", true},
    {1, 2, "Gaveta fechada", "Gaveta aberta", true},
    {5, 5, "Sem cheque", "Com cheque", false},
};

constexpr unsigned long kShortWait = 5;
constexpr unsigned long kLongWait = 20;

bool isValidIndex(int indice) {
    return indice >= 1 && indice <= static_cast<int>(std::size(kConditions));
}

const Condition& conditionOf(int indice) {
    return kConditions[indice - 1];
}

std::string GetStatusCommand(int indice) {
    return escpos::requestStatus(conditionOf(indice).request);
}

std::string GetStatusText(int indice, int bit, int tipoRetorno) {
    const Condition& condition = conditionOf(indice);
    if (tipoRetorno == kAnswerText) return bit != 0 ? condition.textWhenSet : condition.textWhenClear;
    return (bit != 0) != condition.digitIsInverse ? "1" : "0";
}

// Tries `step` twice, and logs for `function` each time that it fails.
template <typename Step>
bool withOneRetry(const char* function, const std::string& firstFailure, const char* secondFailure,
                  Step step) {
    if (step()) return true;
    LOG_FOR(function, LOG_LEVEL_ERROR, firstFailure);
    if (step()) return true;
    LOG_FOR(function, LOG_LEVEL_ERROR, secondFailure);
    return false;
}

// One request and its reply; false when nothing could be sent or read.
bool askSerialNumber(PrinterController& printer, char* buffer) {
    constexpr const char* kFunction = "Consulta_NSerie";
    const auto sendRequest = [&] {
        return printer.sendAll(escpos::initialize() + escpos::requestId(escpos::kSerialNumber));
    };
    const auto readReply = [&] {
        const int count = printer.receive(buffer, TQ880_SERIAL_NUMBER_SIZE);
        LOG_FOR(kFunction, LOG_LEVEL_INFO, "size bytes read= " << count);
        return count > 0;
    };

    std::fill_n(buffer, TQ880_SERIAL_NUMBER_SIZE, '\0');
    if (!withOneRetry(kFunction, "ConsultaStatus::Consulta_NSerie:: Erro de comunicacao.Tentativa 2.",
                      "ConsultaStatus::Consulta_NSerie:: Erro de comunicacao.Retornando erro de comunicacao.",
                      sendRequest)) {
        return false;
    }
    Utils::sleep(kLongWait);
    return withOneRetry(kFunction,
                        "ConsultaStatus::Consulta_NSerie:: Erro de comunicacao na leitura.Tentativa 2.",
                        "ConsultaStatus::Consulta_NSerie:: Erro de comunica??o na leitura.", readReply);
}

}  // namespace

int ConsultaStatus::StatusPrinterIndice(int indice) {
    if (!isValidIndex(indice)) return RET_FALHA;

    PrinterController& printer = *PrinterController::getInstance();
    char reply[10] = {};
    const auto readReply = [&] { return printer.receive(reply, sizeof reply) > 0; };

    // A line may still hold the reply to an earlier request; over TCP each query has a new connection.
    if (!contains(settings().metodoDeComunicacao.text(), kLinkEthernet)) {
        readReply();
        Utils::sleep(kLongWait);
    }
    if (!withOneRetry(
            __func__,
            "StatusPrinterIndice:: Erro de comunicacao.Tentativa 2...indice=" + std::to_string(indice),
            "StatusPrinterIndice:: Erro de comunicacao.Retornando erro de comunicacao.",
            [&] { return printer.sendAll(GetStatusCommand(indice)); })) {
        return RET_FALHA;
    }
    Utils::sleep(kShortWait);
    if (!withOneRetry(__func__, "StatusPrinterIndice:: Erro de comunicaçao na leitura.Tentativa 2.",
                      "StatusPrinterIndice:: Erro de comunicacao na leitura.", readReply)) {
        return RET_FALHA;
    }
    return comparebit(reply[0], conditionOf(indice).bit) ? 1 : 0;
}

int ConsultaStatus::ConsultaStatusImpressora(int indice, int tipoRetorno, char* pszRetorno) {
    std::fill_n(pszRetorno, TQ880_STATUS_SIZE, '\0');
    if (tipoRetorno < 0 || !isFlagValid(static_cast<char>(tipoRetorno))) {
        LOG_ERROR("ConsultaStatusImpressora: Tipo de retorno informado esta incorreto.");
        return RET_PARAMETRO_INVALIDO;
    }
    const int bit = StatusPrinterIndice(indice);
    if (bit == RET_FALHA) return RET_ERRO_COMUNICACAO;
    copyToCaller(GetStatusText(indice, bit, tipoRetorno), pszRetorno);
    return RET_SUCESSO;
}

int ConsultaStatus::ConsultaParam(char* pszRetorno, int indice) {
    return ConsultaStatusImpressora(indice, kAnswerDigit, pszRetorno);
}

int ConsultaStatus::Java_ConsultaStatus(int indice, char* comandoStatus) {
    LOG_INFO("ConsultaStatusImpressora: Iniciando consulta de status.");
    if (!isValidIndex(indice)) {
        LOG_ERROR("ConsultaStatusImpressora: Indice informado esta incorreto.");
        return RET_PARAMETRO_INVALIDO;
    }
    LOG_INFO("ConsultaStatusImpressora: Verificou o indice = " << indice);
    return GetCommand(indice, comandoStatus);
}

int ConsultaStatus::GetCommand(int indice, char* comandoStatus) {
    if (!isValidIndex(indice)) return RET_PARAMETRO_INVALIDO;
    return copyToCaller(GetStatusCommand(indice), comandoStatus);
}

int ConsultaStatus::Verificar_Bit(int indice, int tipoRetorno, const char* reply, char* pszRetorno) {
    if (!isValidIndex(indice)) return RET_PARAMETRO_INVALIDO;
    const int bit = comparebit(reply[0], conditionOf(indice).bit) ? 1 : 0;
    return copyToCaller(GetStatusText(indice, bit, tipoRetorno), pszRetorno);
}

int ConsultaStatus::Consulta_NSerie(char* buffer) {
    constexpr int kAttempts = 4;
    constexpr std::size_t kDigits = 10;

    LOG_INFO("ConsultaStatusImpressora: Buscando Numero de serie na Impressora.");
    PrinterController& printer = *PrinterController::getInstance();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!askSerialNumber(printer, buffer)) return RET_ERRO_COMUNICACAO;
        if (!allDigits({buffer + 1, kDigits})) continue;

        char rest[TQ880_SERIAL_NUMBER_SIZE];
        printer.receive(rest, sizeof rest);
        Utils::sleep(kShortWait);
        printer.sendAll(escpos::initialize());
        Utils::sleep(kShortWait);
        LOG_INFO("ConsultaStatus::Consulta_NSerie:: N?Serie retornado com sucesso.= " << boundedText(
                     buffer, TQ880_SERIAL_NUMBER_SIZE));
        return RET_SUCESSO;
    }
    LOG_INFO("ConsultaStatus::Consulta_NSerie:: Falha ao pegar numero de serie= " << boundedText(
                 buffer, TQ880_SERIAL_NUMBER_SIZE));
    return RET_FALHA;
}

bool ConsultaStatus::comparebit(char byte, char n) {
    const auto position = static_cast<unsigned char>(n);
    return position < CHAR_BIT && ((static_cast<unsigned char>(byte) >> position) & 1) != 0;
}

void SleepTime(int n) {
    Utils::sleep(static_cast<unsigned long>(std::max(n, 0)));
}
