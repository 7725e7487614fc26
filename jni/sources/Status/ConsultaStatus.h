#pragma once

#include "TQ880.h"

// The conditions that a status query can ask about, each named for what its digit "1" means.
enum StatusIndex : int {
    kStatusFailure = 1,
    kStatusOnLine = 2,
    kStatusPaperEnd = 3,
    kStatusCutterPresent = 4,
    kStatusCoverOpen = 5,
    kStatusPaperPlenty = 6,
    kStatusDrawerOpen = 7,
    kStatusNoCheque = 8,
};

// The values of `tipoRetorno`.
constexpr int kAnswerDigit = 0;
constexpr int kAnswerText = 1;

// Asks the printer about itself, over the connection that the caller has opened.
class ConsultaStatus {
public:
    // The bit of the printer's reply that `indice` stands for; -1 without a reply or for a bad index.
    int StatusPrinterIndice(int indice);

    // Writes the condition as a text or a digit into the TQ880_STATUS_SIZE bytes of `pszRetorno`, which
    // are cleared first. Answers 1, 0 without a reply, or -99 for a bad `tipoRetorno`.
    int ConsultaStatusImpressora(int indice, int tipoRetorno, char* pszRetorno);
    // The same, as a digit.
    int ConsultaParam(char* pszRetorno, int indice);
    // Asks nothing and answers 0.
    int ConsultaAllStatusImpressora(int /*tipoRetorno*/, char* /*out*/) { return 0; }

    // For an application that carries the bytes itself: the 3-byte request of an index, and the meaning of
    // the reply, which is written without a terminator. Each answers its length, or -99 for a bad index.
    int Java_ConsultaStatus(int indice, char* comandoStatus);
    int GetCommand(int indice, char* comandoStatus);
    int Verificar_Bit(int indice, int tipoRetorno, const char* reply, char* pszRetorno);

    // Leaves the printer's reply in the TQ880_SERIAL_NUMBER_SIZE bytes of `buffer`. Answers 1 when its bytes
    // 1 to 10 are digits, -1 after four replies without them, and 0 when nothing could be sent or read.
    int Consulta_NSerie(char* buffer);

    bool comparebit(char byte, char n);
};

// Waits n x 10 ms.
void SleepTime(int n);
