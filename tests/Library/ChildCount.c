/* Prints how many child processes ended while it ran two-pass text jobs through the shipped library. A
 * process of its own comes first, to show that the count sees one. Usage: child_count JOBS */

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "TQ880.h"

static volatile sig_atomic_t ended;

static void countEnded(int signal) {
    (void)signal;
    ++ended;
}

static int textJob(char* text) {
    int capacity = 0;
    const int size = TQ880_iImprimirTexto(text, NULL, &capacity, TQ880_USB_VENDOR_TQ880);
    if (size <= 0) return size;
    char* out = malloc((size_t)size);
    capacity = size;
    const int result = TQ880_iImprimirTexto(text, out, &capacity, TQ880_USB_VENDOR_TQ880);
    free(out);
    return result;
}

int main(int argc, char** argv) {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = countEnded;
    sigaction(SIGCHLD, &action, NULL);

    FILE* own = popen("true", "r");
    if (own != NULL) pclose(own);
    fprintf(stderr, "own: %d\n", (int)ended);

    ended = 0;
    char text[] = "<b>Caf\xC3\xA9</b> com leite\n<ce>Obrigado</ce>\n<gui></gui>";
    const int jobs = argc > 1 ? atoi(argv[1]) : 1;
    for (int i = 0; i < jobs; ++i) {
        if (textJob(text) <= 0) {
            fprintf(stderr, "job %d not rendered\n", i);
            return 1;
        }
    }
    fprintf(stderr, "jobs: %d\n", (int)ended);
    return 0;
}
