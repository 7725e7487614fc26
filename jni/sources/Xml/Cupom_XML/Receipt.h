#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "Protocol/ImprimeTexto.h"
#include "Xml/XmlAbstract.h"

// What every renderer does around its sections: it owns the markup engine, holds the two line-feed
// settings for as long as it lives, and hands a header with a logo to the header tag.
class Receipt : public XmlAbstract {
public:
    Receipt(const Receipt&) = delete;
    Receipt& operator=(const Receipt&) = delete;
    // Restores the settings, and takes back a header that was never printed.
    ~Receipt() override;

    std::string getFooterXml() override { return {}; }

protected:
    // Whether an alignment tag starts a new line. The final line feed is always on.
    enum class AlignmentFeed : char { Off = '0', On = '1' };

    explicit Receipt(AlignmentFeed alignmentFeed);

    // Makes the next header tag print the configured logo with the text that `besideLogo` gives for
    // the logo's width in dots. False when the plain header must serve: the logo is no readable BMP,
    // the model prints none, or the text is too long for the tag. Logs the choice under `logName`.
    bool useLogoHeader(const char* logName, const std::function<std::string(int)>& besideLogo);

    // Both answer as ImprimeTexto::tratarTexto_Gravar_Disco does.
    int render(const std::string& text, char* out, int* ioSize);
    // One copy after the other, each with its own header. Either all reach `out` or none does.
    int renderCopies(std::initializer_list<std::string> copies, char* out, int* ioSize);

private:
    ImprimeTexto imprimeTexto{markup::Quoting::On};
    char enterAlinhamentoSalvo;
    char enterAutomaticoSalvo;
    std::string logoHeader;  // empty with the plain header
};
