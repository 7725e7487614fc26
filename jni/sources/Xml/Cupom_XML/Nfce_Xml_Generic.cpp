/*
 * Renders an NFC-e as receipt markup and passes the text to the engine that Receipt owns. readXml
 * must run first, because it stores the element under which the sections look up the NFe. writeXml
 * then puts its arguments into fields, since the section getters take no parameters, and
 * joinSections calls those getters in print order. Building the text also has side effects: it can
 * clear `imprime`, on which writeXml refuses the job, and it sets `copyLabel`, from which
 * establishmentCopy makes the second copy of a contingency receipt.
 */
#include "Xml/Cupom_XML/Nfce_Xml_Generic.h"

#include <algorithm>

#include "Printers/Type_Printer.h"
#include "RQ/MasterController.h"
#include "TQ880.h"
#include "Utils/Log.h"
#include "Utils/Text.h"
#include "Utils/Utils.h"
#include "Xml/Cupom_XML/Layout.h"

using namespace receipt;

Type_Printer* printer_nfce = nullptr;

namespace {

// The values of `via`; any other asks for both copies.
constexpr int kConsumerCopy = 0;
constexpr int kEstablishmentCopy = 1;

bool isGiven(const char* text) {
    return text != nullptr && *text != '\0';
}

// The blanks that take an item's value to the end of its second line, or else of its third. A longer item
// has its value at the end of its last line, so that its details and the next item start lines of their own.
int wrappedItemBlanks(int textColumns, int valueColumns) {
    // With a width of 48, 50 columns of text and a value of 5 overflow by 7, so 48 - 7 = 41 blanks
    // end the value at column 96, the end of the second line. With 92 and 8 the overflow is 52,
    // more than 48 - 8 = 40, so 96 - 52 = 44 blanks end it at 144.
    constexpr int kMostLinesLaidOut = 3;
    const int width = lineWidth();
    const int itemColumns = textColumns + valueColumns;
    if (itemColumns > kMostLinesLaidOut * width) return blanksToLineEnd(itemColumns);
    const int overflow = itemColumns - width;
    // Unsigned on purpose: an item that only just missed the one-line form takes three lines too.
    const bool takesThreeLines =
        static_cast<unsigned>(width - valueColumns) < static_cast<unsigned>(overflow);
    // A negative overflow turns into a huge unsigned number in the test above. With 47 columns on
    // a width of 48 it is -1, which gives 96 + 1 = 97 blanks and ends the value at 144.
    return (takesThreeLines ? 2 * width : width) - overflow;
}

}  // namespace

Nfce_Xml_Generic::Nfce_Xml_Generic() : Receipt(AlignmentFeed::On) {
    printer_nfce = Type_Printer::GetInstance();
}

// Both accepted roots leave `node` as the parent of the NFe element, so that nfe() works alike for
// them: the document itself for a bare NFe, the root element for an nfeProc.
int Nfce_Xml_Generic::readXml(pugi::xml_node document) {
    const std::string_view kind = document.first_child().name();
    if (kind == "NFe") {
        node = XmlElement(document);
    } else if (kind == "nfeProc") {
        doc = XmlElement(document);
        node = doc.firstChild();
    }
    return RET_SUCESSO;
}

int Nfce_Xml_Generic::writeXml(const char* protocol, const char* protocolTime, int layout, const char* token,
                               const char* secret, int via, bool withConsumerData, const char* amountPaid,
                               char* out, int* ioSize) {
    nProt = protocol;
    dhRecbto = protocolTime;
    tipo = layout;
    cIdToken = token;
    csc = secret;
    dadosConsumidor = withConsumerData;
    valorPago = amountPaid != nullptr ? leadingDouble(amountPaid) : 0;

    if (optionValue(tipo) > kLayoutCancellation) {
        LOG_ERROR("Nfce_Xml_Generic->writeXml(): TIPO DE CUPOM NAO EXISTE");
        return RET_PARAMETRO_INVALIDO;
    }
    LOG_INFO("Nfce_Xml_Generic->writeXml(): CUPOM "
             << (optionValue(tipo) == kLayoutComplete ? "COMPLETO" : "RESUMIDO"));
    // The whole text is built before anything goes to `out`, because a payment below the total
    // only shows while the sections are being put together.
    const std::string text = joinSections();
    if (!imprime) {
        LOG_ERROR("Nfce_Xml_Generic->writeXml():var imprime = false");
        return RET_PARAMETRO_INVALIDO;
    }

    // Outside contingency there is one copy, and `via` is not looked at.
    if (!isContingency()) {
        LOG_INFO("Nfce_Xml_Generic_TQ880->writeXml(): CUPOM COMUM. ");
        return render(text, out, ioSize);
    }
    LOG_INFO("Nfce_Xml_Generic_TQ880->writeXml(): CUPOM EMITIDO EM CONTINGENCIA. ");
    switch (optionValue(via)) {
        case kConsumerCopy:
            LOG_INFO("Nfce_Xml_Generic_TQ880->writeXml(): IMPRIMINDO APENAS VIA CONSUMIDOR.");
            return render(text, out, ioSize);
        case kEstablishmentCopy:
            LOG_INFO("Nfce_Xml_Generic_TQ880->writeXml(): IMPRIMINDO APENAS VIA ESTABELECIMENTO.");
            return render(establishmentCopy(text), out, ioSize);
        default:
            LOG_INFO("Nfce_Xml_Generic_TQ880->writeXml(): IMPRIMINDO VIA CONSUMIDOR E VIA ESTABELECIMENTO.");
            return renderCopies({text, establishmentCopy(text)}, out, ioSize);
    }
}

std::string Nfce_Xml_Generic::joinSections() {
    // The sections are appended in separate statements because their getters change fields; the
    // order of the calls is also the print order.
    std::string text = getHeaderXml();
    text += getBodyXml1();
    text += optionValue(tipo) == kLayoutComplete ? getBodyXml2() : "\n";
    text += getBodyXml3();
    text += isCancellation() ? "\n" : getBodyXml4();
    const std::size_t lastSection = text.size();
    text += getBodyXml5();
    // The last section recorded the label relative to its own start. If it begins at 900 and the
    // label stands at 40 in it, the label is at 940 of the whole text. Without the test, npos plus
    // the offset would wrap round to a position that looks valid.
    if (copyLabel != std::string::npos) copyLabel += lastSection;
    return text;
}

std::string Nfce_Xml_Generic::establishmentCopy(const std::string& consumerCopy) const {
    // From the label on, so that a name in the document that reads the same stays as it is. Without a
    // label, nothing is found and that is logged.
    const std::size_t label = std::min(copyLabel, consumerCopy.size());
    // Without a label the clamp makes `label` the text's size: the first part is then the whole
    // text, and the pointer rests on the closing null. An unclamped npos would take it out of the
    // buffer.
    return consumerCopy.substr(0, label) +
           alteraString(consumerCopy.c_str() + label, kConsumerCopyLabel, "Via Estabelecimento");
}

std::string Nfce_Xml_Generic::alteraString(const char* text, const char* from, const char* to) {
    std::string altered = text;
    const std::size_t position = altered.find(from);
    // find answers npos, the largest size, when there is no match, so this comparison catches it.
    if (position >= altered.size()) {
        LOG_ERROR("Nfce_Xml::alteraString(): Nao encontrada a string para alterar.");
        return altered;
    }
    return altered.replace(position, std::string_view(from).size(), to);
}

std::string Nfce_Xml_Generic::getEspacamento2() {
    return configuredSpacing();
}

std::string Nfce_Xml_Generic::writeRight(std::string_view left, std::string_view right) {
    return spread(left, right);
}

std::string Nfce_Xml_Generic::tspace(std::string_view nItem, std::string_view cProd, std::string_view xProd,
                                     std::string_view qCom, std::string_view uCom, std::string_view vUnCom,
                                     std::string_view c7, std::string_view c8, std::string_view vProd,
                                     const char* infAdProd, const char* vDesc, const char* vOutro) {
    std::string item;
    item.reserve(2 * static_cast<std::size_t>(lineWidth()));
    append(item, nItem, " ", cProd, " ", xProd, " ", qCom, "x", uCom, " ", vUnCom, " ", c7);
    // Room is what the line has left after both blanks and the value. On 48 columns, an item of
    // 30, an empty c8 and a value of 5 take 37, so 11 more blanks push the value to the right
    // edge. With no room left the item wraps instead.
    if (const int room = lineWidth() - columns(item, " ", c8, " ", vProd); room > 0) {
        append(item, " ", c8, " ", blanks(room), vProd);
    } else {
        item += c8;
        // Measured after c8 has joined the item, since the blanks depend on the columns already
        // taken.
        append(item, blanks(wrappedItemBlanks(columns(item), columns(vProd))), vProd);
    }

    if (settings().infoDetalheVendaNfce.text() != "1") return item;
    if (isGiven(infAdProd)) append(item, "\n", infAdProd, "\n");
    if (isGiven(vDesc)) item += writeRight("Desconto", concat("-", vDesc));
    if (isGiven(vOutro)) item += writeRight("Acréscimo"_latin1, vOutro);
    return item;
}

std::string Nfce_Xml_Generic::formatValue(std::string_view value) {
    return std::string(value == "0" ? "0.0" : shortAmount(value));
}

std::string Nfce_Xml_Generic::addZerosToLeft(std::string_view s, int n) {
    // "7" with n = 3 gives "007". The lower bound of 0 keeps a longer text whole, where a negative
    // count would become an enormous size.
    return std::string(static_cast<std::size_t>(std::max(n - columns(s), 0)), '0').append(s);
}

std::string Nfce_Xml_Generic::string_to_hex(const std::string& s) {
    return Utils::string_to_hex(s);
}

std::vector<std::string> BreakText(std::string_view text) {
    constexpr std::size_t kPieceLength = 35;
    std::vector<std::string> pieces;
    // A text of 80 characters gives pieces of 35, 35 and 10; an empty one gives no pieces.
    for (; !text.empty(); text = slice(text, kPieceLength)) pieces.emplace_back(text.substr(0, kPieceLength));
    return pieces;
}
