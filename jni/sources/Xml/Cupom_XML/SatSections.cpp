// The sections of the CF-e SAT receipt, in print order.

#include "Utils/Log.h"
#include "Utils/Text.h"
#include "Utils/Utils.h"
#include "Xml/Cupom_XML/Layout.h"
#include "Xml/Cupom_XML/Sat_Xml_Generic.h"

using namespace receipt;

namespace {

using Sat = Sat_Xml_Generic;

// Each # takes one digit, fourteen here and eleven in the CPF mask. maskedConsumerNumber checks
// the length before it applies either.
constexpr const char* kCnpjMask = "##.###.###/####-##";
constexpr const char* kCpfMask = "###.###.###-##";

double number(XmlElement parent, const char* child) {
    return Utils::Convert_StringtoDouble(parent.text(child));
}

std::string rounded(double amount) {
    return twoDecimals(Utils::arredondarAbnt(amount));
}

std::string amountLine(std::string_view label, std::string_view amount) {
    return Sat::writeRight(label, Sat::formatValue(amount));
}

// The item's discount and its surcharge, each with the value that it leaves.
std::string itemAdjustments(XmlElement prod) {
    const std::string discount = prod.text("vDesc");
    const std::string surcharge = prod.text("vOutro");
    if (!hasValue(discount) && !hasValue(surcharge)) return {};

    std::string text;
    // Running value of the item, changed by each adjustment before its line is made. With vProd
    // 10.00, a discount of 1.00 and a surcharge of 0.50, the net lines show 9.00 and then 9.50.
    double net = leadingDouble(prod.text("vProd"));
    // Captures `net` by reference, so that each call prints the value as it stands at that moment;
    // a copy would repeat the price before any adjustment.
    const auto netLine = [&net] { return amountLine("Valor líquido"_latin1, rounded(net)); };
    if (hasValue(discount)) {
        net -= Utils::Convert_StringtoDouble(discount);
        append(text, "<b>", Sat::writeRight("Desconto", "-" + Sat::Pointer_to_Comme(discount)), netLine(),
               "</b>");
    }
    if (hasValue(surcharge)) {
        net += Utils::Convert_StringtoDouble(surcharge);
        append(text, "\n<b>", Sat::writeRight("Acréscimo"_latin1, "+" + Sat::Pointer_to_Comme(surcharge)),
               "\n", netLine(), "</b>");
    }
    return text;
}

std::string serviceTaxDeduction(XmlElement issqn) {
    const std::string deduction = issqn.text("vDeducISSQN");
    if (!hasValue(deduction)) return {};
    // The base printed is the document's own vBC; it is not worked out here from the deduction.
    return concat("\n", Sat::writeRight("Dedução para ISSQN"_latin1, "-" + Sat::formatValue(deduction)), "\n",
                  amountLine("Base de cálculo ISSQN"_latin1, issqn.text("vBC")));
}

std::string itemLines(XmlElement det) {
    const XmlElement prod = det["prod"];
    const std::string tax = det["imposto"].text("vItem12741");
    // The arguments follow the column headings that getBodyXml2 prints, so a change of order has
    // to be made in both. The asterisk after the tax points to the note that getBodyXml4 adds
    // below the tax total.
    const std::string item =
        Sat::tspace(det.attribute("nItem"), Sat::Pointer_to_Comme(prod.text("cProd")),
                    Sat::Pointer_to_Comme(prod.text("qCom")), prod.text("uCom"), prod.text("vUnCom"),
                    hasValue(tax) ? concat("(", Sat::formatValue(tax), ")*") : "", " ", prod.text("xProd"),
                    Sat::formatValue(prod.text("vProd")));
    return concat("<cespl>25</cespl>", item, itemAdjustments(prod), "<cespl>35</cespl>",
                  serviceTaxDeduction(det["imposto"]["ISSQN"]), "\n");
}

// Empty when the sale as a whole has no such discount or surcharge.
std::string saleAdjustment(std::string_view label, const std::string& amount) {
    const std::string shown = Sat::formatValue(amount);
    // Tested on the formatted text, whose decimal sign is a comma. As only the start is compared,
    // a zero with further decimals, such as 0,000, is left out too.
    if (shown.empty() || startsWith(shown, "0,00")) return {};
    return amountLine(label, rounded(Utils::Convert_StringtoDouble(amount)));
}

// The subtotal is the total before the discount or surcharge on the whole sale. The goods' total in ICMSTot
// would leave out the services, which are taxed under ISSQN.
std::string subtotalLines(XmlElement total) {
    const XmlElement adjustments = total["DescAcrEntr"];
    const std::string discount = adjustments.text("vDescSubtot");
    const std::string surcharge = adjustments.text("vAcresSubtot");
    const double sale = number(total, "vCFe");
    // Undoes the adjustments on the total: 95.00 paid after a discount of 10.00 and a surcharge of
    // 5.00 gives 95 + 10 - 5 = 100.00.
    const std::string subtotal =
        rounded(sale + Utils::Convert_StringtoDouble(discount) - Utils::Convert_StringtoDouble(surcharge));
    // The amounts are compared as rounded text, so that a tiny floating-point difference does not
    // bring up a subtotal equal to the total. A discount and a surcharge that cancel out print
    // their own lines without a subtotal.
    return concat(subtotal != rounded(sale) ? amountLine("Subtotal", subtotal) : "",
                  saleAdjustment("Descontos", discount), saleAdjustment("Acréscimos"_latin1, surcharge));
}

std::string paymentLines(XmlElement pgto) {
    const auto complain = [](const char* what) {
        LOG_FOR("getBodyXml3", LOG_LEVEL_ERROR, "Sat_Xml_Generic::getBodyXml3(): TIPO DE PAGAMENTO " << what);
    };

    std::string text;
    for (XmlElement means = pgto["MP"]; means; means = means.next()) {
        const std::string code = means.text("cMP");
        if (code.empty()) {
            complain("N?O ENCONTRADO NO XML.");
            // A payment without a code ends the list, whereas an unknown code below only loses its
            // own line. The change is printed in both cases.
            break;
        }
        if (const std::string name = paymentName(leadingInt(code)); !name.empty()) {
            text += amountLine(name, means.text("vMP"));
        } else {
            complain("DESCONHECIDO.");
        }
    }
    append(text, amountLine("Troco", pgto.text("vTroco")), "\n");
    return text;
}

// The remarks of infAdic/xTexto, then those of each obsFisco inside infAdic, then those of each obsFisco
// beside it (where today's layout puts them), under one heading. SAT test documents carry "xTexto1" in the
// place of a remark.
std::string taxAuthorityRemarks(XmlElement infCFe) {
    static constexpr std::string_view kPlaceholder = "xTexto1";
    std::string remarks;
    const auto add = [&remarks](const std::string& remark) {
        // A remark of a single character counts as none.
        if (remark.size() >= 2 && remark != kPlaceholder) append(remarks, remark, "\n");
    };
    const auto addEach = [&add](XmlElement parent) {
        for (XmlElement field = parent["obsFisco"]; field; field = field.next()) add(field.text("xTexto"));
    };
    const XmlElement infAdic = infCFe["infAdic"];
    add(infAdic.text("xTexto"));
    addEach(infAdic);
    addEach(infCFe);
    // The heading depends on what was collected, so it never stands alone.
    if (remarks.empty()) return {};
    // Expects condensed print to be on already, as getBodyXml3 leaves it: it is switched off for
    // the heading and on again for the remarks.
    return concat(condensedOff(), "\nOBSERVAÇÕES DO FISCO\n"_latin1, condensedOn(), remarks);
}

std::string deliveryLines(XmlElement entrega) {
    const std::string street = entrega.text("xLgr");
    // A street of two characters or fewer means there is no delivery address, and the whole block
    // is dropped.
    if (street.size() <= 2) return {};
    const std::string complement = entrega.text("xCpl");
    const std::string town = entrega.text("xMun");
    // The optional parts bring their own separators, so a missing one leaves no stray dash or
    // double blank. Rua A, number 10, complement Apto 2, district Centro, town Santos and state SP
    // read "Rua A, 10 Apto 2 Centro - Santos - SP".
    return concat("DADOS PARA ENTREGA\n", condensedOn(), "Endereço: "_latin1, street, ", ",
                  entrega.text("nro"), complement.empty() ? "" : " " + complement, " ",
                  entrega.text("xBairro"), " - ", town.empty() ? "" : town + " - ", entrega.text("UF"),
                  condensedOff(), "\n");
}

// "900.004.019"; empty for a number too short to have three groups.
std::string deviceNumber(std::string_view serial) {
    constexpr std::size_t kGroup = 3;
    // Seven characters are enough for a third group, if a short one: 9000040 gives 900.004.0.
    // Anything after the ninth is cut off.
    return serial.size() > 2 * kGroup ? inGroups(serial.substr(0, 3 * kGroup), kGroup, '.') : "";
}

}  // namespace

std::string Sat_Xml_Generic::getHeaderXml() {
    const std::string spacing = spacingTag(getEspacamento());
    const std::string registration = registrationLine(Utils::mascara(emitCNPJ.c_str(), kCnpjMask));
    // This call decides the layout and also loads the header tag, so it must come before the text
    // with the cabecalho tag is rendered. The issuer's lines then print beside the logo, and only
    // the registration is left for the text here.
    if (useLogoHeader("Sat_Xml_Generic", [this](int) { return "<c>" + issuerLines(); })) {
        return concat(spacing, "<cabecalho></cabecalho>", spacing, "<b><ce>", registration, "</ce></b>",
                      separatorLine());
    }
    return concat(spacing, "<ce>", issuerLines(), "\n", registration, "</ce>", separatorLine());
}

std::string Sat_Xml_Generic::maskedConsumerNumber() const {
    // The length decides, with the CPF tried first. A number of any other length gives an empty
    // text, on which getBodyXml1 leaves out the consumer.
    if (destCPF.size() == kCpfDigits) return Utils::mascara(destCPF.c_str(), kCpfMask);
    if (destCNPJ.size() == kCnpjDigits) return Utils::mascara(destCNPJ.c_str(), kCnpjMask);
    return {};
}

std::string Sat_Xml_Generic::getBodyXml1() {
    std::string text = concat("<b><ce>Extrato No.", receiptNumber("Sat_Xml_Generic"),
                              "\nCUPOM FISCAL ELETRÔNICO - SAT</ce></b><cespl>10</cespl>"_latin1);
    // Without a usable number the consumer's name is left out as well; the receipt goes on and the
    // reason is logged.
    if (const std::string consumer = maskedConsumerNumber(); consumer.empty()) {
        LOG_ERROR("Sat_Xml_Generic::getBodyXml1(): CPF e CNPJ do destinat?rio inv?lidos");
    } else {
        const std::string name = infCFe()["dest"].text("xNome");
        append(text, separatorLine(), condensedOn(), "CPF/CNPJ do Consumidor:   ", consumer, condensedOff(),
               "\n");
        // A name of one character counts as missing, but its label is printed all the same.
        append(text, "<cespl>10</cespl>Razão Social/Nome:  "_latin1, name.size() > 1 ? name : "", "\n");
    }
    return text + spacingTag(getEspacamento());
}

std::string Sat_Xml_Generic::getBodyXml2() {
    return concat("<cespl>10</cespl>", separatorLine(), condensedOn(),
                  "#COD|QTD|UN|VL UN R$|(VL TR R$)*|DESC|VL ITEM R$", condensedOff(), "\n", separatorLine(),
                  "\n", spacingTag(getEspacamento()));
}

std::string Sat_Xml_Generic::getBodyXml3() {
    const XmlElement total = infCFe()["total"];
    // Condensed print is switched on here and stays on through items, totals and payments until
    // the end of this section, so whatever is called in between must leave it on.
    std::string text = condensedOn();
    // Without detail the section comes down to the total: items, subtotal, payments and the tax
    // authority's remarks are all left out.
    if (showsDetail()) {
        for (XmlElement det = infCFe()["det"]; det; det = det.next()) text += itemLines(det);
        append(text, "\n", subtotalLines(total));
    }
    append(text, "<cespl>10</cespl><b>", amountLine("TOTAL R$", total.text("vCFe")), "</b>");
    if (showsDetail()) {
        append(text, "\n", paymentLines(infCFe()["pgto"]), taxAuthorityRemarks(infCFe()));
    }
    append(text, condensedOff(), separatorLine());
    return text;
}

std::string Sat_Xml_Generic::getBodyXml4() {
    const std::string spacing = spacingTag(getEspacamento());
    std::string text = deliveryLines(infCFe()["entrega"]);

    if (const std::string remarks = infCFe()["infAdic"].text("infCpl"); detalheVenda && remarks.size() > 1) {
        // With `tributos` set no separator is added here, because the tax block below ends with
        // its own.
        append(text, "OBSERVAÇÕES DO CONTRIBUINTE\n"_latin1, spacing, condensedOn(), withLineBreaks(remarks),
               condensedOff(), "\n", tributos ? "" : separatorLine());
    }

    LOG_INFO("Valor trib = " << tributos);
    if (const std::string taxes = infCFe()["total"].text("vCFeLei12741"); tributos && hasValue(taxes)) {
        append(text, "<cespl>10</cespl>", detalheVenda ? "\n" : "", spacing, condensedOn(),
               amountLine("Valor aproximado dos tributos deste cupom R$", taxes),
               "(Conforme Lei Fed. 12.741/2012)<cespl>10</cespl>\n");
        // Explains the asterisk beside the items' taxes, so it is needed only where items are
        // listed.
        if (showsDetail()) text += "<cespl>10</cespl>*Valor aproximado dos tributos do item\n";
        append(text, condensedOff(), separatorLine(), spacing);
    }
    return text;
}

std::string Sat_Xml_Generic::getBodyXml5() {
    const XmlElement ide = infCFe()["ide"];
    const std::string date = ide.text("dEmi");
    const std::string time = ide.text("hEmi");

    // The centring opened here stays open across the date, the key and the barcode, and is closed
    // after the QR code.
    std::string text = concat("<cespl>10</cespl>\n<ce><b>SAT No. ", deviceNumber(ide.text("nserieSAT")),
                              spacingTag(getEspacamento()), "</b>\n", dateLine(date, time));
    // The key appears twice: in groups for reading, then as a barcode when there is something
    // after its prefix.
    append(text, "<c>", keyGroups(chaveId), "</c><cespl>20</cespl>");
    if (chaveId.size() > kKeyPrefixLength) text += keyBarcode(chaveId, "50");

    text += "\n<qrcode>";
    if (chaveId.size() < kKeyPrefixLength) {
        LOG_ERROR("Sat_Xml_Generic: Chave de consulta n?o encontrada.");
    } else {
        append(text, chaveId, "|");
    }
    // The QR code takes date, time and total as the document writes them, for example
    // 20160520102233, while dateLine above formats the same values for the reader.
    append(text, qrFields(date, time, infCFe()["total"].text("vCFe"), ide.text("assinaturaQRCODE")),
           "</qrcode></ce>");
    append(text,
           "Consulte o QR CODE pelo aplicativo \"De olho na nota\", "
           "disponivel na AppStore (Apple) e PlayStore (Android).\n\n",
           cutTag());
    return text;
}
