/*
 * Turns one fiscal XML, given as a path or as text, into receipt output. The arguments are checked
 * first, then the text is parsed, and the name of the root element picks the renderer, which reads
 * and writes within the same call. Whichever renderer ran last stays in the member until another
 * replaces it or this object ends. An NFC-e must also bring its token and CSC, which are checked
 * before its renderer is made.
 */
#include "Xml/RedirectXml.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "TQ880.h"
#include "Utils/Log.h"
#include "Utils/Text.h"
#include "Utils/Utils.h"
#include "Xml/Cupom_XML/Nfce_Xml_Generic.h"
#include "Xml/Cupom_XML/Sat_Cancelamento_Xml_Generic.h"
#include "Xml/Cupom_XML/Sat_Xml_Generic.h"

namespace {

// Counts characters and nothing else: "000001" passes, "1" does not.
constexpr std::size_t kMinTokenLength = 6;
constexpr unsigned long kPauseAfterReceipt = 10;  // 100 ms
constexpr int kNotAFiscalDocument = 0;

// Tries every position and ignores case, so the extension need not end the path: "nota.Xml" and
// "nota.xml.bak" both pass.
bool mentionsXmlExtension(std::string_view path) {
    constexpr std::string_view kExtension = ".XML";
    for (; !path.empty(); path.remove_prefix(1)) {
        if (equalsIgnoringCase(path.substr(0, kExtension.size()), kExtension)) return true;
    }
    return false;
}

// What is wrong with the arguments; empty when nothing is.
std::string refusalOf(const char* xml, int tipo, int xmlEmBuffer) {
    // Must stay first, since the checks below read the text and need a pointer that is not null.
    if (xml == nullptr || *xml == '\0') return "Insira o diretorio do XML";
    if (xmlEmBuffer == kXmlIsPath) {
        if (!contains(xml, ".")) return "O arquivo selecionado nao é um XML";
        if (!mentionsXmlExtension(xml)) return "O arquivo selecionado n�o � um XML";
    }
    // Only the low four bits count: '2' is 0x32 and passes as 2, while 3 is refused. The message
    // shows the whole value, so '3' appears there as 51.
    if (optionValue(tipo) > kLayoutCancellation) {
        return "Tipo de cupom inexistente. VALOR: " + std::to_string(tipo);
    }
    return {};
}

}  // namespace

// The reference is good until the next readWith or setXml. The answer of readXml is dropped
// because it is the same for every document.
template <typename Renderer>
XmlAbstract& RedirectXml::readWith(pugi::xml_node document) {
    // An earlier renderer ends first, or the new one would take its forced flags for the user's.
    renderer.reset();
    renderer = std::make_unique<Renderer>();
    renderer->readXml(document);
    return *renderer;
}

int RedirectXml::starPrinterXml(const char* xml, const char* nProt, const char* dhRecbto, int tipo,
                                int xmlEmBuffer, const char* cIdToken, const char* csc, int via,
                                bool dadosConsumidor, const char* valorPago, char* out, int* ioSize) {
    LOG_INFO("RedirectXml: Imprimir XML");
    // A refusal returns before anything is read or rendered, so `out` and `ioSize` keep what the
    // caller put there.
    if (const std::string refusal = refusalOf(xml, tipo, xmlEmBuffer); !refusal.empty()) {
        LOG_ERROR("Imprimir XML: " << refusal);
        return RET_PARAMETRO_INVALIDO;
    }

    // '0' means a path just as 0 does, because 0x30 & 0x0F is 0. Any other low four bits, 2
    // included, mean text.
    const bool isText = optionValue(xmlEmBuffer) != kXmlIsPath;
    LOG_INFO("RedirectXml->starPrinterXml(): " << (isText ? "XML_BUFFER" : "XML_FILE"));
    // Parsed as it came: folded beforehand, a character reference would come out in UTF-8. The reader
    // folds each text instead.
    textoXml = isText ? xml : Utils::LerArqtxt(xml);

    // Has to live until the renderer has written: Sat_Xml_Generic keeps a node of it and its
    // sections read from that.
    pugi::xml_document document;
    // parse_default does not accept fragments, so a text without any element, an empty one
    // included, fails here too.
    const pugi::xml_parse_result parsed = document.load_string(textoXml.c_str(), pugi::parse_default);
    if (!parsed) {
        LOG_ERROR("RedirectXml->starPrinterXml(): FALHA NO PARSE XML. Resultado = " << parsed.description());
        return RET_PARAMETRO_INVALIDO;
    }

    const pugi::xml_node root = document.root();
    // parse_default drops the XML declaration and comments, so the first child is the root element
    // even when they precede it.
    const std::string_view kind = root.first_child().name();
    int result = 0;
    if (kind == "CFe") {
        result =
            redirectSatXml(root, nProt, dhRecbto, tipo, cIdToken, csc, via, dadosConsumidor, out, ioSize);
    } else if (kind == "CFeCanc") {
        result = reditectSatCancelXml(root, nProt, dhRecbto, tipo, cIdToken, csc, via, dadosConsumidor, out,
                                      ioSize);
    } else if (kind == "NFe" || kind == "nfeProc") {
        result = redirectNFCeXml(root, nProt, dhRecbto, tipo, cIdToken, csc, via, dadosConsumidor, valorPago,
                                 out, ioSize);
    } else {
        LOG_ERROR("Imprimir XML: O arquivo selecionado nao é um XML NFC-e ou SAT !");
        // Returns without the pause and without touching `ioSize`; the 0 sets this case apart from
        // a refused argument.
        return kNotAFiscalDocument;
    }

    // Runs after a failed rendering as well, since the result is not looked at here.
    Utils::sleep(kPauseAfterReceipt);
    // Reads through `ioSize` whatever the result, so the caller must not pass null.
    LOG_INFO("STARPRINTER:::: buffer recebido <<<<" << *ioSize);
    return result;
}

int RedirectXml::redirectSatXml(pugi::xml_node document, const char* nProt, const char* dhRecbto, int tipo,
                                const char* cIdToken, const char* csc, int via, bool dadosConsumidor,
                                char* out, int* ioSize) {
    LOG_INFO("RedirectXml->starPrinterXml(): XML SAT");
    // The null stands for valorPago, which the SAT renderers ignore.
    const int result = readWith<Sat_Xml_Generic>(document).writeXml(nProt, dhRecbto, tipo, cIdToken, csc, via,
                                                                    dadosConsumidor, nullptr, out, ioSize);
    LOG_INFO("REDIRECT XML SAT:::: buffer tam <<<<" << *ioSize);
    // A negative result is logged as 0 but returned unchanged.
    LOG_INFO("REDIRECT XML SAT:::: buffer recebido <<<<" << std::max(result, 0));
    return result;
}

int RedirectXml::reditectSatCancelXml(pugi::xml_node document, const char* nProt, const char* dhRecbto,
                                      int tipo, const char* cIdToken, const char* csc, int via,
                                      bool dadosConsumidor, char* out, int* ioSize) {
    LOG_INFO("RedirectXml->starPrinterXml(): XML SAT_CANCELAMENTO");
    return readWith<Sat_Cancelamento_Xml_Generic>(document).writeXml(
        nProt, dhRecbto, tipo, cIdToken, csc, via, dadosConsumidor, nullptr, out, ioSize);
}

int RedirectXml::redirectNFCeXml(pugi::xml_node document, const char* nProt, const char* dhRecbto, int tipo,
                                 const char* cIdToken, const char* csc, int via, bool dadosConsumidor,
                                 const char* valorPago, char* out, int* ioSize) {
    LOG_INFO("RedirectXml->starPrinterXml(): XML NFC-e");
    // Both checks come before readWith, so a refusal leaves the earlier renderer in place.
    if (cIdToken == nullptr || std::strlen(cIdToken) < kMinTokenLength) {
        LOG_ERROR("RedirectXml->starPrinterXml(): Nao é permitido imprimir um xml da NFC-e sem o CIDTOKEN.");
        return RET_PARAMETRO_INVALIDO;
    }
    if (csc == nullptr || *csc == '\0') {
        LOG_ERROR("RedirectXml->starPrinterXml(): Não é permitido imprimir um xml da NFC-e sem o CSC.");
        return RET_PARAMETRO_INVALIDO;
    }
    return readWith<Nfce_Xml_Generic>(document).writeXml(nProt, dhRecbto, tipo, cIdToken, csc, via,
                                                         dadosConsumidor, valorPago, out, ioSize);
}

void RedirectXml::setXml(XmlAbstract* newRenderer) {
    // Deletes the renderer held so far. The new one must come from new and must not be the one
    // already held; null just drops the current one.
    renderer.reset(newRenderer);
}

const wchar_t* RedirectXml::getWchar(const char* text) {
    const std::size_t size = std::strlen(text) + 1;
    // A multibyte text never has more characters than bytes, so strlen + 1 is enough. The array
    // starts zeroed, which keeps it terminated even if mbstowcs stops at a sequence that is
    // invalid in the current C locale.
    bufferWchar = std::make_unique<wchar_t[]>(size);
    std::mbstowcs(bufferWchar.get(), text, size);
    return bufferWchar.get();
}

void RedirectXml::getStringUTF8(const char* text, char* out, int /*unused*/) {
    const std::string utf8 = Utils::asciiToUtf8(text);
    // copy answers the number of bytes written, which is where the terminator goes: one Latin-1
    // "é" becomes two bytes, and out[2] ends it.
    out[utf8.copy(out, utf8.size())] = '\0';
}
