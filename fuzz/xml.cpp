// Input: two bytes of choices, then the document, nProt, dhRecbto, cIdToken and valorPago between zero bytes.

#include "Checks.h"
#include "RQ/MasterController.h"
#include "Tags/Cabecalho/Cabecalho.h"
#include "Xml/RedirectXml.h"
#include "support/Paper.h"

void fuzz(const Sandbox& sandbox, std::string_view input) {
    const unsigned choices = takeByte(input);
    const unsigned arguments = takeByte(input);
    const auto texts = fields(input, 5);
    const auto orNull = [](const std::string& text) { return text.empty() ? nullptr : text.c_str(); };
    const std::string token = "000001" + texts[3];

    chooseModel(choices);
    CFG& cfg = settings();
    cfg.pathLogoXml = (choices & 0x04) != 0 ? logoPath(sandbox) : "NULL";
    if ((choices & 0x08) != 0) cfg.infoDetalheVendaNfce = cfg.infoDetalheVendaSat = cfg.valorTributos = "1";
    cfg.enterAutomatico = cfg.enterAlinhamento = '0';

    const std::string job = renderChecked([&](char* out, int* ioSize) {
        return RedirectXml().starPrinterXml(
            texts[0].c_str(), orNull(texts[1]), orNull(texts[2]), arguments & 3, kXmlIsText, token.c_str(),
            "SECRET", (arguments >> 2) & 3, (arguments & 0x10) != 0, orNull(texts[4]), out, ioSize);
    });

    // The cut is off in these settings, so any of these would be the document's doing.
    for (const PrinterCommand& command : splitCommands(job)) {
        require(command.name != "drawer", "no document opens the drawer");
        require(command.name != "cut" && command.name != "unknown", "no document gives the printer commands");
    }
    require(cfg.enterAutomatico == '0' && cfg.enterAlinhamento == '0', "the line-feed settings are restored");
    require(!Cabecalho::ImpXml, "no header is left for the next job");
}
