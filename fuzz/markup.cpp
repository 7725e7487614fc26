// Input: one byte of choices, the text, a zero byte, and the CABECALHO setting.

#include "Checks.h"
#include "Protocol/ImprimeTexto.h"
#include "RQ/MasterController.h"

void fuzz(const Sandbox& sandbox, std::string_view input) {
    const unsigned choices = takeByte(input);
    const auto texts = fields(input, 2);
    const auto flag = [&](unsigned bit) { return (choices & bit) != 0 ? '1' : '0'; };

    // The model takes the choice modulo 4, the lowest two bits, so the flags start at 0x04. A byte
    // of 0x25 gives the second model, enterAutomatico on and a logo in front of the header text.
    chooseModel(choices);
    settings().enterAutomatico = flag(0x04);
    settings().enterAlinhamento = flag(0x08);
    settings().codepageAutomatico = flag(0x10);
    settings().tamanhoQrcode = 3;
    settings().textoCabecalho =
        ((choices & 0x20) != 0 ? "<logo>" + logoPath(sandbox) + "</logo>" : "") + texts[1];

    renderChecked([&](char* out, int* ioSize) {
        return ImprimeTexto().tratarTexto_Gravar_Disco(texts[0].c_str(), out, ioSize);
    });
}
