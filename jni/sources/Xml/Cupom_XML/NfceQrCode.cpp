// The consultation QR code of the NFC-e, in the tax authorities' layout of version 100. The texts are
// read unquoted and the parameters quoted as a whole, and the hash signs them as the code carries them.

#include "RQ/MasterController.h"
#include "Utils/Log.h"
#include "Xml/Cupom_XML/Layout.h"
#include "Xml/Cupom_XML/Nfce_Xml_Generic.h"

using namespace receipt;

namespace {

void note(LogLevel level, const char* message) {
    LOG_FOR("getQrCode", level, "Nfce_Xml_Generic::" << message);
}

std::string lowerCaseHex(std::string_view text) {
    std::string hex = Nfce_Xml_Generic::string_to_hex(std::string(text));
    for (char& digit : hex) {
        if (digit >= 'A') digit = static_cast<char>(digit - 'A' + 'a');
    }
    return hex;
}

std::string environmentParameter(std::string_view tpAmb) {
    if (tpAmb == "1") {
        note(LOG_LEVEL_INFO, "getQrCode(): EMITIDA EM AMBIENTE DE PRODUCAO.");
    } else if (tpAmb == "2") {
        note(LOG_LEVEL_INFO, "getQrCode(): EMITIDA EM AMBIENTE DE HOMOLOGACAO.");
    } else {
        note(LOG_LEVEL_ERROR, "getQrCode(): TIPO DE AMBIENTE INVALIDO.");
    }
    return concat("&tpAmb=", tpAmb);
}

std::string consumerParameter(XmlElement dest) {
    // Either number may have lost a leading zero.
    std::string number = dest.unquotedText("CPF");
    if (number.size() != kCpfDigits && number.size() != kCpfDigits - 1) {
        number = dest.unquotedText("CNPJ");
        if (number.size() < kCnpjDigits - 1) number = dest.unquotedText("idEstrangeiro");
    }
    if (!number.empty()) return concat("&cDest=", number);
    note(LOG_LEVEL_ERROR, "getQrcode(): CONSUMIDOR N?O IDENTIFICADO");
    return {};
}

std::string issueParameter(std::string_view dhEmi) {
    constexpr std::size_t kDateWithoutTime = 10;
    if (dhEmi.size() > kDateWithoutTime) return "&dhEmi=" + lowerCaseHex(dhEmi);
    note(LOG_LEVEL_ERROR, "getQrcode(): DATA DE EMISS?O INVALIDA.");
    return concat("&dhEmi=", dhEmi);
}

std::string digestParameter(XmlElement nfe) {
    if (nfe["infNFe"]["ide"].unquotedText("tpEmis").empty()) {
        note(LOG_LEVEL_ERROR, "getQrcode(): TIPO DE EMISS?O INVALIDO.");
        return "&digVal=";
    }
    note(LOG_LEVEL_INFO, "getQrcode(): HEXA DO DIGESTVALUE.");
    return "&digVal=" + lowerCaseHex(nfe["Signature"]["SignedInfo"]["Reference"].unquotedText("DigestValue"));
}

const char* givenOrEmpty(const char* text, const char* complaint) {
    if (text != nullptr) return text;
    note(LOG_LEVEL_ERROR, complaint);
    return "";
}

// Ends with its question mark.
std::string serviceAddress() {
    std::string address(settings().wsConsultaQrcode.text());
    if (address == "NULL") {
        note(LOG_LEVEL_ERROR, "getQrcode(): WS_URL_CONSULTA DO CONVERSOR.INI INVALIDO.");
        address.clear();
    }
    if (address.empty() || address.back() != '?') address += '?';
    return address;
}

}  // namespace

std::string Nfce_Xml_Generic::getQrCode() {
    const std::string id = infNFe().unquotedAttribute("Id");
    if (id.size() < kKeyLength) {
        note(LOG_LEVEL_ERROR, "getQrCode(): CHAVE DE ACESSO INVALIDA.");
        return {};
    }

    const XmlElement ide = infNFe()["ide"];
    const XmlElement totals = infNFe()["total"]["ICMSTot"];
    std::string parameters = concat("chNFe=", id.substr(kKeyPrefixLength), "&nVersao=100");
    parameters += environmentParameter(ide.unquotedText("tpAmb"));
    parameters += consumerParameter(infNFe()["dest"]);
    parameters += issueParameter(ide.unquotedText("dhEmi"));
    append(parameters, "&vNF=", totals.unquotedText("vNF"), "&vICMS=", totals.unquotedText("vICMS"));
    parameters += digestParameter(nfe());
    append(parameters, "&cIdToken=", givenOrEmpty(cIdToken, "getQrCode(): CIDTOKEN INVALIDO."));

    // The code carries a control byte as a blank, and its hash must check against what it carries.
    const std::string quoted = markup::quote(parameters);
    const std::string carried = markup::unquote(quoted, markup::Quoting::On);
    // The CSC is the taxpayer's secret: it goes into the hash and nowhere else.
    const char* hash = sha1.HashOf((carried + givenOrEmpty(csc, "getQrcode(): CSC INVALIDO.")).c_str());
    return concat("<ce><qrcode>", serviceAddress(), quoted, "&cHashQRCode=", hash, "</qrcode></ce>");
}
