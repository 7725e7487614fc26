#pragma once

#include <string>
#include <string_view>

#include "Xml/Cupom_XML/SatReceipt.h"
#include "Xml/XmlElement.h"

// Renders a CF-e SAT sale (CFe) as the consumer's "extrato". The sections are in SatSections.cpp.
class Sat_Xml_Generic : public SatReceipt {
public:
    int readXml(pugi::xml_node document) override;
    // Uses `tipo`, `out` and `ioSize` only. There is no cancellation layout: the engine refuses its
    // empty markup.
    int writeXml(const char* nProt, const char* dhRecbto, int tipo, const char* cIdToken, const char* csc,
                 int via, bool dadosConsumidor, const char* valorPago, char* out, int* ioSize) override;

    std::string getHeaderXml() override;  // the issuer
    std::string getBodyXml1() override;   // the number, the title and the consumer
    std::string getBodyXml2() override;   // the column titles
    std::string getBodyXml3() override;   // the items, the totals and the payments
    std::string getBodyXml4() override;   // the delivery address, the remarks and the taxes
    std::string getBodyXml5() override;   // the device, the date, the key and its codes

    // Reads the issuer, the access key and the consumer.
    void Get_Dados_XML(pugi::xml_node document);

    static std::string getEspacamento();
    // "10.0000" gives "10,00".
    static std::string formatValue(std::string_view value);
    // A value that does not fit beside its label goes to the right of the next line.
    static std::string writeRight(std::string_view label, std::string_view value);
    // One item. When it does not fit a line, its description (s8) and value (s9) go on the next.
    static std::string tspace(std::string_view s1, std::string_view s2, std::string_view s3,
                              std::string_view s4, std::string_view s5, std::string_view s6,
                              std::string_view s7, std::string_view s8, std::string_view s9);
    // The first '.' becomes ','.
    static std::string Pointer_to_Comme(std::string value);

private:
    XmlElement infCFe() const { return node.firstChild()["infCFe"]; }
    // Unlike the choice of sections, the detail within them goes by the whole value of `tipo`.
    bool showsDetail() const { return tipo == kLayoutComplete; }

    std::string maskedConsumerNumber() const;

    XmlElement node;            // the document
    bool detalheVenda = false;  // print the taxpayer's remarks
    bool tributos = false;      // print the approximate taxes
    int tipo = kLayoutComplete;
};
