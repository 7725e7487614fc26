// The stand-in printer as a program, for scripts/demo. It writes its address as its first line and serves
// until its standard input ends; then it shows the paper and saves the raw bytes in the file named.

#include <poll.h>

#include <iostream>

#include "Utils/Files.h"
#include "support/Paper.h"
#include "support/StandInPrinter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " RAW_FILE\n";
        return 2;
    }
    StandInPrinter printer("ETHERNET");
    std::cout << printer.address() << std::endl;

    std::string received;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    for (bool serving = true; serving; received += printer.take()) serving = poll(&input, 1, 1) == 0;

    std::cout << showPaper(received, kTq880Paper);
    return writeFile(argv[1], received) ? 0 : 1;
}
