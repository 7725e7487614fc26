/*
 * Runs the three jobs of the slip station: printing a cheque, printing text on a document and
 * reading a magnetic line. They share one printer object and wait for paper before sending
 * anything. A cheque goes from checked texts to a layout and a data record, which the renderer
 * then draws and prints.
 */
#include "Cheque/Cheque.h"

#include <cstring>

#include "Cheque/ChequeData.h"
#include "Cheque/ChequeRenderer.h"
#include "Protocol/ImprimeTexto.h"
#include "RQ/PrinterController.h"
#include "TQ880.h"
#include "Utils/EscPos.h"
#include "Utils/Log.h"
#include "Utils/Utils.h"

namespace {

constexpr int kTopToBottom = 3;                   // a print direction
constexpr unsigned long kCmc7ReadingTime = 3200;  // x 10 ms
constexpr int kLongestCmc7Reply = 49;

PrinterController& printer() {
    return *PrinterController::getInstance();
}

}  // namespace

int Cheque::Imprime_Cheque(const char* leiaute, const char* valor, const char* favorecido, const char* cidade,
                           const char* data, const char* rodape) {
    LOG_INFO("Imprime Cheque: Iniciando a impress�o de cheque!");
    // These texts become std::string objects, so none of the pointers may be null. The layout must
    // pass here before it is parsed below.
    if (Check_AllParameters(leiaute, valor, favorecido, cidade, rodape) != RET_SUCESSO)
        return RET_ERRO_GENERICO;
    if (!Verifica_Papel()) return RET_PARAMETRO_INVALIDO;

    LEIAUTE layout;
    ProgramarLeiauteCheque(leiaute, &layout);
    CHEQUE cheque;
    if (!Validar_Data(data, &cheque)) return RET_ERRO_GENERICO;
    LOG_INFO("Imprime Cheque: Todos os parametros est�o corretos.Iniciando a impress�o de cheque.");

    cheque.valor = valor;
    cheque.moedaSingular = "REAL";
    cheque.moedaPlural = "REAIS";
    cheque.favorecido = favorecido;
    cheque.cidade = cidade;
    cheque.rodape = rodape;
    return ImprimirCheque(cheque, layout, false) ? RET_SUCESSO : RET_ERRO_COMUNICACAO;
}

int Cheque::Auntentica_Doc(const char* texto) {
    if (!Verifica_Papel()) return RET_PARAMETRO_INVALIDO;

    // The '\0' is appended as one more byte of the command; it does not end the string.
    const std::string takeSlip =
        escpos::printOn(escpos::kSlipPaper) + escpos::printDirection(kTopToBottom) + '\0';
    // The form feed comes before the change of paper, so that it acts on the slip and not on the
    // roll.
    const std::string backToRoll = escpos::FF + escpos::printOn(escpos::kRollPaper);
    if (!printer().sendAll(takeSlip)) return RET_ERRO_COMUNICACAO;
    ImprimeTexto engine;
    if (engine.tratarTexto(texto, static_cast<int>(std::strlen(texto))) != RET_SUCESSO)
        return RET_ERRO_COMUNICACAO;
    return printer().sendAll(backToRoll) ? RET_SUCESSO : RET_ERRO_COMUNICACAO;
}

int Cheque::Ler_CMC7(char* out) {
    LOG_INFO("Cheque::Ler_CMC7::Iniciando a fun��o de leitura CMC7.");
    if (!Verifica_Papel()) return RET_PARAMETRO_INVALIDO;

    LOG_INFO("Cheque::Ler_CMC7::Enviando comando de leitura CMC7.");
    // The return to the roll and its settings travel with the reading command, so they are sent
    // even when the reading later fails.
    if (!printer().sendAll(escpos::readCmc7() + escpos::printOn(escpos::kRollPaper) +
                           escpos::settingsFor(escpos::kRollPaper))) {
        LOG_ERROR("Cheque::Ler_CMC7::Erro ao enviar comando de leitura.");
        return RET_ERRO_COMUNICACAO;
    }
    Utils::sleep(kCmc7ReadingTime);

    LOG_INFO("Cheque::Ler_CMC7::Lendo os dados CMC7.");
    // At most 49 bytes are taken, which leaves the fiftieth for the terminator.
    const int count = printer().receive(out, kLongestCmc7Reply);
    if (count <= 0) {
        LOG_ERROR("Cheque::Ler_CMC7::Erro na fun��o de leitura.");
        return RET_ERRO_COMUNICACAO;
    }
    out[count] = '\0';

    // The reply is a status byte, 0 for a good reading, and then the line.
    if (out[0] != 0) {
        LOG_ERROR("Cheque::Ler_CMC7::Erro na leitura CMC7.");
        return RET_ERRO_GENERICO;
    }
    // Dropping the status byte leaves count - 1 characters, so moving `count` bytes brings the
    // terminator along. A reply of the status alone gives an empty line.
    std::memmove(out, out + 1, count);
    return RET_SUCESSO;
}
