#pragma once

#include <pugixml.hpp>
#include <string>

// A receipt renderer. It lives for one print call: readXml once, then writeXml once.
class XmlAbstract {
public:
    virtual ~XmlAbstract() = default;

    // Takes the document node, which must outlive writeXml. Always answers 1.
    virtual int readXml(pugi::xml_node document) = 0;

    // Joins the sections and renders them into `out` under the output-buffer rule; a refusal leaves
    // `ioSize` alone. The arguments are those of RedirectXml::starPrinterXml.
    virtual int writeXml(const char* nProt, const char* dhRecbto, int tipo, const char* cIdToken,
                         const char* csc, int via, bool dadosConsumidor, const char* valorPago, char* out,
                         int* ioSize) = 0;

    // The sections as markup, in print order. One may leave a tag open for the next.
    virtual std::string getHeaderXml() = 0;
    virtual std::string getBodyXml1() = 0;
    virtual std::string getBodyXml2() = 0;
    virtual std::string getBodyXml3() = 0;
    virtual std::string getBodyXml4() = 0;
    virtual std::string getBodyXml5() = 0;
    virtual std::string getFooterXml() = 0;
};

// The values of `tipo`.
enum ReceiptLayout : int { kLayoutComplete = 0, kLayoutSummary = 1, kLayoutCancellation = 2 };

// `tipo`, `via` and `xmlEmBuffer` count by their low four bits, so 1 and '1' mean the same.
constexpr int optionValue(int argument) {
    return argument & 0x0F;
}
