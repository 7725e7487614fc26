#pragma once

#include <string>

#include "Tags/ContentTag.h"

// Prints its content as a one-dimensional barcode. Only the length is checked: the characters go to
// the printer as they stand, and what looks like a tag among them is data.
class LinearBarcodeTag : public ContentTag {
public:
    // A symbology's texts, limits and log messages.
    struct Kind;

    const char* getBytes() override;
    const char* getBytes2() override;

protected:
    explicit LinearBarcodeTag(const Kind& kind);

    // The bytes for a content that has been accepted.
    virtual std::string commandFor(const std::string& data) const;

private:
    const Kind& kind_;
};

class CodebarUpca : public LinearBarcodeTag {
public:
    CodebarUpca();
};

class CodebarEan8 : public LinearBarcodeTag {
public:
    CodebarEan8();
};

// Also switches the human-readable line off, for this barcode and those that follow.
class CodebarEan13 : public LinearBarcodeTag {
public:
    CodebarEan13();

private:
    std::string commandFor(const std::string& data) const override;
};

class CodebarCode39 : public LinearBarcodeTag {
public:
    CodebarCode39();
};

class CodebarCode93 : public LinearBarcodeTag {
public:
    CodebarCode93();
};

// Packs an even number of digits in code set C, two to a byte.
class CodebarCode128 : public LinearBarcodeTag {
public:
    CodebarCode128();
    const char* getBytes() override;

private:
    std::string commandFor(const std::string& data) const override;
};

class CodebarItf : public LinearBarcodeTag {
public:
    CodebarItf();
};

class CodebarCodabar : public LinearBarcodeTag {
public:
    CodebarCodabar();
};

// The printers lack the next three symbologies. Their tags give nothing, so the content prints as text.

class CodebarCode11 : public ContentTag {
public:
    CodebarCode11() : ContentTag("<code11>", "</code11>") {}
    const char* getBytes() override;
    const char* getBytes2() override;
};

class CodebarS2of5 : public ContentTag {
public:
    CodebarS2of5() : ContentTag("<s2of5>", "</s2of5>") {}
    const char* getBytes() override;
    const char* getBytes2() override;
};

class CodebarMsi : public ContentTag {
public:
    CodebarMsi() : ContentTag("<msi>", "</msi>") {}
    const char* getBytes() override;
    const char* getBytes2() override;
};

// Despite its name, true when `text` holds no letter from A to Z in either case.
bool IsLetter(std::string text);
