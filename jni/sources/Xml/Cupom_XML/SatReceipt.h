#pragma once

#include <string>
#include <string_view>

#include "Xml/Cupom_XML/Receipt.h"
#include "Xml/XmlElement.h"

// What the receipt of a CF-e SAT sale and the receipt of its cancellation have in common.
class SatReceipt : public Receipt {
public:
    // "DATA": 20160520 as 20/05/2016, a shorter date as it stands. "HORA": 102233 as 10:22:33.
    // Empty for any other kind.
    static std::string formatData(std::string_view kind, std::string_view value);
    // The letter of a tax situation and a blank, such as "T "; empty for an unknown code.
    static std::string getTipoTributo(std::string_view code);
    // The value, unless it is a single blank.
    static std::string getValTributo(std::string_view value);

protected:
    SatReceipt() : Receipt(AlignmentFeed::Off) {}

    static XmlElement infCFeOf(pugi::xml_node document) {
        return XmlElement(document).firstChild()["infCFe"];
    }
    void readIssuer(XmlElement infCFe);
    void readKeyAndConsumer(XmlElement infCFe);

    std::string issuerAddress() const;
    // The name, the trade name and the address, on three lines.
    std::string issuerLines() const;
    // The CNPJ as given here, and the two registrations.
    std::string registrationLine(std::string_view cnpj) const;
    // The six digits within the access key. Logs under `logName` when the key is too short for them.
    std::string receiptNumber(const char* logName) const;
    // The fields of a QR code that follow the document's key.
    std::string qrFields(std::string_view date, std::string_view time, std::string_view total,
                         std::string_view signature) const;

    static std::string dateLine(std::string_view date, std::string_view time);
    // The access key of an Id attribute as Code 128. The Vorel P27 gets wide bars of this height.
    static std::string keyBarcode(std::string_view id, std::string_view heightOnVorel);

    std::string emitCNPJ;
    std::string emitXNome;
    std::string emitXFant;
    std::string emitIE;
    std::string emitIM;
    std::string enderXLgr;
    std::string enderNro;
    std::string enderXBairro;
    std::string enderXMun;
    std::string enderCEP;  // not printed
    std::string chaveId;   // three letters and this document's access key
    std::string destCPF;
    std::string destCNPJ;
};
