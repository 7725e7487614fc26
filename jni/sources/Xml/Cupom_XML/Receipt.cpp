/*
 * Wraps the markup engine for the receipt renderers and manages the global state that a receipt
 * needs. The constructor swaps two shared line-feed settings and the destructor puts them back, so
 * renderers alive together must end in reverse order of construction. useLogoHeader keeps the
 * header in `logoHeader` and also hands it to the header tag; renderCopies hands it over again
 * before each rendering.
 */
#include "Xml/Cupom_XML/Receipt.h"

#include <utility>

#include "Imagem/Image.h"
#include "Printers/Type_Printer.h"
#include "RQ/MasterController.h"
#include "Tags/Cabecalho/Cabecalho.h"
#include "Utils/Log.h"
#include "Utils/OutputBuffer.h"

namespace {

// An empty header gives the tag back to the configured one.
void handToHeaderTag(const std::string& header) {
    // string::copy writes no terminator but returns the number of characters copied, which is
    // where the null belongs. The array must therefore hold one more than kMaxLength.
    Cabecalho::cabecalho_xml[header.copy(Cabecalho::cabecalho_xml, Cabecalho::kMaxLength)] = '\0';
    Cabecalho::ImpXml = !header.empty();
}

}  // namespace

Receipt::Receipt(AlignmentFeed alignmentFeed)
    : enterAlinhamentoSalvo(std::exchange(settings().enterAlinhamento, static_cast<char>(alignmentFeed))),
      enterAutomaticoSalvo(std::exchange(settings().enterAutomatico, '1')) {}

Receipt::~Receipt() {
    settings().enterAlinhamento = enterAlinhamentoSalvo;
    settings().enterAutomatico = enterAutomaticoSalvo;
    handToHeaderTag({});
}

bool Receipt::useLogoHeader(const char* logName, const std::function<std::string(int)>& besideLogo) {
    const std::string path(settings().pathLogoXml.text());
    Image logo;
    if (logo.checkPathFile(path.c_str()) && Type_Printer::GetInstance()->getType() != TIPO_TQ_440) {
        std::string header = "<logo>" + path + "</logo>" + besideLogo(logo.getWidth(path.c_str()));
        if (header.size() <= Cabecalho::kMaxLength) logoHeader = std::move(header);
    }
    handToHeaderTag(logoHeader);

    LOG_FOR("getHeaderXml", LOG_LEVEL_INFO,
            logName << "->writeXml.getHeader(): BITMAP "
                    << (logoHeader.empty() ? "NAO ENCONTRADO OU ESTA CORROMPIDO."
                                           : "ENCONTRADO. IMPRIMIR XML COM IMAGEM NO CABECALHO"));
    return !logoHeader.empty();
}

int Receipt::render(const std::string& text, char* out, int* ioSize) {
    return imprimeTexto.tratarTexto_Gravar_Disco(text.c_str(), out, ioSize);
}

int Receipt::renderCopies(std::initializer_list<std::string> copies, char* out, int* ioSize) {
    std::string job;
    for (const std::string& text : copies) {
        std::string bytes;
        int length = 0;
        int capacity = 0;
        // The first pass offers an empty buffer to learn the length. When the engine reports it as
        // insufficient, the next pass renders again into a buffer of the length returned.
        do {
            bytes.resize(static_cast<std::size_t>(length));
            capacity = length;
            handToHeaderTag(logoHeader);  // the tag prints a header once
            length = render(text, bytes.data(), &capacity);
            // Nothing has been copied to `out` yet, so a failing copy leaves no partial job there.
            if (length <= 0) return length;
        } while (capacity == RET_BUFFER_INSUFICIENTE);
        job.append(bytes, 0, static_cast<std::size_t>(length));
    }
    const int length = copyToCaller(job, out, ioSize);
    if (length > 0 && *ioSize != RET_BUFFER_INSUFICIENTE) *ioSize = RET_SUCESSO;
    return length;
}
