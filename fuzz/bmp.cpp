// Input: a BMP file.

#include "BmpFile/BmpFile.h"
#include "Checks.h"
#include "Printers/Type_Printer.h"
#include "support/Paper.h"

void fuzz(const Sandbox& sandbox, std::string_view input) {
    // A larger picture takes longer and reaches no other code.
    constexpr int kMostPixels = 20000;

    BMP fromMemory;
    const bool readable = fromMemory.ReadFromFile1(input.data(), static_cast<int>(input.size()));
    // Checked before anything is written or rendered, so a large picture costs one read from
    // memory.
    if (fromMemory.TellWidth() * fromMemory.TellHeight() > kMostPixels) return;

    const std::string file = sandbox.write("input.bmp", input);
    const char* path = file.c_str();
    require(BMP().ReadFromFile(path) == readable, "the file and the memory reader agree");

    const auto check = [&](const std::function<int(char*, int*)>& render) {
        const std::string job = renderChecked(render);
        require(readable || job.empty(), "an unreadable file prints nothing");
        // Were a command's stated length shorter than its picture data, the rest would be split
        // off as commands of its own, which could show up under these names.
        for (const PrinterCommand& command : splitCommands(job)) {
            require(command.name != "drawer" && command.name != "text" && command.name != "unknown",
                    "no dot lies outside its command");
        }
    };
    // Leaves out the fourth marker of chooseModel().
    for (unsigned choice = 0; choice < 3; ++choice) {
        chooseModel(choice);
        check([&](char* out, int* ioSize) {
            return Type_Printer::GetInstance()->iImprimirBMP(path, out, ioSize);
        });
    }
    Type_Printer& tq880 = *Type_Printer::GetInstance("TQ-880");
    check([&](char* out, int* ioSize) { return tq880.iImprimirImagem(path, out, ioSize); });
    check([&](char* out, int* ioSize) {
        // The parity of the input's length chooses between the two modes, so no byte has to be
        // taken from the picture for it.
        return tq880.iCarregarBMPMemoria(path, static_cast<int>(input.size() % 2), out, ioSize);
    });
}
