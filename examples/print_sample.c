/* Prints a few lines of tagged text and then the fiscal document named on the command line, on the printer
 * that $EXTERNAL_STORAGE/TAVRO/CONVERSOR.ini describes. */

#include <stdio.h>
#include <stdlib.h>

#include "TQ880.h"

typedef int Job(char* input, char* out, int* ioSize);

static int text(char* markup, char* out, int* ioSize) {
    return TQ880_iImprimirTexto(markup, out, ioSize, TQ880_USB_VENDOR_TQ880);
}

static int receipt(char* path, char* out, int* ioSize) {
    /* The tax office gives each shop its own security code (CSC) and that code's number. These are made up.
     */
    char cIdToken[] = "000001";
    char csc[] = "EXEMPLO-DE-CSC";
    return TQ880_iImprimirXML(path, NULL, NULL, 0, cIdToken, csc, 0, true, out, ioSize,
                              TQ880_USB_VENDOR_TQ880);
}

/* The first call learns the job's size; the second one renders it and sends it. */
static bool print(const char* what, Job* job, char* input) {
    int capacity = 0;
    int result = job(input, NULL, &capacity);
    if (capacity == RET_BUFFER_INSUFICIENTE) {
        char* out = malloc((size_t)result);
        capacity = result;
        result = out != NULL ? job(input, out, &capacity) : RET_ERRO_GENERICO;
        free(out);
    }
    if (result < 1 || capacity == RET_BUFFER_INSUFICIENTE) {
        fprintf(stderr, "%s: not printed (result %d)\n", what, result);
        return false;
    }
    printf("%s: %d bytes\n", what, result);
    return true;
}

int main(int argc, char** argv) {
    char markup[] =
        "<ce><e>Olá!</e></ce>\n"
        "Texto em <b>negrito</b>, <s>sublinhado</s> e acentuação.\n"
        "<gui></gui>";
    if (!print("Text", text, markup)) return EXIT_FAILURE;
    if (argc > 1 && !print("Fiscal receipt", receipt, argv[1])) return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
