/*
 * Prints a sample NFC-e through the Receipts fixture and compares the result with expected markup,
 * either as a whole job or as fragments that must occur in it. The constants hold consecutive
 * sections of one receipt and are joined in printing order, so a layout that lacks a section is
 * expected by leaving its constant out. Edits alter the sample document, and a Call carries what
 * the caller passes, such as the amount paid or the protocol. Settings, logo and printer model
 * stay in force for the rest of a test, so the order of its steps matters.
 */
#include "Xml/Receipts.h"
#include "support/Process.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// ---- nfce.xml on the TQ-880, with 60.00 paid

const std::string kIssuer =
    "<cespl>40</cespl><c>"
    "Empório Vento Manso Ltda                       IM:556677\n"
    "CNPJ: 11222333000100                    IE: 111222333444"
    "Rua dos Ipês, 120 Centro, Serra Mansa - SP</c>";

const std::string kTitle =
    "<cespl>10</cespl>\n<ln></ln><ce><c>"
    "DANFE NFC - e Documento Auxiliar\n"
    "da Nota Fiscal de Consumidor Eletrônica\n"
    "<b>Não permite aproveitamento de crédito de ICMS</b></c><cespl>20</cespl><l></l>";

// The condensed line has 56 columns. The first item takes 31, then 20 blanks and the 5 of its
// value. The second fills its first line exactly up to "0.3500x", so "KG" opens the next line and
// the value ends that one.
const std::string kItems =
    "</ce>\n<ln></ln><c>"
    "#|COD |DESC |QTD |UN |VL UNIT R$|          | TOT ITEM R$"
    "</c>\n<ln></ln><cespl>20</cespl><l></l><cespl>25</cespl><c>"
    "1 101 Café 500g 2.0000xUN 14.50                    29.00"
    "2 2045 Queijo meia cura da serra fatiado na hora 0.3500x"
    "KG 62.00                                           21.70"
    "</c>\n\n";

// The document's total is 50.00, with 30.00 by card. Of the 60.00 paid, the cash line gets what
// the card leaves, 30.00, and the change is 60.00 - 50.00. The change row is one column shorter
// than the others because the line break before it counts towards its 56 columns.
const std::string kTotals =
    "<c>"
    "QTD. TOTAL DE ITENS                                    2<b>"
    "VALOR TOTAL R$                                     50.00</b>"
    "Cartão de Crédito                                  30.00"
    "Dinheiro                                           30.00\n"
    "Total Pago                                         60.00\n"
    "Troco                                             10.00"
    "</c>\n<ln></ln>";

// The last tags opened here stay open: the centring is closed in kKeyAndConsumer and the condensed
// type is reopened there. The sections are therefore complete markup only when joined.
const std::string kTaxesAndRemarks =
    "<cespl>15</cespl><cespl>10</cespl><l></l><c>"
    "Informação dos Tributos Totais Incidentes\n"
    "(Lei Federal 12.741/2012)                          12.34"
    "</c><cespl>10</cespl>\n<ln></ln><cespl>10</cespl><l></l><c>"
    "Caixa 2<l></l>"
    "Obrigado pela preferência!"
    "</c><cespl>10</cespl>\n<ln></ln><cespl>10</cespl><c><ce><cespl>10</cespl>"
    "<b>EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO\n"
    "SEM VALOR FISCAL\n\n</b>";

// The number is shown with nine digits and the series with three. An empty document gives zeros in
// both, as the test of empty documents shows.
const std::string kNumber =
    "<b>Número:</b> 000001234\n"
    "<b>Série:</b> 001\n"
    "<b>Emissão:</b> 04/03/2024 18:22:33<cespl>20</cespl>";

// The hash covers exactly this text followed by the CSC, so the order of the parameters and every
// character of them count.
const std::string kQrParameters =
    "chNFe=35240311222333000100650010000012341000056780&nVersao=100&tpAmb=2&cDest=12345678900"
    "&dhEmi=323032342d30332d30345431383a32323a33332d30333a3030&vNF=50.00&vICMS=6.00"
    "&digVal=5a58686c625842736279426b5a5342795a584e31625738674d44453d&cIdToken=000001";

// The 44 digits of the key print in groups of four, with a blank after the last group too. The
// hash is written out as a fixed value: a change to kQrParameters or to the CSC requires a new one
// here.
const std::string kKeyAndConsumer =
    "<ce>Consulte pela Chave de Acesso em\n"
    "nfce.example/consulta\n"
    "<cespl>5</cespl><b>CHAVE DE ACESSO</b>\n"
    "<c>3524 0311 2223 3300 0100 6500 1000 0012 3410 0005 6780 </c></ce>"
    "</c><cespl>10</cespl>\n<ln></ln><cespl>10</cespl><c><ce><b>CONSUMIDOR</b>\n<cespl>20</cespl>"
    "CPF: 12345678900 Joana Araújo Lemes\n"
    "Travessa do Sabiá, 45, Vila Nova - Serra Mansa\n<cespl>15</cespl>\n"
    "Consulta via Leitor QR Code</ce>"
    "<ce><qrcode>https://nfce.example/qr?" +
    kQrParameters + "&cHashQRCode=d8745f9f6039424d8d1bda14bd459f223e455851</qrcode></ce><cespl>10</cespl>";

const std::string kProtocol =
    "<ce>Protocolo de Autorização:\n"
    "135240000012345</ce>\n"
    "<ce>04/03/2024 18:22:41</ce>";

const std::string kEnd = "</c><l></l><gui></gui>";

// The full receipt and the summary end alike. The cancellation cannot use this piece, since it has
// neither the copy's label nor the protocol.
const std::string kClosing = kNumber + "\n\nVia Consumidor" + kKeyAndConsumer + kProtocol + kEnd;

class Nfce : public Receipts {
protected:
    Nfce() {
        sandbox.configure({{"NFCE/URL_CONSULTA", "nfce.example/consulta"},
                           {"NFCE/WS_CONSULTA_QRCODE", "https://nfce.example/qr"}});
    }

    // Takes the digest from the system's sha1sum tool, so the expected hash does not come from the
    // code under test. The tool prints the 40 hexadecimal digits first and the file name after
    // them, hence the cut.
    std::string sha1sum(const std::string& text) {
        return runCommand("sha1sum " + sandbox.write("hashed", text)).output.substr(0, 40);
    }

    // An amount above the total of 50.00 brings out the rows for the amount paid and for the
    // change.
    const Call paid60 = Call().paid("60");
    // Emission type 9 makes the sample a contingency receipt, the only kind that has an
    // establishment copy.
    const Edits contingency = {{"tpEmis", "9"}};
};

TEST_F(Nfce, PrintsTheCompleteReceipt) {
    const std::string job = printSample({}, paid60);
    EXPECT_EQ(job, jobOf(kIssuer + kTitle + kItems + kTotals + kTaxesAndRemarks + kClosing));
}

TEST_F(Nfce, TheSummaryDropsTheItemsAndTheCancellationTheTaxesAndTheProtocolToo) {
    // The layout is accepted as the character '1' as well as a number. Without the items a single
    // line break remains between title and totals.
    const std::string summary = printSample({}, paid60.layout('1'));
    EXPECT_EQ(summary, jobOf(kIssuer + kTitle + "\n" + kTotals + kTaxesAndRemarks + kClosing));

    const std::string title =
        "<cespl>10</cespl>\n<ln></ln><ce><c><e><b>CANCELAMENTO</b></e>\n<dt></dt> - <hr></hr>\n"
        "</c><cespl>20</cespl><l></l>";
    EXPECT_EQ(printSample({}, paid60.layout(2)),
              jobOf(kIssuer + title + "\n" + kTotals + "\n" + kNumber + "\n" + kKeyAndConsumer + kEnd));
}

// Each call of use() holds until the next one. The TQ440 draws dashed separators and sets its
// condensed rows in 64 columns; the Vorel model has 48 and gets no condensed type at all.
TEST_F(Nfce, EachModelHasItsOwnWidthSeparatorsAndSpacing) {
    const std::string columns = "#|COD |DESC |QTD |UN |VL UNIT R$|";
    use(Model::TQ440);
    expectEach({
        {{},
         "ICMS</b></c><tc>-</tc></ce><c>" + row(columns, "| TOT ITEM R$", 64) +
             "</c><tc>-</tc><cespl>25</cespl><c>1 101"},
        {{}, "<tc>-</tc><cespl>15</cespl><c>Informação"},
        {{}, "preferência!</c><cespl>10</cespl><tc>-</tc><c><ce>"},
    });
    use(Model::Vorel);
    expectEach({
        {{}, "<cespl>40</cespl>" + row("Empório Vento Manso Ltda", "IM:556677", 48)},
        {{},
         "ICMS</b></ce><ln></ln>" + row(columns, "| TOT ITEM R$", 48) +
             "<ln></ln><cespl>20</cespl><l></l><cespl>25</cespl>1 101"},
        {{}, "<ln></ln><cespl>15</cespl><cespl>10</cespl><l></l>Informação"},
        {{}, "0005 6780 </c></ce><cespl>10</cespl><ln></ln><cespl>10</cespl><ce><b>CONSUMIDOR"},
    });
}

TEST_F(Nfce, TheMunicipalRegistrationGoesWhereItFits) {
    // 46 letters, a blank and the 9 columns of "IM:556677" fill the 56 columns. With one letter
    // more the registration goes to the next line without its label, and one of only two digits is
    // left out.
    const std::string name46(46, 'N');
    expectEach({
        {{{"IM", "12"}}, "Manso Ltda\nCNPJ"},
        {{{"xNome", name46}}, name46 + " IM:556677\nCNPJ"},
        {{{"xNome", name46 + "N"}}, name46 + "N\n556677\nCNPJ"},
    });
}

TEST_F(Nfce, TheLogoHeaderLeavesRoomForTheLogo) {
    // The logo's width takes columns away from the text beside it: at 206 the name and the
    // registration still share a line, and at 207 the registration has to move down.
    const std::pair<int, const char*> cases[] = {{206, " "}, {207, "\n"}};
    for (const auto& [width, beforeRegistration] : cases) {
        const std::string header = "<logo>" + useLogo(width) + "</logo><c>Empório Vento Manso Ltda" +
                                   beforeRegistration +
                                   "IM:556677\nCNPJ: 11222333000100 I.E: 111222333444\n"
                                   "Rua dos Ipês,120 - Centro, Serra Mansa-SP</c>";
        const std::string job = printSample({}, paid60);
        // The logo header is passed to jobOf separately, because the receipt itself then carries
        // only the header tag and the header's text is put in its place.
        EXPECT_EQ(job,
                  jobOf("<cabecalho></cabecalho>" + kTitle + kItems + kTotals + kTaxesAndRemarks + kClosing,
                        header));
    }
}

TEST_F(Nfce, SettingsAddItemDetailsAndChangeSpacingAndCut) {
    sandbox.configure(
        {{"NFCE/INFO_DETALHE_VENDA", "1"}, {"ESPACAMENTO_XML", "5"}, {"GUILHOTINA_CUPOM", "0"}});
    // Spacing setting 5 stands for 45. The discount belongs to the first item and the remark and
    // surcharge to the second, so each must directly follow its own item's value. Without the cut
    // the job ends in a plain line feed.
    const std::string job = printSample();
    expectIn(job, "<cespl>45</cespl><c>Empório");
    expectIn(job, "29.00" + row("Desconto", "-1.50") + "2 2045");
    expectIn(job, "21.70\nLote 7. Manter refrigerado.\n" + row("Acréscimo", "0.80") + "</c>");
    EXPECT_THAT(job, testing::EndsWith(bytesOf("18:22:41</ce></c><l></l>\n")));
}

// Past three lines, an item's value ends the last line that the item takes, so that its details and the
// next item start lines of their own.
TEST_F(Nfce, AnItemOfMoreThanThreeLinesEndsItsLastLineWithItsValue) {
    const std::string code(58, '7');
    const std::string description =
        "Queijo meia cura da Serra Mansa, fatiado na hora, embalado a vacuo, mantido sob refrigeracao "
        "de 2 a 8 graus, lote 7, SP.";
    // The column sums below depend on this length, so a changed description must stop the test
    // here.
    ASSERT_EQ(description.size(), 120u);
    const Edits item = {{"cProd", code}, {"xProd", description}};
    // 198 columns and the value's 5: four lines of 56 leave 21 blanks.
    const std::string text = "1 " + code + " " + description + " 2.0000xUN 14.50 ";
    // The sum is 2 + 58 + 1 + 120 + 1 + 16 = 198 columns before the value. Four lines hold 224,
    // and 224 - 198 - 5 leaves the 21 blanks.
    expectIn(printSample(item), "<c>" + text + std::string(21, ' ') + "29.00" + "2 2045 Queijo");

    sandbox.configure({{"NFCE/INFO_DETALHE_VENDA", "1"}});
    for (const ModelPaper& paper : kModelPapers) {
        use(paper.model);
        const std::size_t w = paper.columns;
        // The integer division finds where the last line starts. At 56 columns, 198 / 56 * 56 is
        // 168, so 30 columns of text remain for the last line; at 48 and at 64 columns the start
        // is 192 and 6 remain.
        const std::string lastLine = row(text.substr(text.size() / w * w), "29.00", w);
        const std::string shown = showPaper(printSample(item), paper.paper);
        // The line breaks on both sides prove that the value closes its line, and that neither the
        // discount nor the next item is drawn onto it.
        EXPECT_THAT(shown,
                    HasSubstr("\n" + lastLine + "\n" + row("Desconto", "-1.50", w) + "\n2 2045 Queijo"))
            << w << " columns:\n"
            << shown;
    }
}

// A paid amount that is no number counts as none given, while " 50EUR" is read as 50 and so brings
// the rows for payment and change. Cash payments are added up, 5.25 + 14.75 giving one row of
// 20.00, and print after the card. A means without a row of its own, such as code 17, is left out.
TEST_F(Nfce, PaymentLinesFollowTheMeansAndTheAmountPaid) {
    const auto payment = [](const char* code, const char* amount) {
        return std::string("<tPag>") + code + "</tPag><vPag>" + amount + "</vPag>";
    };
    const std::string card = row("Cartão de Crédito", "30.00");
    expectEach({
        {{}, "</b>" + card + row("Dinheiro", "20.00") + "</c>"},
        {{}, "</b>" + card + row("Dinheiro", "20.00") + "</c>", Call().paid("nada")},
        {{}, row("Total Pago", "50.00") + row("\nTroco", "0.00"), Call().paid(" 50EUR")},
        {{{"pag", payment("11", "20.00")}},
         "</b>" + row("Vale Refeição", "20.00") + card + "\nTotal Pago",
         paid60},
        {{{"pag", payment("17", "20.00")}}, "</b>" + card + "</c>"},
        {{{"pag", payment("1", "5.25") + "</pag><pag>" + payment("1", "14.75")}},
         card + row("Dinheiro", "20.00")},
        {{{"vNF", "10.00"}}, card + row("Dinheiro", "18.00") + "\nTotal Pago", Call().paid("12")},
        {{{"vNF", "0.00"}}, row("Total Pago", "0.00") + row("\nTroco", "0.00")},
        {{{"prod/@nItem", "7"}}, row("QTD. TOTAL DE ITENS", "7")},
    });

    // With the card payment turned into cash, 20.00 + 30.00 become one row. Once the caller gives
    // an amount, the row shows that amount instead.
    const std::string cashOnly = replaced(sample("nfce.xml"), "<tPag>03", "<tPag>01");
    expectIn(print(cashOnly), "</b>" + row("Dinheiro", "50.00") + "</c>");
    expectIn(print(cashOnly, paid60), "</b>" + row("Dinheiro", "60.00") + "\nTotal Pago");
}

TEST_F(Nfce, AShortPaymentIsRefused) {
    // One cent below the total is enough for a refusal.
    EXPECT_EQ(refusal(sample("nfce.xml"), Call().paid("49.99")), RET_PARAMETRO_INVALIDO);
    EXPECT_EQ(refusal(sample("nfce.xml"), Call().paid("-1")), RET_PARAMETRO_INVALIDO);
    EXPECT_THAT(logOf({}, Call().paid("40.5")),
                IsSupersetOf({"ERROR getBodyXml3: Nfce_Xml_Generic->writeXml(): Total cupom= 50",
                              "ERROR getBodyXml3: Nfce_Xml_Generic->writeXml(): Valor pago= 40.5",
                              "ERROR writeXml: Nfce_Xml_Generic->writeXml():var imprime = false"}));
}

// A tax amount below one cent drops the whole tax block, including its separators, and an empty
// remark drops its own. Each "|" in the remark becomes a line break, so two in a row leave an
// empty line. An empty emission type counts as contingency.
TEST_F(Nfce, TaxesRemarksAndBannersPrintOnlyWhenDue) {
    expectEach({
        {{{"vTotTrib", "0.001"}}, "<cespl>15</cespl><c>Caixa 2"},
        {{{"vTotTrib", "5"}, {"infCpl", ""}, {"tpAmb", "1"}}, "<cespl>15</cespl><c><ce><b>Número:"},
        {{{"infCpl", "A|B||C"}}, "<c>A\nB\n\nC</c>"},
        {contingency, "<c><ce><b>EMITIDA EM CONTINGÊNCIA</b>\n\n<b>Número:"},
        {{{"tpEmis", ""}}, "<b>EMITIDA EM CONTINGÊNCIA</b>"},
    });
}

TEST_F(Nfce, TheConsumerIsShownAsFarAsIdentifiedAndAllowed) {
    // The spacing tags on both sides tie the text down: anything printed before or after it inside
    // the block would fail the match.
    const auto block = [](const std::string& text) {
        return "<cespl>20</cespl>" + text + "<cespl>15</cespl>";
    };
    // An anonymous call still shows the CPF but neither name nor address. A CNPJ goes before a
    // foreign identification, and an empty CPF counts as no identification. A name or house number
    // of a single character is left out, along with its separator.
    expectEach({
        {{}, block("CPF: 12345678900"), Call().anonymous()},
        {{{"dest", "<CNPJ>12</CNPJ><idEstrangeiro>X1</idEstrangeiro>"}}, block("CNPJ: 12 ")},
        {{{"dest", "<idEstrangeiro>X1</idEstrangeiro>"}}, block("id. Estrangeiro: X1 ")},
        {{{"CPF", ""}}, block("CONSUMIDOR NÃO IDENTIFICADO")},
        {{{"dest/xNome", "J"}, {"dest/nro", "4"}},
         block("CPF: 12345678900 Travessa do Sabiá, Vila Nova - Serra Mansa\n")},
    });
}

TEST_F(Nfce, TheCallersProtocolServesOnlyWhereTheDocumentHasNone) {
    const Call withProtocol = Call().protocol("999", "2025-12-31T23:59:58-03:00");
    const std::string callers = "<ce>Protocolo de Autorização:\n999</ce>\n<ce>31/12/2025 23:59:58</ce>";
    // Values too short to be a protocol or a date count as missing, so the caller's take their
    // place. If the caller gives none either, the number's lines disappear and the date still
    // prints.
    expectEach({
        {{}, kProtocol, withProtocol},
        {{{"nProt", "12"}, {"dhRecbto", "20"}}, callers, withProtocol},
        {{{"nProt", "12"}}, "<cespl>10</cespl>\n<ce>04/03/2024 18:22:41</ce>"},
    });

    const std::string wrapped = sample("nfce.xml");
    const std::size_t start = wrapped.find("<NFe>");
    const std::string bare = wrapped.substr(start, wrapped.find("<protNFe") - start);
    // Cut down to the bare NFe, the document has lost its protNFe. The rest of the receipt must
    // stay the same byte for byte, with only the protocol block exchanged.
    EXPECT_EQ(print(bare, withProtocol), replaced(print(wrapped), bytesOf(kProtocol), bytesOf(callers)));
}

// A tax authority's download gives its own protocol data before the note, and its protocol in protNFe.
TEST_F(Nfce, TheNoteOfAnNfeProcIsItsNfeWhereverItStands) {
    const std::string wrapped = sample("nfce.xml");
    const std::string open = wrapped.substr(0, wrapped.find("<NFe>"));
    const std::string note = wrapped.substr(open.size(), wrapped.find("<protNFe") - open.size());
    const std::string protocol =
        wrapped.substr(open.size() + note.size(), wrapped.find("</nfeProc>") - open.size() - note.size());
    // These values differ from those in protNFe and from the caller's, so a receipt that took them
    // up would show it.
    const std::string own = "<dhInc>2026-03-30T12:18:04-03:00</dhInc><nProt>135000000000001</nProt>";
    const Call withProtocol = Call().protocol("999", "2025-12-31T23:59:58-03:00");

    const std::string job = print(wrapped, withProtocol);
    EXPECT_EQ(print(open + own + note + protocol + "</nfeProc>", withProtocol), job);
    EXPECT_EQ(print(open + protocol + note + "</nfeProc>", withProtocol), job);

    // Without protNFe the caller's protocol prints, and never the nfeProc's own.
    const std::string callers = print(open + note + "</nfeProc>", withProtocol);
    // Without this check the comparison below could pass on two jobs that both lack a protocol.
    // The accented letters are given as the single bytes that they have in the job.
    ASSERT_THAT(callers, HasSubstr("Autoriza\xE7\xE3o:\n999"));
    EXPECT_EQ(print(open + own + note + "</nfeProc>", withProtocol), callers);
}

// Ten characters are enough to turn a date round: "2024-03-04" becomes 04/03/2024, while nine stay
// as they are. The blank that separates date and time prints even where no time follows.
TEST_F(Nfce, ADateTooShortToReshapePrintsAsItStands) {
    expectEach({
        {{{"dhEmi", "2024-03-0"}}, "Emissão:</b> 2024-03-0 <cespl>20</cespl>"},
        {{{"dhEmi", "2024-03-04"}}, "Emissão:</b> 04/03/2024 <cespl>20</cespl>"},
        {{{"dhRecbto", "2024-03"}}, "<ce>2024-03 </ce>"},
        {{{"dhRecbto", ""}}, "<ce>2 </ce>", Call().protocol(nullptr, "2")},
    });
}

TEST_F(Nfce, OnlyAContingencyReceiptHasAnEstablishmentCopy) {
    useLogo();
    // The logo is set first, so the comparison of both copies also requires the second to carry
    // its own header.
    const std::string consumer = printSample(contingency);
    const std::string establishment = replaced(consumer, "Via Consumidor", "Via Estabelecimento");
    EXPECT_EQ(printSample(contingency, Call().copies('0')), consumer);
    EXPECT_EQ(printSample(contingency, Call().copies(1)), establishment);
    EXPECT_EQ(printSample(contingency, Call().copies(2)), consumer + establishment);
    // Outside contingency a request for two copies still gives one receipt.
    EXPECT_EQ(printSample({}, Call().copies(2)), printSample());

    // The cancellation layout names no copy.
    EXPECT_EQ(printSample(contingency, Call().layout(2).copies(2)),
              repeated(printSample(contingency, Call().layout(2)), 2));
}

// The issuer's name and the remark print before the label and the consumer's name after it. A
// search for the first, or for every, "Via Consumidor" would therefore hit the document's own
// text.
TEST_F(Nfce, TheEstablishmentCopyRenamesItsLabelAndNoTextOfTheDocument) {
    // The same receipt but for one letter of each name, so that the copies can be told apart.
    const auto namedBy = [&](const std::string& first) {
        // The edits start from the contingency ones, since no other receipt has a label to rename.
        Edits edits = contingency;
        edits.insert(edits.end(), {{"emit/xNome", first + " Consumidor emp"},
                                   {"xProd", first + " Consumidor kit"},
                                   {"dest/xNome", first + " Consumidor Lda"},
                                   {"infCpl", first + " Consumidor"}});
        return edits;
    };
    const auto renamedBack = [](std::string job) {
        // The search resumes at the place just changed, which no longer matches, so the loop moves
        // on and ends. The replaced letter keeps the length and with it the columns.
        for (std::size_t at = 0; (at = job.find("Wia Consumidor", at)) != std::string::npos;) job[at] = 'V';
        return job;
    };
    const Edits named = namedBy("Via");
    const std::string consumer = printSample(named);
    // First shows that the two sets of names print alike apart from that letter; the comparisons
    // of the establishment copy rest on this.
    EXPECT_EQ(consumer, renamedBack(printSample(namedBy("Wia"))));
    const std::string establishment = renamedBack(printSample(namedBy("Wia"), Call().copies(1)));
    ASSERT_THAT(establishment, HasSubstr("Via Estabelecimento"));
    EXPECT_EQ(printSample(named, Call().copies(1)), establishment);
    EXPECT_EQ(printSample(named, Call().copies(2)), consumer + establishment);

    // The cancellation layout has no label to change.
    const Call cancellation = Call().layout(2).copies(1);
    EXPECT_EQ(printSample(named, cancellation), printSample(named, Call().layout(2)));
    EXPECT_THAT(
        logOf(named, cancellation),
        Contains("ERROR alteraString: Nfce_Xml::alteraString(): Nao encontrada a string para alterar."));
}

TEST_F(Nfce, NeitherCopyIsWrittenUnlessBothFit) {
    // The size is measured on a call that succeeds, and the next call then gets a buffer one byte
    // too small.
    const int needed = static_cast<int>(printSample(contingency, Call().copies(2)).size());
    int size = needed - 1;
    std::string out(static_cast<std::size_t>(size), '?');
    // The call returns the size it would need and reports the failure through the size argument.
    // The untouched question marks prove that not even the first copy, which would have fitted,
    // was written.
    EXPECT_EQ(callWithPath(sandbox.path("cupom.xml").c_str(), Call().copies(2), out.data(), &size), needed);
    EXPECT_EQ(size, RET_BUFFER_INSUFICIENTE);
    EXPECT_EQ(out.find_first_not_of('?'), std::string::npos);
}

TEST_F(Nfce, TheQrCodeCarriesItsParametersAndTheirHashWithTheCsc) {
    // Each case swaps one piece of kQrParameters, and the expected hash is worked out afresh from
    // the result.
    const struct {
        Edits edits;
        const char* from;
        const char* to;
    } cases[] = {
        {{}, "", ""},
        {{{"tpAmb", "3"}}, "tpAmb=2", "tpAmb=3"},
        {{{"CPF", "1234567890"}}, "12345678900", "1234567890"},
        {{{"dest", "<CPF>123456789</CPF><CNPJ>1234567890123</CNPJ>"}}, "12345678900", "1234567890123"},
        {{{"dest", "<CNPJ>123456789012</CNPJ>"}}, "&cDest=12345678900", ""},
        {{{"dest", "<idEstrangeiro>&lt;/qrcode></idEstrangeiro>"}}, "12345678900", "</qrcode>"},
        {{{"dhEmi", "2024-03-04"}}, "323032342d30332d30345431383a32323a33332d30333a3030", "2024-03-04"},
        {{{"DigestValue", "&lt;é"}}, "5a58686c625842736279426b5a5342795a584e31625738674d44453d", "3ce9"},
        {{{"tpEmis", ""}}, "5a58686c625842736279426b5a5342795a584e31625738674d44453d", ""},
        // The code prints a control byte as a blank, and its hash must check against what it carries.
        {{{"vNF", "1500.00&#9;"}}, "vNF=50.00", "vNF=1500.00 "},
        {{{"CPF", "123456789&#1;0"}}, "12345678900", "123456789 0"},
    };
    // Date and digest travel as the hexadecimal form of their bytes: "<é" gives 3ce9, one byte for
    // each character. A date without a time goes in as plain text. An identification that is too
    // short gives way to the next kind, and if none fits, cDest is left out altogether. The
    // closing byte 1D shows that nothing follows the hash inside the code.
    for (const auto& [edits, from, to] : cases) {
        const std::string parameters = replaced(kQrParameters, from, to);
        EXPECT_THAT(printSample(edits),
                    HasSubstr("/qr?" + parameters + "&cHashQRCode=" + sha1sum(parameters + kCsc) + "\x1D"));
    }
}

TEST_F(Nfce, TheQrHashCoversTheTokenAsTheCodeCarriesIt) {
    const std::string parameters = replaced(kQrParameters, "cIdToken=000001", "cIdToken=000 01");
    // The escape stands apart because in one literal the digits after \x1B would be read as part
    // of the same hexadecimal number.
    const std::string withEscape = std::string("000") + '\x1B' + "01";
    EXPECT_THAT(printSample({}, Call().token(withEscape.c_str())),
                HasSubstr("/qr?" + parameters + "&cHashQRCode=" + sha1sum(parameters + kCsc) + "\x1D"));
}

TEST_F(Nfce, TheQrAddressEndsInOneQuestionMark) {
    const std::pair<const char*, std::string> cases[] = {{"NULL", "?"},
                                                         {"http://a.example/?", "http://a.example/?"}};
    for (const auto& [setting, address] : cases) {
        sandbox.configure({{"NFCE/WS_CONSULTA_QRCODE", setting}});
        // The three bytes tie the address to the start of the code's data, so with the setting
        // "NULL" nothing but the question mark may come before the parameters.
        EXPECT_THAT(printSample(), HasSubstr(hex("31 50 30") + address + "chNFe="));
    }
}

TEST_F(Nfce, WithoutAValidKeyThereIsNoQrCode) {
    // The first three characters of the Id are not part of the key, so 44 characters leave 41,
    // which is accepted, and 43 leave 40, which is not. A refused key costs only the code: the
    // rest of the receipt still prints.
    EXPECT_THAT(printSample({{"@Id", std::string(44, '1')}}),
                HasSubstr("chNFe=" + std::string(41, '1') + "&"));
    const Edits shortKey = {{"@Id", std::string(43, '1')}};
    expectIn(printSample(shortKey), "QR Code</ce><cespl>10</cespl><ce>Protocolo");
    EXPECT_THAT(logOf(shortKey),
                Contains("ERROR getQrCode: Nfce_Xml_Generic::getQrCode(): CHAVE DE ACESSO INVALIDA."));
}

TEST_F(Nfce, TheLogSaysWhatTheQrCodeLacks) {
    const std::string info = "INFO getQrCode: Nfce_Xml_Generic::";
    const std::string error = "ERROR getQrCode: Nfce_Xml_Generic::";
    // A complete document in production gives the baseline: an information line and not a single
    // error from the QR code.
    const std::vector<std::string> sound = logOf({{"tpAmb", "1"}});
    EXPECT_THAT(sound, Contains(info + "getQrCode(): EMITIDA EM AMBIENTE DE PRODUCAO."));
    EXPECT_THAT(sound, Not(Contains(testing::StartsWith(error))));

    sandbox.configure({{"NFCE/WS_CONSULTA_QRCODE", "NULL"}});
    // All five messages come from one print, so a missing value does not end the search for
    // further ones.
    EXPECT_THAT(logOf({{"ide", ""}, {"dest", ""}}),
                IsSupersetOf({error + "getQrCode(): TIPO DE AMBIENTE INVALIDO.",
                              error + "getQrcode(): CONSUMIDOR N?O IDENTIFICADO",
                              error + "getQrcode(): DATA DE EMISS?O INVALIDA.",
                              error + "getQrcode(): TIPO DE EMISS?O INVALIDO.",
                              error + "getQrcode(): WS_URL_CONSULTA DO CONVERSOR.INI INVALIDO."}));
}

TEST_F(Nfce, TheCscIsInNeitherTheLogNorTheConsoleNorTheOutput) {
    sandbox.configure({{"SISTEMA/LOG", "1"}});
    std::string job;
    // Everything that the print writes to the console is captured, and both copies are asked for
    // so that the whole path runs with logging on.
    const Console console = consoleOf([&] { job = printSample(contingency, Call().copies(2)); });
    const std::string log = contentOf(sandbox.storage() + "/TAVRO/LOG-TQ880-SERIAL-Terca.log");
    // The log and the console must first show that the QR code's steps were reported; otherwise
    // the absence of the CSC would prove nothing.
    ASSERT_THAT(log, HasSubstr("HEXA DO DIGESTVALUE"));
    ASSERT_THAT(console.out, HasSubstr("HEXA DO DIGESTVALUE"));
    for (const std::string& text : {job, log, console.out, console.err, contentOf(sandbox.iniPath())}) {
        EXPECT_THAT(text, Not(HasSubstr(kCsc)));
    }
}

}  // namespace
