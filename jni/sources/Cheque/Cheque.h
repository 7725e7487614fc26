#pragma once

// What the slip station does. The caller opens the connection and closes it. Each operation first waits
// for a document, and answers RET_PARAMETRO_INVALIDO when none comes; RET_ERRO_COMUNICACAO when something
// was not sent whole or no reply came; and RET_SUCESSO when it is done.
class Cheque {
public:
    // Prints a cheque from Latin-1 texts; Cheque/ChequeData.h tells their forms. RET_ERRO_GENERICO for a
    // field that is refused: the date is checked after the wait, the others before it.
    // Each field gets one line; what passes the right edge is left out, and the result does not tell. That
    // holds for the amount in words too: from 20 mm on a cheque of 175 mm, 69 characters fit.
    int Imprime_Cheque(const char* leiaute, const char* valor, const char* favorecido, const char* cidade,
                       const char* data, const char* rodape);

    // Prints tagged text on the document and ejects it. A text that is empty or that the markup engine
    // refuses answers RET_ERRO_COMUNICACAO too. After a failure the document stays in the printer.
    int Auntentica_Doc(const char* texto);

    // Reads the cheque's magnetic line into `out`, of at least 50 bytes, which takes 32 seconds.
    // RET_ERRO_GENERICO, with the raw reply in `out`, when the printer could not read it.
    int Ler_CMC7(char* out);
};
