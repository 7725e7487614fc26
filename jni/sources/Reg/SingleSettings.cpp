#include "Reg/SingleSettings.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "TQ880.h"
#include "Utils/EscPos.h"
#include "Utils/Log.h"
#include "Utils/Text.h"

namespace {

constexpr std::size_t kLongestTabList = 19;
constexpr std::size_t kTabCommandLength = 22;

MasterController& master() {
    return *MasterController::getInstance();
}

bool isZeroOrOne(char flag) {
    return flag == '0' || flag == '1';
}

// Always of one length, with zeros after the last column.
std::string tabCommand(std::string_view list) {
    std::string columns;
    while (!list.empty()) {
        const std::string_view number = list.substr(0, list.find_first_of(", "));
        columns += escpos::bytes(leadingInt(number));
        list.remove_prefix(std::min(number.size() + 1, list.size()));
    }
    std::string command = escpos::tabStops(columns);
    command.resize(kTabCommandLength);
    return command;
}

}  // namespace

int RegCodePageAuto::setCodePage(const char* flag) {
    const char value = flag[0];
    if (!isZeroOrOne(value)) return RET_PARAMETRO_INVALIDO;

    // Saving a blank record would wipe every other setting in the file.
    if (!master().hasBeenLoaded()) master().lerArquivoINI();
    settings().codepageAutomatico = value;
    if (!master().salvarArquivoINI()) return RET_FALHA;
    LOG_INFO("RegCodePageAuto.setCodePage: " << value);

    if (value == '0' && PrinterController::getInstance()->sendAll(escpos::codePage(0))) {
        LOG_INFO("RegCodePageAuto.setCodePage: Sucesso ao setar o codepage. retorno = " << value);
        return RET_SUCESSO;
    }
    LOG_ERROR("RegCodePageAuto.setCodePage: Erro ao setar o codepage. retorno = " << value);
    return RET_ERRO_COMUNICACAO;
}

int RegEnterFinal::regEnter(const char* flag) {
    if (!isZeroOrOne(flag[0]) || flag[1] != '\0') return RET_PARAMETRO_INVALIDO;

    if (!master().lerArquivoINI()) return 0;
    settings().enterAutomatico = flag[0];
    return master().salvarArquivoINI() ? RET_SUCESSO : RET_FALHA;
}

int RegLinhasGuilhotina::linhasGuilhotina(const char* lines) {
    if (!isCutterLineCount(lines)) return RET_PARAMETRO_INVALIDO;

    master().lerArquivoINI();
    LOG_INFO("Inicio: linhasGuilhotina param: char* quantidade de linhas para pular");
    if (settings().qtdLinhasGuilhotina.text() == lines) return RET_SUCESSO;

    settings().qtdLinhasGuilhotina = lines;
    if (!master().salvarArquivoINI()) {
        LOG_INFO("Erro de atualiza��o da chave: LINHAS GUILHOTINA.");
        LOG_INFO("retorno 0");
        return 0;
    }
    LOG_INFO("CONVERSOR.ini atualizado com sucesso!\n");
    LOG_INFO("retorno 1");
    return RET_SUCESSO;
}

int RegModoGaveta::atualizarCampo(const char* flag) {
    if (!isZeroOrOne(flag[0])) return RET_PARAMETRO_INVALIDO;

    master().lerArquivoINI();
    settings().modoGaveta = flag[0];
    if (master().salvarArquivoINI()) return RET_SUCESSO;
    LOG_ERROR("RegModoGaveta: N�o foi poss�vel atualizar o campo!");
    return RET_FALHA;
}

int RegTabulacao::salvar(const char* list) {
    const std::string_view text = list;
    // A line end would add a line of its own to the file.
    if (text.size() > kLongestTabList || leadingInt(text) <= 0 || !isOneLine(text))
        return RET_PARAMETRO_INVALIDO;

    master().lerArquivoINI();
    settings().listaTabulacao = list;
    const bool saved = master().salvarArquivoINI();
    if (!PrinterController::getInstance()->sendAll(tabCommand(list))) return RET_ERRO_COMUNICACAO;
    return saved ? RET_SUCESSO : RET_FALHA;
}
