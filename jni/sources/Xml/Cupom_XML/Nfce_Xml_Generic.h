#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SDK/SHA1.h"
#include "Xml/Cupom_XML/Receipt.h"
#include "Xml/XmlElement.h"

class Type_Printer;

// The printer model that the latest NFC-e renderer found.
extern Type_Printer* printer_nfce;

// Renders an NFC-e (NFe or nfeProc) as its DANFE. The sections are in NfceSections.cpp, the QR code in
// NfceQrCode.cpp.
class Nfce_Xml_Generic : public Receipt {
public:
    Nfce_Xml_Generic();

    int readXml(pugi::xml_node document) override;
    // Refuses an amount paid that is below the total. Both copies of a contingency receipt go into the
    // one buffer, the consumer's first.
    int writeXml(const char* nProt, const char* dhRecbto, int tipo, const char* cIdToken, const char* csc,
                 int via, bool dadosConsumidor, const char* valorPago, char* out, int* ioSize) override;

    std::string getHeaderXml() override;  // the issuer
    std::string getBodyXml1() override;   // the title
    std::string getBodyXml2() override;   // the items
    std::string getBodyXml3() override;   // the total, the payments and the change
    std::string getBodyXml4() override;   // the taxes, the remarks and the banner
    std::string getBodyXml5() override;   // the number, the key, the consumer, the QR code, the protocol

    // The markup of the consultation QR code, version 100; empty without a valid access key.
    std::string getQrCode();

    // `text` with the first `from` replaced; unchanged, and an error logged, when there is none.
    static std::string alteraString(const char* text, const char* from, const char* to);
    static std::string getEspacamento2();
    static std::string writeRight(std::string_view left, std::string_view right);
    // One item on whole lines, and its details when INFO_DETALHE_VENDA asks for them.
    // A detail that is null or empty is left out.
    static std::string tspace(std::string_view nItem, std::string_view cProd, std::string_view xProd,
                              std::string_view qCom, std::string_view uCom, std::string_view vUnCom,
                              std::string_view c7, std::string_view c8, std::string_view vProd,
                              const char* infAdProd, const char* vDesc, const char* vOutro);
    // "10.0000" gives "10.00".
    static std::string formatValue(std::string_view value);
    static std::string addZerosToLeft(std::string_view s, int n);
    static std::string string_to_hex(const std::string& s);

private:
    static constexpr const char* kConsumerCopyLabel = "Via Consumidor";

    // The note itself. An nfeProc may give its own protocol data before it.
    XmlElement nfe() const { return node["NFe"]; }
    XmlElement infNFe() const { return nfe()["infNFe"]; }
    bool isCancellation() const { return optionValue(tipo) == kLayoutCancellation; }
    bool isContingency() const { return infNFe()["ide"].text("tpEmis") != "1"; }

    std::string joinSections();
    // The consumer's copy with its label changed to the establishment's.
    std::string establishmentCopy(const std::string& consumerCopy) const;
    std::string consumerBlock() const;
    std::string protocolBlock() const;

    XmlElement doc;   // the document, when it is an nfeProc
    XmlElement node;  // the parent of the NFe element
    std::string qtdItens;
    // Where the copy's label stands: in the last section while it is built, then in the whole text.
    std::size_t copyLabel = std::string::npos;
    SDK::SHA1 sha1;

    // The caller's, valid during writeXml only, and not quoted.
    const char* dhRecbto = nullptr;
    const char* nProt = nullptr;
    const char* cIdToken = nullptr;
    const char* csc = nullptr;

    bool dadosConsumidor = false;
    double valorPago = 0;  // 0 when the caller gave none
    bool imprime = true;   // cleared by a short payment
    int tipo = kLayoutComplete;
};

// `text` in pieces of 35 characters.
std::vector<std::string> BreakText(std::string_view text);
