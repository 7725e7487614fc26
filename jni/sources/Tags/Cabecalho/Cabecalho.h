#pragma once

#include <cstddef>
#include <string>

#include "Imagem/Image.h"
#include "Protocol/ProtocolGeneric.h"

// Prints the receipt header: the CABECALHO setting, or a text that a receipt renderer has handed over.
// The header is a small markup of its own, with an optional logo that is printed to the left of the text.
class Cabecalho : public ProtocolTagGeneric {
public:
    static constexpr std::size_t kMaxLength = 499;

    // Withdraws a header that was handed over and never printed.
    Cabecalho();

    const char* getBytes() override;
    const char* getBytes2() override;

    // Adds the bytes of the header's own tag at `position`, or a '<' when none is there, to the block
    // being built. Answers the number of characters consumed; 0 for a refused tag.
    int getCommand(const char* position);

    // While ImpXml is set, the next header prints cabecalho_xml in place of the setting, once.
    static inline char cabecalho_xml[kMaxLength + 1] = {};
    static inline bool ImpXml = false;

private:
    // These two answer null, or an error text. addLogo moves inicioTexto behind the logo.
    const char* addLogo(int& width);
    const char* addText();

    int addLineSpacing(const char* parameter);
    const char* answerBlock(std::size_t swallowed);

    Image imagemLogo;
    std::string bufferComandos;
    std::string cabecalhoAtual;
    const char* inicioTexto = nullptr;  // in cabecalhoAtual
    const char* aposTag = nullptr;      // in the job's input
};
