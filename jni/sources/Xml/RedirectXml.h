#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "Xml/XmlAbstract.h"

// The values of `xmlEmBuffer`.
constexpr int kXmlIsPath = 0;
constexpr int kXmlIsText = 1;

// Checks and parses one fiscal document and hands it to the renderer of its kind. The renderer forces
// the two line-feed settings until this object ends, so end it before anything saves the settings.
class RedirectXml {
public:
    // Renders the receipt into `out` under the output-buffer rule. Needs a current printer model.
    //   xml              the path of the document, or its text when `xmlEmBuffer` is set
    //   nProt, dhRecbto  the authorisation to print when an NFC-e carries none; either may be null
    //   tipo             a ReceiptLayout
    //   cIdToken, csc    the identifier and the secret code that sign the QR code of an NFC-e
    //   via              the copies of a contingency NFC-e: 0 consumer, 1 establishment, else both
    //   dadosConsumidor  whether an NFC-e shows the consumer's name and address
    //   valorPago        the amount handed over for an NFC-e, as decimal text; may be null
    // Answers RET_PARAMETRO_INVALIDO for a refused argument or a text that does not parse, and 0 for
    // a document of another kind.
    int starPrinterXml(const char* xml, const char* nProt, const char* dhRecbto, int tipo, int xmlEmBuffer,
                       const char* cIdToken, const char* csc, int via, bool dadosConsumidor,
                       const char* valorPago, char* out, int* ioSize);

    // The same for a parsed document of a known kind.
    int redirectSatXml(pugi::xml_node document, const char* nProt, const char* dhRecbto, int tipo,
                       const char* cIdToken, const char* csc, int via, bool dadosConsumidor, char* out,
                       int* ioSize);
    int reditectSatCancelXml(pugi::xml_node document, const char* nProt, const char* dhRecbto, int tipo,
                             const char* cIdToken, const char* csc, int via, bool dadosConsumidor, char* out,
                             int* ioSize);
    int redirectNFCeXml(pugi::xml_node document, const char* nProt, const char* dhRecbto, int tipo,
                        const char* cIdToken, const char* csc, int via, bool dadosConsumidor,
                        const char* valorPago, char* out, int* ioSize);

    // Takes ownership of the renderer.
    void setXml(XmlAbstract* newRenderer);
    // A wide copy of `text`, valid until the next call or the end of this object.
    const wchar_t* getWchar(const char* text);
    // Writes the Latin-1 `text` as terminated UTF-8. `out` holds twice its length and one byte more.
    static void getStringUTF8(const char* text, char* out, int);

private:
    template <typename Renderer>
    XmlAbstract& readWith(pugi::xml_node document);

    std::unique_ptr<XmlAbstract> renderer;
    std::string textoXml;
    std::unique_ptr<wchar_t[]> bufferWchar;
};
