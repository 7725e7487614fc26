#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Protocol/ProtocolGeneric.h"
#include "Utils/EscPos.h"

// Switches a character style on and off, with the same bytes on every model. Nesting is not tracked.
class StyleTag : public ProtocolGeneric {
public:
    const char* getBytes() override;
    const char* getBytes2() override;

protected:
    StyleTag(std::string_view opening, std::string_view closing, std::string on, std::string off)
        : ProtocolGeneric(opening, closing), on_(std::move(on)), off_(std::move(off)) {}
    // A print mode. Closing any of them ends them all.
    StyleTag(std::string_view opening, std::string_view closing, escpos::PrintMode mode)
        : StyleTag(opening, closing, escpos::printMode(mode), escpos::printMode(escpos::PrintMode::Normal)) {}

    const std::string on_;
    const std::string off_;
};

class Negrito : public StyleTag {
public:
    Negrito() : StyleTag("<b>", "</b>", escpos::emphasis(true), escpos::emphasis(false)) {}
    const char* getBytes() override;
    const char* getBytes2() override;
};

class Sublinhar : public StyleTag {
public:
    Sublinhar() : StyleTag("<s>", "</s>", escpos::underline(true), escpos::underline(false)) {}
    const char* getBytes2() override;
};

class Condensado : public StyleTag {
public:
    Condensado() : StyleTag("<c>", "</c>", escpos::condensed(true), escpos::condensed(false)) {}
};

class Expandido : public StyleTag {
public:
    Expandido() : StyleTag("<e>", "</e>", escpos::PrintMode::DoubleWidth) {}
};

class ExtraGrande : public StyleTag {
public:
    ExtraGrande() : StyleTag("<xl>", "</xl>", escpos::PrintMode::DoubleWidth) {}
};

class DuplaAltura : public StyleTag {
public:
    DuplaAltura() : StyleTag("<da>", "</da>", escpos::PrintMode::DoubleHeight) {}
};

class Normal : public StyleTag {
public:
    Normal() : StyleTag("<n>", "</n>", escpos::PrintMode::Normal) {}
};
