#pragma once

#include <string>
#include <string_view>

#include "Xml/Cupom_XML/SatReceipt.h"

// Renders the cancellation of a CF-e SAT sale (CFeCanc). It keeps the texts and not the document.
class Sat_Cancelamento_Xml_Generic : public SatReceipt {
public:
    int readXml(pugi::xml_node document) override;
    // Uses `out` and `ioSize` only: every layout prints the same receipt.
    int writeXml(const char* nProt, const char* dhRecbto, int tipo, const char* cIdToken, const char* csc,
                 int via, bool dadosConsumidor, const char* valorPago, char* out, int* ioSize) override;

    std::string getHeaderXml() override;  // the issuer
    std::string getBodyXml1() override;   // the number, the title and the consumer
    std::string getBodyXml2() override;   // the total
    std::string getBodyXml3() override;   // the cancelled sale
    std::string getBodyXml4() override;   // the cancellation
    std::string getBodyXml5() override { return {}; }

    // The four steps of readXml.
    void GetAtrib_Cabecalho(pugi::xml_node document);
    void getBodyXml1(pugi::xml_node document);
    void getBodyXml3(pugi::xml_node document);
    void getBodyXml4(pugi::xml_node document);

    static std::string getEspacamento1();
    // "10.0000" gives "10.00", and anything worth nothing "0.0".
    static std::string formatValue(std::string_view value);
    static std::string writeRight(std::string_view label, std::string_view value);
    // One item. When it does not fit a line, s4 to s9 go to the right of the next.
    static std::string tspace(std::string_view s1, std::string_view s2, std::string_view s3,
                              std::string_view s4, std::string_view s5, std::string_view s6,
                              std::string_view s7, std::string_view s8, std::string_view s9);

private:
    std::string deviceNumber() const;
    // The date, the key, the barcode and the QR code of one of the two documents.
    std::string documentBlock(std::string_view id, std::string_view date, std::string_view time) const;

    std::string totalVCFe;
    std::string ideNserieSAT;
    std::string ideAssinaturaQRCODE;

    // The cancelled sale: its key, date and time stand directly under infCFe.
    std::string chaveCanc;
    std::string infDEmi;
    std::string infHEmi;

    // The cancellation, whose key is chaveId.
    std::string ideDEmi;
    std::string ideHEmi;
};
