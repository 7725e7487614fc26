#pragma once

#include "Protocol/ImprimeTexto.h"

// Prints a UTF-8 text file as markup.
class ImprimirArquivo {
public:
    // Renders the file and one more line feed, with the results of ImprimeTexto::tratarTexto_Gravar_Disco.
    // -99 when the path is not that of a text file, or the file is unreadable, empty or too large.
    int PrintFile(const char* path, char* out, int* ioSize);

private:
    ImprimeTexto texto;
};
