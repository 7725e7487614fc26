/*
 * Prints the receipt for a cancelled SAT sale in two passes over shared members: readXml copies
 * the texts it needs out of the parsed document, then writeXml joins sections of markup built from
 * them and hands the result to render. The overloads that take a document fill the members and
 * those without one build markup, so reading must come first. The sale and its cancellation both
 * print through documentBlock, told apart by key, date and time.
 */
#include "Xml/Cupom_XML/Sat_Cancelamento_Xml_Generic.h"

#include "TQ880.h"
#include "Utils/Log.h"
#include "Xml/Cupom_XML/Layout.h"

using namespace receipt;

// ---- Reading

int Sat_Cancelamento_Xml_Generic::readXml(pugi::xml_node document) {
    // None of the steps reports anything back: a missing element reads as an empty text, and the
    // answer is RET_SUCESSO all the same.
    GetAtrib_Cabecalho(document);
    getBodyXml1(document);
    getBodyXml3(document);
    getBodyXml4(document);
    return RET_SUCESSO;
}

void Sat_Cancelamento_Xml_Generic::GetAtrib_Cabecalho(pugi::xml_node document) {
    readIssuer(infCFeOf(document));
}

void Sat_Cancelamento_Xml_Generic::getBodyXml1(pugi::xml_node document) {
    LOG_INFO("SAT_Xml->writeXml.getBodyXml1(): enter.");
    readKeyAndConsumer(infCFeOf(document));
    // Kept exactly as read, because the QR codes take this text; formatValue shortens only the
    // copy for the total line.
    totalVCFe = infCFeOf(document)["total"].text("vCFe");
}

void Sat_Cancelamento_Xml_Generic::getBodyXml3(pugi::xml_node document) {
    LOG_INFO("SAT_Xml->writeXml.getBodyXml3(): enter.");
    const XmlElement ide = infCFeOf(document)["ide"];
    // The names dEmi and hEmi occur twice in the document: under ide they date the cancellation,
    // while getBodyXml4 reads the pair that dates the sale. Mixing them up would put the wrong
    // date into both blocks and their QR codes.
    ideNserieSAT = ide.text("nserieSAT");
    ideDEmi = ide.text("dEmi");
    ideHEmi = ide.text("hEmi");
    ideAssinaturaQRCODE = ide.text("assinaturaQRCODE");
    chaveCanc = infCFeOf(document).attribute("chCanc");
}

void Sat_Cancelamento_Xml_Generic::getBodyXml4(pugi::xml_node document) {
    LOG_INFO("SAT_Xml->writeXml.getBodyXml4(): enter.");
    infDEmi = infCFeOf(document).text("dEmi");
    infHEmi = infCFeOf(document).text("hEmi");
}

// ---- The receipt

int Sat_Cancelamento_Xml_Generic::writeXml(const char* /*nProt*/, const char* /*dhRecbto*/, int /*tipo*/,
                                           const char* /*cIdToken*/, const char* /*csc*/, int /*via*/,
                                           bool /*dadosConsumidor*/, const char* /*valorPago*/, char* out,
                                           int* ioSize) {
    // The order matters, because markup left open by one section runs on into the next.
    // getBodyXml5 is left out, being empty for this receipt.
    std::string text = getHeaderXml();
    text += getBodyXml1();
    text += getBodyXml2();
    text += getBodyXml3();
    text += getBodyXml4();
    return render(text, out, ioSize);
}

std::string Sat_Cancelamento_Xml_Generic::getHeaderXml() {
    if (useLogoHeader("SAT_Xml", [this](int) { return concat(condensedOn(), issuerLines(), "\n"); })) {
        // With a logo, the issuer's lines are supplied by the callback above, so this section adds
        // only the CNPJ, and it closes its own centring.
        const std::string spacing = spacingTag(getEspacamento1());
        return concat(spacing, condensedOff(), "<cabecalho></cabecalho>", spacing, condensedOn(), "<b><ce>",
                      registrationLine(emitCNPJ), "</ce></b>", condensedOff(), separatorLine());
    }
    LOG_INFO("SAT_Xml->writeXml.getHeader(): return.");
    // The centring lasts into the title.
    return concat("<cespl>10</cespl>", condensedOn(), "<ce>", emitXNome, "\n\n", issuerAddress(),
                  "\n\nCNPJ: ", emitCNPJ, "  IE: ", emitIE, condensedOff(), "\n", separatorLine());
}

std::string Sat_Cancelamento_Xml_Generic::getBodyXml1() {
    LOG_INFO("SAT_Xml->writeXml.getBodyXml1(): enter.");
    // The bold closes ahead of the centring, so the separator line is still centred without being
    // bold, and the next heading has to open bold again.
    std::string text = concat("<b><ce>Extrato No.", receiptNumber("Sat_Xml"),
                              "\nCUPOM FISCAL ELETRONICO - SAT\nCANCELAMENTO</b>\n", separatorLine(),
                              "</ce><b>DADOS DO CUPOM FISCAL ELETRONICO CANCELADO\n</b>");
    // The CPF wins over the CNPJ, and a text of one character or none counts as missing. When both
    // are that short, no consumer line prints.
    const std::string& consumer = destCPF.size() > 1 ? destCPF : destCNPJ;
    if (consumer.size() > 1) append(text, "CPF/CNPJ do Consumidor:   ", consumer, "\n");
    return text;
}

std::string Sat_Cancelamento_Xml_Generic::getBodyXml2() {
    LOG_INFO("SAT_Xml->writeXml.getBodyXml2(): enter.");
    return concat("<b>TOTAL R$ ", formatValue(totalVCFe), "\n</b>");
}

std::string Sat_Cancelamento_Xml_Generic::getBodyXml3() {
    LOG_INFO("SAT_Xml->writeXml.getBodyXml3(): enter.");
    return concat("<ce><b>SAT No. ", deviceNumber(), "</b>\n", documentBlock(chaveCanc, infDEmi, infHEmi),
                  separatorLine(), "</ce>");
}

std::string Sat_Cancelamento_Xml_Generic::getBodyXml4() {
    LOG_INFO("SAT_Xml->writeXml.getBodyXml4(): enter.");
    std::string text = "<b><ce><c>DADOS DO CUPOM FISCAL ELETRONICO DE CANCELAMENTO</c></ce>\n";
    // The cut goes last, since this section ends the receipt.
    append(text, "<ce>SAT No. <b>", deviceNumber(), "</b>\n", documentBlock(chaveId, ideDEmi, ideHEmi),
           "</ce>", cutTag());
    LOG_INFO("SAT_Xml->writeXml.getBodyXml4(): exit.");
    return text;
}

std::string Sat_Cancelamento_Xml_Generic::deviceNumber() const {
    // Three characters to a group: 000123456 prints as 000.123.456.
    return inGroups(ideNserieSAT, 3, '.');
}

std::string Sat_Cancelamento_Xml_Generic::documentBlock(std::string_view id, std::string_view date,
                                                        std::string_view time) const {
    // The QR code holds the key, a bar and the fields from qrFields. Total and signature come from
    // members and are therefore the same in both blocks.
    return concat(dateLine(date, time), "\n", condensedOn(), keyGroups(id), condensedOff(), "\n",
                  keyBarcode(id, "80"), "\n<qrcode>", id, "|",
                  qrFields(date, time, totalVCFe, ideAssinaturaQRCODE), "</qrcode>");
}

// ---- Layout

std::string Sat_Cancelamento_Xml_Generic::getEspacamento1() {
    return configuredSpacing();
}

std::string Sat_Cancelamento_Xml_Generic::formatValue(std::string_view value) {
    // Compares by number, so "0" and "0.00" both give "0.0". The decimal point stays a point here,
    // whereas Sat_Xml_Generic turns it into a comma.
    return std::string(leadingDouble(value) == 0 ? "0.0" : shortAmount(value));
}

std::string Sat_Cancelamento_Xml_Generic::writeRight(std::string_view label, std::string_view value) {
    return spread(label, value);
}

std::string Sat_Cancelamento_Xml_Generic::tspace(std::string_view s1, std::string_view s2,
                                                 std::string_view s3, std::string_view s4,
                                                 std::string_view s5, std::string_view s6,
                                                 std::string_view s7, std::string_view s8,
                                                 std::string_view s9) {
    const std::string product = concat(s1, " ", s2, " ", s3, " ");
    const std::string figures = concat(s4, " ", s5, "x", s6, " ", s7, " ", s8, " ");
    // At least two blanks must be left for one line. With 48 columns, a product of 20, figures of
    // 20 and an s9 of 6 leave 2, and all share the line; an s9 of 7 leaves 1, so the figures move
    // down behind 48 - 27 = 21 blanks.
    const int room = lineWidth() - columns(product, figures, s9);
    if (room > 1) return concat(product, figures, blanks(room), s9);
    return concat(product, "\n", blanks(lineWidth() - columns(figures, s9)), figures, s9);
}
