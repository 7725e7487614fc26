#pragma once

#include <string>
#include <string_view>

#include "Tags/ContentTag.h"
#include "Utils/EscPos.h"

// Sets one dimension of the barcodes that follow, to a value from 1 to 255 in at most three characters.
class BarcodeSizeTag : public ContentTag {
public:
    const char* getBytes() override;
    const char* getBytes2() override { return answerNothing(); }

protected:
    using Command = std::string (*)(int dots);

    BarcodeSizeTag(std::string_view opening, std::string_view closing, Command command, const char* logName)
        : ContentTag(opening, closing), command_(command), logName_(logName) {}

private:
    const Command command_;
    const char* const logName_;
};

class CodebarAltura : public BarcodeSizeTag {
public:
    CodebarAltura()
        : BarcodeSizeTag("<altbarras>", "</altbarras>", escpos::barcodeHeight, "Codebar Altura") {}
};

class CodebarLargura : public BarcodeSizeTag {
public:
    CodebarLargura()
        : BarcodeSizeTag("<largbarras>", "</largbarras>", escpos::barcodeModuleWidth, "Codebar Largura") {}
};
