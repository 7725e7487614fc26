#pragma once

#include <string>

#include "Tags/ContentTag.h"
#include "Utils/EscPos.h"

// Prints its content as a two-dimensional symbol. The data may hold any byte but zero.
class SymbolTag : public ContentTag {
protected:
    using ContentTag::ContentTag;

    // Appends one command to `sequence` and logs that it did.
    static void add(std::string& sequence, const std::string& command, const char* message);
    // The command that hands copiaConteudo to the printer.
    std::string storeCommand(escpos::Symbol symbol);

    std::string copiaConteudo;

private:
    // The low and the high byte of that command's length.
    int pL = 0;
    int pH = 0;
};

// A PDF417 symbol of 1 to 1990 characters.
class CodebarPdf : public SymbolTag {
public:
    CodebarPdf() : SymbolTag("<pdf>", "</pdf>") {}
    const char* getBytes() override;
    const char* getBytes2() override;
};

// A QR code, with the module size of the TAMANHO_QRCODE setting. The TQ-6150 cannot build the symbol
// itself and gets it as a bit image.
class CodebarQrcode : public SymbolTag {
public:
    CodebarQrcode() : SymbolTag("<qrcode>", "</qrcode>") {}
    const char* getBytes() override;
    const char* getBytes2() override;
};

// Both build nothing and answer an empty text.
const char* Data_QrCode(char*, int, int);
const char* Qrcode_ZRB4620(int, int);
