/*
 * Checks the printed job of a cancelled sale by writing the expected receipt as markup, rendering
 * that markup to printer bytes and comparing them with what the real call returns. One test
 * compares the complete job; the others change a model, a setting or an element of the sample
 * document and look for a fragment of the result. Settings and the model must be in place before
 * the call that prints, because the expected bytes are rendered afterwards with the same model.
 */
#include "Xml/Receipts.h"

namespace {

// sat-cancelamento.xml on the TQ-880: a sale just before midnight, cancelled just after.
const std::string kReceipt =
    "<cespl>10</cespl><c><ce>Armazém Três Luas Ltda\n\n"
    "Alameda do Moinho, 88 - Lagoa, Vale Alto - SP\n\n"
    "CNPJ: 44555666000100  IE: 555666777888</c>\n\n<ln></ln>"

    "<b><ce>Extrato No.000322\n"
    "CUPOM FISCAL ELETRONICO - SAT\n"
    "CANCELAMENTO</b>\n\n<ln></ln></ce>"
    "<b>DADOS DO CUPOM FISCAL ELETRONICO CANCELADO\n</b>"
    "CPF/CNPJ do Consumidor:   98765432199\n"
    "<b>TOTAL R$ 40.00\n</b>"

    "<ce><b>SAT No. 900.012.345</b>\n"
    "04/03/2024 - 23:51:07\n\n"
    "<c>3524 0344 5556 6600 0100 5990 0012 3450 0032 1765 4325 </c>\n"
    "<altbarras>50</altbarras><largbarras>1</largbarras>\n"
    "<code128>35240344555666000100599000123450003217654325</code128>\n"
    "<qrcode>CFe35240344555666000100599000123450003217654325|20240304235107|40.00|98765432199|"
    "YXNzaW5hdHVyYSBkbyBlc3Rvcm5v</qrcode>\n<ln></ln></ce>"

    "<b><ce><c>DADOS DO CUPOM FISCAL ELETRONICO DE CANCELAMENTO</c></ce>\n"
    "<ce>SAT No. <b>900.012.345</b>\n"
    "05/03/2024 - 00:04:12\n\n"
    "<c>3524 0344 5556 6600 0100 5990 0012 3450 0032 2198 7651 </c>\n"
    "<altbarras>50</altbarras><largbarras>1</largbarras>\n"
    "<code128>35240344555666000100599000123450003221987651</code128>\n"
    "<qrcode>CFe35240344555666000100599000123450003221987651|20240305000412|40.00|98765432199|"
    "YXNzaW5hdHVyYSBkbyBlc3Rvcm5v</qrcode></ce>";

class SatCancelamento : public Receipts {
protected:
    // The '0' is the ENTER_ALINHAMENTO value under which jobOf renders the expected markup; the
    // base class defaults to '1'.
    SatCancelamento() : Receipts("sat-cancelamento.xml", '0') {}
};

TEST_F(SatCancelamento, PrintsTheSaleAndThenItsCancellationInEveryLayout) {
    for (const int layout : {0, 1, 2}) {
        const std::string job = printSample({}, Call().layout(layout));
        EXPECT_EQ(job, jobOf(kReceipt + "<gui></gui>"));
    }
    // Turning the cut off must remove the trailing gui tag and nothing else, so the rest of the
    // receipt is compared whole again.
    sandbox.configure({{"GUILHOTINA_CUPOM", "0"}});
    EXPECT_EQ(printSample(), jobOf(kReceipt));
}

TEST_F(SatCancelamento, TheVorelGetsTallerBarsAndNoCondensedKey) {
    // The sale's key follows the time without the condensed tag here, while the title of the
    // cancellation data keeps it.
    use(Model::Vorel);
    expectEach({
        {{}, "00:04:12\n\n3524 0344"},
        {{}, "7651 \n<altbarras>80</altbarras><largbarras>2</largbarras>\n"},
        {{}, "<c>DADOS DO CUPOM FISCAL ELETRONICO DE CANCELAMENTO</c>"},
    });
}

TEST_F(SatCancelamento, TheLogoHeaderAddsTheTradeNameAndTheMunicipalRegistration) {
    // useLogo has to run before printSample, as it configures the picture. Name and address reach
    // the paper through the header tag, so they go in as header text and not in the markup.
    const std::string header = "<logo>" + useLogo() +
                               "</logo><c>Armazém Três Luas Ltda\nTrês Luas\n"
                               "Alameda do Moinho, 88 - Lagoa, Vale Alto - SP\n";
    expectIn(printSample(),
             "<cespl>40</cespl></c><cabecalho></cabecalho><cespl>40</cespl><c>"
             "<b><ce>CNPJ: 44555666000100 IE: 555666777888 IM: 4321</ce></b></c>\n<ln></ln><b><ce>Extrato",
             header);
}

// The street comes with its kind, as in the sale's header.
TEST_F(SatCancelamento, TheStreetPrintsAsTheDocumentGivesIt) {
    const Edits avenue = {{"xLgr", "AVENIDA BRASIL"}};
    expectIn(printSample(avenue), "<c><ce>Armazém Três Luas Ltda\n\nAVENIDA BRASIL, 88 - Lagoa");
    for (const ModelPaper& paper : kModelPapers) {
        use(paper.model);
        // The address is centred, so its left margin differs with the paper's width; the pattern
        // accepts any number of blanks before it.
        const std::string shown = showPaper(printSample(avenue), paper.paper);
        EXPECT_THAT(shown, testing::ContainsRegex("\n *AVENIDA BRASIL, 88 - Lagoa, Vale Alto - SP\n"))
            << shown;
    }
}

TEST_F(SatCancelamento, ShortAndMissingTextsPrintAsFarAsTheyGo) {
    // A one-digit CPF drops the consumer's line but still fills its field in the QR code.
    const Edits oneDigit = {{"CPF", "9"}};
    // The ten digits 9000123456 are grouped in threes to the end, giving 900.012.345.6. An Id of
    // CFe123456 loses its prefix and prints as 1234 56, and the receipt number falls back to
    // zeros.
    expectEach({
        {{{"dest", "<CNPJ>77888999000100</CNPJ>"}}, "Consumidor:   77888999000100\n"},
        {oneDigit, "CANCELADO\n</b><b>TOTAL"},
        {oneDigit, "|40.00|9|"},
        {{{"nserieSAT", "9000123456"}}, "SAT No. 900.012.345.6</b>"},
        {{{"@Id", "CFe123456"}}, "Extrato No.000000\n"},
        {{{"@Id", "CFe123456"}}, "<c>1234 56</c>"},
    });
}

}  // namespace
