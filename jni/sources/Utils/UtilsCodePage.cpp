// The one operation of Utils that talks to the printer.

#include "RQ/PrinterController.h"
#include "Utils/EscPos.h"
#include "Utils/Log.h"
#include "Utils/Utils.h"

bool Utils::setCodePageAutomatico(bool on) {
    constexpr int kLatin1Page = 16;
    // The result of the send picks the log entry and is also the answer. Result and direction
    // together choose the log number: 368 or 357 after a success, 365 or 360 after an error.
    const bool sent = PrinterController::getInstance()->sendAll(escpos::codePage(on ? kLatin1Page : 0));
    const char* action = on ? "ativar" : "desligar";
    if (sent) {
        LOG_NUMBERED(on ? 368 : 357, LOG_LEVEL_INFO,
                     "Utils::setCodePageAutomatico(): Sucesso ao " << action << " o codepage automatico.");
    } else {
        LOG_NUMBERED(on ? 365 : 360, LOG_LEVEL_ERROR,
                     "Utils::setCodePageAutomatico(): Erro ao " << action << " o codepage automatico.");
    }
    return sent;
}
