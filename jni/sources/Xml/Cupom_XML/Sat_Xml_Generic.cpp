#include "Xml/Cupom_XML/Sat_Xml_Generic.h"

#include "RQ/MasterController.h"
#include "TQ880.h"
#include "Utils/Log.h"
#include "Xml/Cupom_XML/Layout.h"

using namespace receipt;

namespace {

// The blanks between an item's description and its value once the figures have a line of their own: the
// value ends at the right edge of the line on which it falls, and the lines of its discount or surcharge
// start lines of their own. A value wider than the line cannot end there, and follows the description.
int descriptionBlanks(int description, int value) {
    if (value > lineWidth()) return 0;
    return blanksToLineEnd(description + value);
}

}  // namespace

int Sat_Xml_Generic::readXml(pugi::xml_node document) {
    node = XmlElement(document);
    Get_Dados_XML(document);
    return RET_SUCESSO;
}

void Sat_Xml_Generic::Get_Dados_XML(pugi::xml_node document) {
    readIssuer(infCFeOf(document));
    readKeyAndConsumer(infCFeOf(document));
}

int Sat_Xml_Generic::writeXml(const char* /*nProt*/, const char* /*dhRecbto*/, int layout,
                              const char* /*cIdToken*/, const char* /*csc*/, int /*via*/,
                              bool /*dadosConsumidor*/, const char* /*valorPago*/, char* out, int* ioSize) {
    tipo = layout;
    detalheVenda = settings().infoDetalheVendaSat.text() == "1";
    tributos = settings().valorTributos.text() == "1";

    std::string text;
    if (optionValue(tipo) <= kLayoutSummary) {
        text += getHeaderXml();
        text += getBodyXml1();
        if (optionValue(tipo) == kLayoutComplete) text += getBodyXml2();
        text += getBodyXml3();
        text += getBodyXml4();
        text += getBodyXml5();
    }
    const int result = render(text, out, ioSize);
    LOG_INFO("WRITEXML:::: RETORNO da CHAMADA <<<<" << result);
    return result;
}

std::string Sat_Xml_Generic::getEspacamento() {
    return configuredSpacing();
}

std::string Sat_Xml_Generic::formatValue(std::string_view value) {
    if (value.empty() || value.front() == '.') return "0,00";
    return Pointer_to_Comme(std::string(value == "0" ? "0.0" : shortAmount(value)));
}

std::string Sat_Xml_Generic::writeRight(std::string_view label, std::string_view value) {
    if (columns(label, value) < lineWidth()) return spread(label, value);
    return concat(label, "\n", blanks(lineWidth() - columns(value)), value);
}

std::string Sat_Xml_Generic::tspace(std::string_view s1, std::string_view s2, std::string_view s3,
                                    std::string_view s4, std::string_view s5, std::string_view s6,
                                    std::string_view s7, std::string_view s8, std::string_view s9) {
    const std::string figures = concat(s1, " ", s2, " ", s3, " ", s4, "x", s5, " ", s6, " ", s7, " ");
    if (columns(figures, s8, " ", s9) <= lineWidth()) return spread(concat(figures, s8), s9);
    return concat(figures, "\n", s8, " ", blanks(descriptionBlanks(columns(s8, " "), columns(s9))), s9);
}

std::string Sat_Xml_Generic::Pointer_to_Comme(std::string value) {
    if (const std::size_t point = value.find('.'); point != std::string::npos) value[point] = ',';
    return value;
}
