/*
 * Holds the data and the text pieces that SAT sale and cancellation receipts share. readIssuer and
 * readKeyAndConsumer copy values from the infCFe element into fields, and the line builders only
 * read those fields, so the reading has to come first. The static helpers depend on their
 * arguments alone, except keyBarcode, which also asks for the current printer model.
 */
#include "Xml/Cupom_XML/SatReceipt.h"

#include <utility>

#include "Printers/Type_Printer.h"
#include "Utils/Log.h"
#include "Xml/Cupom_XML/Layout.h"

using namespace receipt;

std::string SatReceipt::formatData(std::string_view kind, std::string_view value) {
    constexpr std::size_t kDateLength = 8;
    if (kind == "DATA") {
        // substr throws when its start lies beyond the end, so a short date is returned before it
        // is cut up.
        if (value.size() < kDateLength) return std::string(value);
        return concat(value.substr(6, 2), "/", value.substr(4, 2), "/", value.substr(0, 4));
    }
    if (kind == "HORA") return concat(inGroups(value.substr(0, 6), 2, ':'), slice(value, 6));
    return {};
}

std::string SatReceipt::getTipoTributo(std::string_view code) {
    constexpr std::pair<std::string_view, const char*> kSituations[] = {
        {"00", "T "}, {"20", "T "},  {"90", "T "}, {"102", "T "}, {"ICMS00", "T "}, {"900", "T "},
        {"60", "F "}, {"500", "F "}, {"40", "I "}, {"300", "I "}, {"41", "N "},     {"50", "N "},
    };
    // Codes must match exactly: "020" is not "20" and gets no letter.
    for (const auto& [situation, letter] : kSituations) {
        if (situation == code) return letter;
    }
    return {};
}

std::string SatReceipt::getValTributo(std::string_view value) {
    return std::string(value == " " ? "" : value);
}

void SatReceipt::readIssuer(XmlElement infCFe) {
    const XmlElement emit = infCFe["emit"];
    emitXNome = emit.text("xNome");
    emitCNPJ = emit.text("CNPJ");
    emitXFant = emit.text("xFant");
    emitIE = emit.text("IE");
    emitIM = emit.text("IM");

    const XmlElement address = emit["enderEmit"];
    enderXLgr = address.text("xLgr");
    enderNro = address.text("nro");
    enderXBairro = address.text("xBairro");
    enderXMun = address.text("xMun");
    enderCEP = address.text("CEP");
}

void SatReceipt::readKeyAndConsumer(XmlElement infCFe) {
    chaveId = infCFe.attribute("Id");
    destCPF = infCFe["dest"].text("CPF");
    destCNPJ = infCFe["dest"].text("CNPJ");
}

std::string SatReceipt::issuerAddress() const {
    // The document's address has no state: the SAT is São Paulo's.
    return concat(enderXLgr, ", ", enderNro, " - ", enderXBairro, ", ", enderXMun, " - SP");
}

std::string SatReceipt::issuerLines() const {
    return concat(emitXNome, "\n", emitXFant, "\n", issuerAddress());
}

std::string SatReceipt::registrationLine(std::string_view cnpj) const {
    return concat("CNPJ: ", cnpj, " IE: ", emitIE, " IM: ", emitIM);
}

std::string SatReceipt::receiptNumber(const char* logName) const {
    constexpr std::size_t kPosition = 34;
    constexpr std::size_t kDigits = 6;
    // The offset counts the three letters before the key, so positions 34 to 39 are digits 32 to
    // 37 of the key itself. The test asks for at least 41 characters, and a shorter Id prints as
    // zeros instead of stopping the receipt.
    if (chaveId.size() > kPosition + kDigits) return chaveId.substr(kPosition, kDigits);
    LOG_FOR("getBodyXml1", LOG_LEVEL_ERROR, logName << "::getBodyXml1(): CHAVE ID DO XML INV?LIDA.");
    return "000000";
}

std::string SatReceipt::qrFields(std::string_view date, std::string_view time, std::string_view total,
                                 std::string_view signature) const {
    // A CPF takes precedence over a CNPJ. With neither, the field stays empty between its bars, so
    // the signature keeps its place.
    return concat(date, time, "|", total, "|", destCPF.empty() ? destCNPJ : destCPF, "|", signature);
}

std::string SatReceipt::dateLine(std::string_view date, std::string_view time) {
    return concat(formatData("DATA", date), " - ", formatData("HORA", time), "\n");
}

std::string SatReceipt::keyBarcode(std::string_view id, std::string_view heightOnVorel) {
    const bool onVorel = Type_Printer::GetInstance()->getType() == TIPO_VOREL_P27;
    // The bars encode the key without the letters in front of it, which slice leaves out.
    return concat("<altbarras>", onVorel ? heightOnVorel : "50", "</altbarras><largbarras>",
                  onVorel ? "2" : "1", "</largbarras>\n<code128>", slice(id, kKeyPrefixLength, kKeyLength),
                  "</code128>");
}
