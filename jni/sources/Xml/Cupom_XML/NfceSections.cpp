// The sections of the DANFE NFC-e, in print order.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "Printers/Type_Printer.h"
#include "RQ/MasterController.h"
#include "Utils/Log.h"
#include "Utils/Text.h"
#include "Utils/Utils.h"
#include "Xml/Cupom_XML/Layout.h"
#include "Xml/Cupom_XML/Nfce_Xml_Generic.h"

using namespace receipt;

namespace {

// Turns the width of the logo in dots into columns: 180 dots take 20, and a remainder is dropped.
constexpr int kDotsPerColumn = 9;
constexpr int kNumberDigits = 9;
constexpr int kSeriesDigits = 3;

bool isModel(int type) {
    return printer_nfce->getType() == type;
}

// The models whose separator line is a row of dashes, which needs no room around it.
bool hasDashedSeparator() {
    return isModel(TIPO_TQ_440) || isModel(TIPO_KMV);
}

// ---- The issuer

bool hasRegistration(std::string_view im) {
    // One or two characters count as no registration, and the issuer block then leaves out its
    // label as well.
    return im.size() > 2;
}

// Counts the logo, the name, the label with its leading blank, and the number. At width 48 without
// a logo, a name of 30 and a number of 10 take 44 columns and fit.
bool fitsBesideName(std::string_view name, std::string_view im, int logoColumns) {
    return logoColumns + columns(name, " IM:", im) <= lineWidth();
}

std::string issuerBesideLogo(XmlElement emit, int logoWidth) {
    const XmlElement address = emit["enderEmit"];
    const std::string name = emit.text("xNome");
    const std::string im = emit.text("IM");

    std::string text = concat(condensedOn(), name);
    if (hasRegistration(im)) {
        // A registration that does not fit next to the name moves to a line of its own instead of
        // being wrapped in the middle.
        append(text, fitsBesideName(name, im, logoWidth / kDotsPerColumn) ? " " : "\n", "IM:", im);
    }
    append(text, "\nCNPJ: ", emit.text("CNPJ"), " I.E: ", emit.text("IE"), "\n");
    append(text, address.text("xLgr"), ",", address.text("nro"), " - ", address.text("xBairro"), ", ",
           address.text("xMun"), "-", address.text("UF"), condensedOff());
    return text;
}

std::string plainIssuer(XmlElement emit) {
    const XmlElement address = emit["enderEmit"];
    const std::string im = emit.text("IM");

    std::string name = emit.text("xNome");
    if (hasRegistration(im)) {
        // The test has already counted the one blank that spread guarantees, so a line that passes
        // stays within the width. Otherwise the number stands alone on the next line, without its
        // label.
        name = fitsBesideName(name, im, 0) ? spread(name, "IM:" + im) : concat(name, "\n", im);
    }
    // spread fills the line of CNPJ and IE up to the right edge, which is why the address follows
    // without a line feed.
    return concat(condensedOn(), name, "\n", spread("CNPJ: " + emit.text("CNPJ"), "IE: " + emit.text("IE")),
                  address.text("xLgr"), ", ", address.text("nro"), " ", address.text("xBairro"), ", ",
                  address.text("xMun"), " - ", address.text("UF"), condensedOff());
}

// ---- Payments

std::string amountLine(std::string_view label, std::string_view amount) {
    return Nfce_Xml_Generic::writeRight(label, Nfce_Xml_Generic::formatValue(amount));
}

// The result of one pass over the payments. The other means are laid out at once, while cash stays
// a number because the amount to print depends on what the consumer paid.
struct Payments {
    std::string lines;  // of every means but cash
    double cash = 0;
    double others = 0;

    // The cash that changed hands: what the consumer paid, when that is known, less the other means.
    double cashShown(double paid) const {
        // A paid amount of 0 means that it is not known, and the cash of the document stands. With
        // 100 paid and 60 by other means, 40 is shown; with cash alone, the whole 100.
        if (others > 0) return paid == 0 ? cash : std::fabs(paid - others);
        return paid > 0 ? paid : cash;
    }
};

Payments readPayments(XmlElement infNFe) {
    Payments payments;
    for (XmlElement pag = infNFe["pag"]; pag; pag = pag.next()) {
        const int code = leadingInt(pag.text("tPag"));
        const std::string amount = pag.text("vPag");
        if (code == kCashPayment) {
            payments.cash += Utils::Convert_StringtoDouble(amount);
        } else if (const std::string name = paymentName(code); !name.empty()) {
            payments.lines += amountLine(name, amount);
            payments.others += Utils::Convert_StringtoDouble(amount);
        }
    }
    return payments;
}

// ---- Dates

constexpr std::size_t kDateLength = 10;  // 2016-05-20

// "2016-05-20T10:22:33-03:00" as "20/05/2016 10:22:33". The day and the month are counted from the end
// of the date; one too short for that stays as it is.
std::string dateAndTime(std::string_view stamp) {
    constexpr std::size_t kShortestDate = 8;
    constexpr std::size_t kTimeLength = 8;
    std::string date(stamp.substr(0, kDateLength));
    if (const std::size_t n = date.size(); n >= kShortestDate) {
        std::replace(date.begin(), date.end(), '-', '/');
        // With ten characters the indexes are 8, 9, 7, 5, 6 and 4: the day, a slash, the month and
        // a slash, all from the reshaped date. The year then comes from the front of the stamp.
        date = {date[n - 2], date[n - 1], date[n - 3], date[n - 5], date[n - 4], date[n - 6]};
        date += stamp.substr(0, 4);
    }
    // Skips the character between date and time, and eight characters leave out the zone. A stamp
    // without a time ends in the blank.
    return concat(date, " ", slice(stamp, kDateLength + 1, kTimeLength));
}

// The issue date is reshaped only when it is whole, and keeps none of its dashes.
std::string issueDateAndTime(std::string dhEmi) {
    // The blank matches the one that dateAndTime puts behind a date.
    if (dhEmi.size() < kDateLength) return dhEmi + " ";
    std::replace(dhEmi.begin(), dhEmi.begin() + kDateLength, '-', '/');
    return dateAndTime(dhEmi);
}

std::optional<std::string> documentOrCaller(std::string documentText, const char* callerText) {
    // The document's own value wins from three characters on. A caller's text is quoted before it
    // joins the tags, and even an empty one counts as given; with neither, the caller of this
    // function leaves the line out.
    if (documentText.size() > 2) return documentText;
    if (callerText != nullptr) return markup::quote(callerText);
    return std::nullopt;
}

// ---- The consumer

// Empty when the document does not identify the consumer.
std::string identification(XmlElement dest) {
    // The order is the priority: the first element with a text identifies the consumer, and the
    // others are not read.
    constexpr std::pair<const char*, const char*> kKinds[] = {
        {"CPF", "CPF: "}, {"CNPJ", "CNPJ: "}, {"idEstrangeiro", "id. Estrangeiro: "}};
    for (const auto& [element, label] : kKinds) {
        if (const std::string number = dest.text(element); !number.empty()) return label + number;
    }
    return {};
}

std::string nameAndAddress(XmlElement dest) {
    // A separator is written only with its field, so a missing number leaves no stray comma. Texts
    // of a single character are dropped too.
    const auto field = [](const std::string& text, const char* after) {
        return text.size() > 1 ? text + after : std::string();
    };
    const XmlElement address = dest["enderDest"];
    return concat(field(dest.text("xNome"), "\n"), field(address.text("xLgr"), ", "),
                  field(address.text("nro"), ", "), field(address.text("xBairro"), " - "),
                  field(address.text("xMun"), "\n"));
}

}  // namespace

std::string Nfce_Xml_Generic::getHeaderXml() {
    const XmlElement emit = infNFe()["emit"];
    // The text beside the logo depends on the logo's width, so it is handed over as a function of
    // it. On true the section is the header tag alone; otherwise the issuer is printed as plain
    // text after its spacing.
    if (useLogoHeader("Nfce_Xml_Generic", [&](int logoWidth) { return issuerBesideLogo(emit, logoWidth); })) {
        return "<cabecalho></cabecalho>";
    }
    return spacingTag(getEspacamento2()) + plainIssuer(emit);
}

std::string Nfce_Xml_Generic::getBodyXml1() {
    // The centring opened at the end of this line stays open beyond the section: getBodyXml2
    // closes it, so the two must be printed one after the other.
    std::string text = concat("<cespl>10</cespl>", separatorLine(), "<ce>", condensedOn());
    if (isCancellation()) {
        text += "<e><b>CANCELAMENTO</b></e>\n<dt></dt> - <hr></hr>\n";
    } else {
        text +=
            "DANFE NFC - e Documento Auxiliar\n"
            "da Nota Fiscal de Consumidor Eletrônica\n"
            "<b>Não permite aproveitamento de crédito de ICMS</b>"_latin1;
    }
    text += condensedOff();
    if (!isModel(TIPO_TQ_440) && !isModel(TIPO_VOREL_P27)) text += "<cespl>20</cespl><l></l>";
    return text;
}

std::string Nfce_Xml_Generic::getBodyXml2() {
    // Closes the centring of getBodyXml1. On the TQ 440 model the separator is still printed
    // inside it, on the others after it.
    std::string text =
        isModel(TIPO_TQ_440) ? concat(separatorLine(), "</ce>") : concat("</ce>", separatorLine());
    append(text, condensedOn(), writeRight("#|COD |DESC |QTD |UN |VL UNIT R$|", "| TOT ITEM R$"),
           condensedOff(), separatorLine());
    if (!hasDashedSeparator()) text += "<cespl>20</cespl><l></l>";

    append(text, "<cespl>25</cespl>", condensedOn());
    for (XmlElement det = infNFe()["det"]; det; det = det.next()) {
        const XmlElement prod = det["prod"];
        // Prices, discount and other charges pass through formatValue, while the quantity goes as
        // the document writes it. The strings behind the c_str pointers live only until this
        // statement ends.
        text += tspace(det.attribute("nItem"), prod.text("cProd"), prod.text("xProd"), prod.text("qCom"),
                       prod.text("uCom"), formatValue(prod.text("vUnCom")), "", "",
                       formatValue(prod.text("vProd")), det.text("infAdProd").c_str(),
                       formatValue(prod.text("vDesc")).c_str(), formatValue(prod.text("vOutro")).c_str());
    }
    append(text, condensedOff(), "\n\n");
    return text;
}

std::string Nfce_Xml_Generic::getBodyXml3() {
    // Cleared first, so that a document without items does not show the number of an earlier one.
    // The loop keeps the nItem of the last item and does not count.
    qtdItens.clear();
    for (XmlElement det = infNFe()["det"]; det; det = det.next()) qtdItens = det.attribute("nItem");

    const std::string vNF = infNFe()["total"]["ICMSTot"].text("vNF");
    const double total = leadingDouble(vNF);
    // 0 stands for an amount that was not given and raises no complaint. A short payment clears
    // imprime and is logged, but the section is still built to its end.
    if (valorPago != 0 && valorPago < total) {
        imprime = false;
        LOG_ERROR("Nfce_Xml_Generic->writeXml(): Total cupom= " << total);
        LOG_ERROR("Nfce_Xml_Generic->writeXml(): Valor pago= " << valorPago);
        LOG_ERROR("Nfce_Xml_Generic->writeXml(): Valor_Pago ? menor que o total da venda.");
    }

    const Payments payments = readPayments(infNFe());
    std::string text = concat(condensedOn(), writeRight("QTD. TOTAL DE ITENS", qtdItens), "<b>",
                              amountLine("VALOR TOTAL R$", vNF), "</b>", payments.lines);
    // Cash comes after the other means, summed into a single line however many cash entries the
    // document has.
    if (payments.cash > 0) {
        text += amountLine(paymentName(kCashPayment), twoDecimals(payments.cashShown(valorPago)));
    }
    // With 50.00 paid on a total of 42.50, the change is 7.50. An amount that was not given stays
    // below any positive total and prints neither line.
    if (valorPago >= total) {
        append(text, "\n", amountLine("Total Pago", twoDecimals(valorPago)),
               amountLine("\nTroco", twoDecimals(valorPago - total)));
    }
    append(text, condensedOff(), separatorLine());
    return text;
}

std::string Nfce_Xml_Generic::getBodyXml4() {
    std::string text = "<cespl>15</cespl>";

    // The tax block brings its own closing separator, so leaving it out leaves no empty frame
    // behind.
    if (const std::string taxes = infNFe()["total"]["ICMSTot"].text("vTotTrib"); hasValue(taxes)) {
        if (!hasDashedSeparator()) text += "<cespl>10</cespl><l></l>";
        append(text, condensedOn(), "Informação dos Tributos Totais Incidentes\n"_latin1,
               amountLine("(Lei Federal 12.741/2012)", taxes), condensedOff(), "<cespl>10</cespl>",
               separatorLine(), "<cespl>10</cespl><l></l>");
    }

    if (const std::string remarks = infNFe()["infAdic"].text("infCpl"); !remarks.empty()) {
        append(text, condensedOn(), withLineBreaks(remarks), condensedOff(), "<cespl>10</cespl>",
               separatorLine());
        if (!hasDashedSeparator()) text += "<cespl>10</cespl>";
    }

    // Both tags stay open over the first lines of the next section.
    append(text, condensedOn(), "<ce>");
    // At most one notice is printed, and contingency goes before the test environment.
    if (isContingency()) {
        text += "<b>EMITIDA EM CONTINGÊNCIA</b>\n\n"_latin1;
    } else if (infNFe()["ide"].text("tpAmb") == "2") {
        text += "<cespl>10</cespl><b>EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO\nSEM VALOR FISCAL\n\n</b>"_latin1;
    }
    return text;
}

// Begins inside the condensed and centred text that getBodyXml4 leaves open, so it has to follow
// that section directly.
std::string Nfce_Xml_Generic::getBodyXml5() {
    const XmlElement ide = infNFe()["ide"];
    std::string text;
    append(text, "<b>Número:</b> "_latin1, addZerosToLeft(ide.text("nNF"), kNumberDigits));
    append(text, "\n<b>Série:</b> "_latin1, addZerosToLeft(ide.text("serie"), kSeriesDigits));
    append(text, "\n<b>Emissão:</b> "_latin1, issueDateAndTime(ide.text("dhEmi")));
    text += "<cespl>20</cespl>\n";
    // Remembers where the copy label starts within the text of this section; npos says that there
    // is none, as on a cancellation. Text put in before the label must be added before its
    // position is taken.
    copyLabel = std::string::npos;
    if (!isCancellation()) {
        text += "\n";
        copyLabel = text.size();
        text += kConsumerCopyLabel;
    }

    append(text, "<ce>Consulte pela Chave de Acesso em\n", settings().urlConsulta.text(), "\n");
    append(text, "<cespl>5</cespl><b>CHAVE DE ACESSO</b>\n<c>", keyGroups(infNFe().attribute("Id")),
           "</c></ce>");
    append(text, condensedOff(), "<cespl>10</cespl>", separatorLine(), "<cespl>10</cespl>");

    append(text, condensedOn(), "<ce><b>CONSUMIDOR</b>\n<cespl>20</cespl>", consumerBlock());
    // getQrCode returns nothing when the access key is too short; the caption above it is printed
    // all the same.
    append(text, "<cespl>15</cespl>\nConsulta via Leitor QR Code</ce>", getQrCode(), "<cespl>10</cespl>");
    if (!isCancellation()) text += protocolBlock();
    // The line feed and the cut come last, after the condensed type opened for the consumer has
    // been closed.
    append(text, condensedOff(), "<l></l>", cutTag());
    return text;
}

std::string Nfce_Xml_Generic::consumerBlock() const {
    const XmlElement dest = infNFe()["dest"];
    std::string text = identification(dest);
    // Returns before the name and address, which are printed only for an identified consumer and
    // only when dadosConsumidor asks for them.
    if (text.empty()) return "CONSUMIDOR NÃO IDENTIFICADO"_latin1;
    if (dadosConsumidor) append(text, " ", nameAndAddress(dest));
    return text;
}

std::string Nfce_Xml_Generic::protocolBlock() const {
    // The protocol is read from under the root element, beside the invoice and not inside it. Its
    // number and its time fall back to nProt and dhRecbto separately, so one may come from the
    // document and the other from the caller.
    const XmlElement infProt = doc.firstChild()["protNFe"]["infProt"];
    std::string text;
    if (const auto number = documentOrCaller(infProt.text("nProt"), nProt)) {
        append(text, "<ce>Protocolo de Autorização:\n"_latin1, *number, "</ce>");
    }
    text += "\n";
    if (const auto stamp = documentOrCaller(infProt.text("dhRecbto"), dhRecbto)) {
        append(text, "<ce>", dateAndTime(*stamp), "</ce>");
    }
    return text;
}
