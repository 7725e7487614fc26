#include "Reg/Register.h"

#include <exception>
#include <string>
#include <string_view>

#include "RQ/MasterController.h"
#include "TQ880.h"
#include "Utils/EscPos.h"
#include "Utils/Log.h"
#include "Utils/OutputBuffer.h"

namespace {

constexpr std::size_t kMaxTabListLength = 30;
constexpr int kMaxTabColumn = 255;

bool acceptsFlag(char flag, const char* function) {
    if (isFlagValid(flag)) return true;
    LOG_FOR(function, LOG_LEVEL_ERROR, "Register::" << function << ": Par�metro inv�lido.");
    return false;
}

int storeFlag(char& field, char flag, const char* function) {
    if (!acceptsFlag(flag, function)) return RET_PARAMETRO_INVALIDO;
    // An empty field counts as off but is saved as "1", so it cannot stand in for '0'.
    const bool holdsIt = field != '\0' && isFlagValid(field) && isFlagOn(field) == isFlagOn(flag);
    if (!holdsIt) field = flag;
    return RET_SUCESSO;
}

int refuseTabs(const char* detail) {
    LOG_FOR("regTabulacao", LOG_LEVEL_ERROR, "Register::regTabulacao(): Par�metro inv�lido." << detail);
    return RET_PARAMETRO_INVALIDO;
}

}  // namespace

Register::Register() {
    MasterController::getInstance()->lerArquivoINI();
}

Register::~Register() {
    try {
        if (!saved_) save();
    } catch (const std::exception&) {
        // Out of memory: the file stays as it was, which beats ending the application.
    }
}

bool Register::save() {
    saved_ = true;
    return MasterController::getInstance()->salvarArquivoINI();
}

int Register::regCodepageAutomatico(const char* flag, const char* command, char* out) {
    if (!acceptsFlag(*flag, __func__)) return RET_PARAMETRO_INVALIDO;
    if (settings().codepageAutomatico == *flag) LOG_INFO("Register::regCodepageAutomatico: Par�metro ok.");
    settings().codepageAutomatico = *flag;

    if (isFlagOn(*flag)) return copyToCaller(command, out);
    LOG_INFO("Register::regCodepageAutomatico: Definindo para nao usar codepage.");
    return copyToCaller(escpos::codePage(0), out);
}

int Register::regEnterFinal(const char* flag) {
    return storeFlag(settings().enterAutomatico, *flag, __func__);
}

int Register::regModoGaveta(const char* flag) {
    return storeFlag(settings().modoGaveta, *flag, __func__);
}

int Register::regLinhasGuilhotina(const char* lines) {
    if (!isCutterLineCount(lines)) return RET_PARAMETRO_INVALIDO;
    settings().qtdLinhasGuilhotina = lines;
    return RET_SUCESSO;
}

int Register::regTabulacao(const char* list, char* out, int* ioSize) {
    const std::string_view text = list;
    // A line end could not be saved: it would add a line of its own to the file.
    if (text.empty() || text.size() > kMaxTabListLength || !isOneLine(text)) return refuseTabs("+");

    std::string columns;
    std::size_t start = 0;
    do {
        const int column = leadingInt(text.substr(start));
        if (column < 1 || column > kMaxTabColumn) {
            return refuseTabs(columns.empty() ? "*" : " Apenas numeros entre 1 e 255");
        }
        columns += static_cast<char>(column);
        start = text.find(',', start);
    } while (start++ != std::string_view::npos);

    settings().listaTabulacao = text;
    return copyToCaller(escpos::tabStops(columns), out, ioSize);
}
