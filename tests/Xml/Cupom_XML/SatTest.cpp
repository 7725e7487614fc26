/*
 * Checks the receipt of a sale by comparing printer bytes: the expected text is written as markup,
 * rendered by the base class and held against the job that the real call returns. The constants
 * are consecutive stretches of the sample's receipt, and the tests of the full receipt and of the
 * layouts join them in printing order. The remaining tests edit elements or settings and look for
 * the fragment that should change. The fixture switches the remarks and the taxes on before each
 * test, since the constants include both.
 */
#include "Xml/Receipts.h"

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

// ---- sat.xml on the TQ-880, with the remarks and the taxes switched on

const std::string kIssuerLines =
    "Armazém Três Luas Ltda\n"
    "Três Luas\n"
    "Alameda do Moinho, 88 - Lagoa, Vale Alto - SP";
// Kept apart from the name and address because the two part company when a logo is set: those move
// into the header text, while this line stays in the markup.
const std::string kRegistration = "CNPJ: 44.555.666/0001-00 IE: 555666777888 IM: 4321";
const std::string kIssuer =
    "<cespl>40</cespl><ce>" + kIssuerLines + "\n" + kRegistration + "</ce>\n<ln></ln>";

// The receipt number 000321 is taken from the document's key, where it fills digits 32 to 37.
const std::string kTitle =
    "<b><ce>Extrato No.000321\n"
    "CUPOM FISCAL ELETRÔNICO - SAT</ce></b><cespl>10</cespl>\n<ln></ln>"
    "<c>CPF/CNPJ do Consumidor:   987.654.321-99</c>\n"
    "<cespl>10</cespl>Razão Social/Nome:  Otávio Brandão Reis\n<cespl>40</cespl>";

const std::string kColumns =
    "<cespl>10</cespl>\n<ln></ln><c>#COD|QTD|UN|VL UN R$|(VL TR R$)*|DESC|VL ITEM R$</c>\n"
    "\n<ln></ln>\n<cespl>40</cespl>";

// Many rows have no line feed between them because each fills the 56 columns exactly. The first
// item gives 10,00 - 0,50 = 9,50 and the second 30,00 + 2,00 = 32,00, so the subtotal is 41,50.
// The 32 columns before a description leave 24, too few for the 36 characters of the second one,
// which starts a new line.
const std::string kItems =
    "<cespl>25</cespl>"
    "1 001 1,0000 UNx10.00 (1,50)*   Arroz              10,00<b>"
    "Desconto                                           -0,50"
    "Valor líquido                                       9,50</b><cespl>35</cespl>\n<cespl>25</cespl>"
    "2 317 2,0000 UNx15.00 (1,95)*   \n"
    "Cesta de pães de fermentação natural               30,00\n<b>"
    "Acréscimo                                          +2,00\n"
    "Valor líquido                                      32,00</b><cespl>35</cespl>\n\n"
    "Subtotal                                           41,50"
    "Descontos                                           1,50";

// Separate from the items because the layouts without detail print it too. It is the subtotal of
// 41,50 less the discount of 1,50.
const std::string kTotal =
    "<cespl>10</cespl><b>"
    "TOTAL R$                                           40,00</b>";

// The two payments make 45,00 against a total of 40,00, hence the change of 5,00. The tax
// authority's remark belongs to this stretch since it disappears along with the payments in the
// shorter layouts.
const std::string kPayments =
    "\n"
    "Cartão de Débito                                   25,00"
    "Dinheiro                                           20,00"
    "Troco                                               5,00\n"
    "</c>\nOBSERVAÇÕES DO FISCO\n"
    "<c>Documento de exemplo, sem valor fiscal\n";

// The 3,45 agrees with the amounts in brackets on the two items, 1,50 + 1,95. The stretch starts
// by closing the condensed text that an earlier one left open.
const std::string kRemarksAndTaxes =
    "</c>\n<ln></ln>DADOS PARA ENTREGA\n"
    "<c>Endereço: Rua do Cedro, 7 Lagoa - Vale Alto - SP</c>\n"
    "OBSERVAÇÕES DO CONTRIBUINTE\n<cespl>40</cespl>"
    "<c>Pedido 58<l></l>"
    "Volte sempre!</c>\n<cespl>10</cespl>\n<cespl>40</cespl><c>"
    "Valor aproximado dos tributos deste cupom R$        3,45"
    "(Conforme Lei Fed. 12.741/2012)<cespl>10</cespl>\n";

// Explains the asterisk beside the items' tax amounts, so it is expected only where the items
// themselves print.
const std::string kItemTaxNote = "<cespl>10</cespl>*Valor aproximado dos tributos do item\n";

const std::string kSaleKey = "35240344555666000100599000123450003217654325";

// The QR code joins the key, the date and time, the total, the consumer's number and a last text
// with bars. The total keeps its decimal point there, unlike the amounts on the paper.
const std::string kClosing =
    "</c>\n<ln></ln><cespl>40</cespl><cespl>10</cespl>\n"
    "<ce><b>SAT No. 900.012.345<cespl>40</cespl></b>\n"
    "04/03/2024 - 23:51:07\n"
    "<c>3524 0344 5556 6600 0100 5990 0012 3450 0032 1765 4325 </c><cespl>20</cespl>"
    "<altbarras>50</altbarras><largbarras>1</largbarras>\n"
    "<code128>35240344555666000100599000123450003217654325</code128>\n"
    "<qrcode>CFe35240344555666000100599000123450003217654325|20240304235107|40.00|98765432199|"
    "YXNzaW5hdHVyYSBkYSB2ZW5kYQ==</qrcode></ce>"
    "Consulte o QR CODE pelo aplicativo \"De olho na nota\", disponivel na AppStore (Apple) e "
    "PlayStore (Android).\n\n<gui></gui>";

class Sat : public Receipts {
protected:
    Sat() : Receipts("sat.xml", '0') { showRemarksAndTaxes("1", "1"); }

    // Sets both switches at once, so a test that changes one has to state the other as well.
    void showRemarksAndTaxes(const char* remarks, const char* taxes) {
        sandbox.configure({{"SAT/INFO_DETALHE_VENDA", remarks}, {"SAT/VALOR_TRIBUTOS", taxes}});
    }
};

TEST_F(Sat, PrintsTheCompleteReceipt) {
    const std::string job = printSample();
    // The stretches are not balanced one by one: the condensed tag opened before the items is
    // closed inside the payments. Moving or leaving out a stretch therefore means checking the
    // tags of its neighbours.
    EXPECT_EQ(job, jobOf(kIssuer + kTitle + kColumns + "<c>" + kItems + kTotal + kPayments +
                         kRemarksAndTaxes + kItemTaxNote + kClosing));
}

TEST_F(Sat, OnlyLayoutZeroHasTheDetailAndThereIsNoCancellationLayout) {
    // What follows the title when there is no detail. The condensed tag opened here is closed at
    // the start of the remarks.
    const std::string rest = "<c>" + kTotal + kRemarksAndTaxes + kClosing;
    const std::string summary = printSample({}, Call().layout(1));
    EXPECT_EQ(summary, jobOf(kIssuer + kTitle + rest));
    // Layout 16 adds the heading of the columns to the summary, but no items below it.
    EXPECT_EQ(printSample({}, Call().layout(16)), jobOf(kIssuer + kTitle + kColumns + rest));
    // Layout 2 is valid for a cancellation and refused for a sale. The helper also checks that the
    // refused call leaves the buffer and the size as they were.
    EXPECT_EQ(refusal(sample("sat.xml"), Call().layout(2)), RET_PARAMETRO_INVALIDO);
}

TEST_F(Sat, EachModelHasItsOwnWidthSeparatorsAndBars) {
    // The same total now spans 64 columns, and a row of dashes made by the tc tag stands in place
    // of the ln separator below the issuer.
    use(Model::TQ440);
    expectEach({
        {{}, "IM: 4321</ce><tc>-</tc><b><ce>Extrato"},
        {{}, row("TOTAL R$", "40,00", 64)},
        {{}, "<altbarras>50</altbarras><largbarras>1</largbarras>\n"},
    });
    use(Model::Vorel);
    // Lines are 48 columns wide in the normal font, so the condensed tags are gone. The tax label
    // takes 44 columns and 3,45 another four, which would leave no blank between them; the value
    // gets a line of its own.
    expectEach({
        {{}, "<cespl>10</cespl><ln></ln>CPF/CNPJ do Consumidor:   987.654.321-99\n"},
        {{}, "<cespl>25</cespl>1 001 1,0000 UNx10.00 (1,50)*   Arroz      10,00<b>"},
        {{}, "deste cupom R$\n" + row("", "3,45", 48) + "(Conforme"},
        {{}, "4325 </c><cespl>20</cespl><altbarras>50</altbarras><largbarras>2</largbarras>\n"},
    });
}

TEST_F(Sat, TheLogoHeaderIsCondensedOnEveryModel) {
    // The header text is condensed even on the Vorel, whose other receipt lines are not. The path
    // of the logo is part of the expected text, so the logo must be configured first.
    const std::string header = "<logo>" + useLogo() + "</logo><c>" + kIssuerLines;
    const std::string markup =
        "<cespl>40</cespl><cabecalho></cabecalho><cespl>40</cespl><b><ce>" + kRegistration + "</ce></b>";
    expectIn(printSample(), markup + "\n<ln></ln><b><ce>Extrato", header);
    // The logo setting still applies after the change of model; the markup differs only in the
    // line feed before the separator.
    use(Model::Vorel);
    expectIn(printSample(), markup + "<ln></ln><b><ce>Extrato", header);
}

TEST_F(Sat, SettingsChooseRemarksTaxesSpacingAndCut) {
    const std::string address = "Lagoa - Vale Alto - SP</c>\n";
    showRemarksAndTaxes("1", "0");
    expectIn(printSample(), "Volte sempre!</c>\n\n<ln></ln><cespl>10</cespl>\n<ce><b>SAT");
    // Only the taxes are left after this: the value S does not switch the remarks on, and the tax
    // lines come straight after the delivery address.
    showRemarksAndTaxes("S", "1");
    expectIn(printSample(), address + "<cespl>10</cespl><cespl>40</cespl><c>Valor aproximado");
    // A tax total of 0.00 removes the tax lines although their setting is on.
    expectIn(printSample({{"vCFeLei12741", "0.00"}}), address + "<cespl>10</cespl>\n<ce><b>SAT");

    // The spacing of 40 above the issuer becomes 20 with this setting. Without the cut the job
    // ends in line feeds: two from the receipt's closing text and the one that ends every job.
    sandbox.configure({{"ESPACAMENTO_XML", "2"}, {"GUILHOTINA_CUPOM", "0"}});
    const std::string job = printSample();
    expectIn(job, "<cespl>20</cespl><ce>Armazém");
    EXPECT_THAT(job, EndsWith("(Android).\n\n\n"));
}

TEST_F(Sat, TheConsumerNeedsAWholeCpfOrCnpj) {
    const Edits company = {{"dest", "<CNPJ>77888999000100</CNPJ><xNome>X</xNome>"}};
    // The CNPJ is punctuated on the paper but stays plain digits in the QR code, and a name of one
    // letter prints as an empty name. A CPF of ten digits removes the consumer's lines, name
    // included. With no consumer at all the QR code keeps the empty field between its bars.
    expectEach({
        {company, "Consumidor:   77.888.999/0001-00</c>\n<cespl>10</cespl>Razão Social/Nome:  \n"},
        {company, "|40.00|77888999000100|"},
        {{{"CPF", "9876543219"}}, "- SAT</ce></b><cespl>10</cespl><cespl>40</cespl>"},
        {{{"dest", ""}}, "|40.00||"},
    });
}

TEST_F(Sat, AnItemShowsOnlyTheAmountsThatItHas) {
    const std::string deduction = "<ISSQN><vDeducISSQN>2.00</vDeducISSQN><vBC>7.50</vBC></ISSQN>";
    // A tax of 0.00 leaves blanks where the bracketed amount would be, and a discount of 0.00
    // prints no discount lines. Only the first point of the code 1.2.3 turns into a comma. A
    // discount of 0.135 keeps its three decimals, while the net value of 9.865 prints as 9,86.
    expectEach({
        {{{"vItem12741", "0.00"}, {"vDesc", "0.00"}, {"cProd", "1.2.3"}},
         row("1 1,2.3 1,0000 UNx10.00    Arroz", "10,00") + "<cespl>35</cespl>\n"},
        {{{"vDesc", "0.135"}}, row("Desconto", "-0,135") + row("Valor líquido", "9,86")},
        {{{"imposto", deduction}},
         "<cespl>35</cespl>\n" + row("Dedução para ISSQN", "-2,00") + "\n" +
             row("Base de cálculo ISSQN", "7,50") + "\n"},
    });
}

TEST_F(Sat, ASurchargeAddsToTheDiscountedValue) {
    // The net value prints twice: 10,00 - 0,50 = 9,50 after the discount, then 9,50 + 2,00 = 11,50
    // after the surcharge. The replacement touches the first match alone, so only the first item
    // gets the surcharge; a text that is not found makes it throw.
    expectIn(print(replaced(sample("sat.xml"), "</vDesc>", "</vDesc><vOutro>2.00</vOutro>")),
             row("Valor líquido", "9,50") + "</b>\n<b>" + row("Acréscimo", "+2,00") + "\n" +
                 row("Valor líquido", "11,50"));
}

// A description too long to share a line with the value: the value ends at the right edge of the line on
// which it falls, and the item's discount and surcharge lines start lines of their own.
TEST_F(Sat, AnItemValueEndsAtTheRightEdgeWhateverTheLengthOfItsDescription) {
    // Written without accents because substr counts bytes, and here a byte has to equal a column.
    // It must hold at least 126 characters, the longest cut that the loop below takes on the
    // 64-column paper.
    const std::string description =
        "Farinha de trigo especial tipo um, pacote de 5 quilos, moagem fina, para paes e bolos de "
        "fermentacao lenta, com selo de origem controlada";
    const std::string sale = replaced(sample("sat.xml"), "</vDesc>", "</vDesc><vOutro>2.00</vOutro>");

    // On the TQ-880, a description of 53 characters leaves the value the whole of the next line.
    const std::string example = "Farinha de trigo especial tipo um, pacote de 5 quilos";
    // The description, the blanks and the value make 53 + 54 + 5 = 112 columns, exactly two lines
    // of 56, so the value ends at the second line's right edge.
    expectIn(
        print(replaced(sale, "Arroz", example)),
        "UNx10.00 (1,50)*   \n" + example + std::string(54, ' ') + "10,00<b>" + row("Desconto", "-0,50"));

    // On each model, a description that ends just short of the first line's edge (W - 2 columns with its
    // blank, past W - R), and one that runs past 2W - R (2W - 1 columns).
    for (const ModelPaper& paper : kModelPapers) {
        use(paper.model);
        const std::size_t w = paper.columns;
        // The same five lines are expected for both lengths, which is why they are compared as
        // shown on paper and not as markup: the value alone on its line, then the discount, the
        // surcharge and the net values, each on its own line.
        const std::string lines = "\n" + std::string(w - 5, ' ') + "10,00\n" + row("Desconto", "-0,50", w) +
                                  "\n" + row("Valor líquido", "9,50", w) + "\n" +
                                  row("Acréscimo", "+2,00", w) + "\n" + row("Valor líquido", "11,50", w) +
                                  "\n";
        // On 56 columns these are 53 and 110 characters. The first pushes the value to the second
        // line, the second to the third.
        for (const std::size_t length : {w - 3, 2 * w - 2}) {
            const std::string shown =
                showPaper(print(replaced(sale, "Arroz", description.substr(0, length))), paper.paper);
            EXPECT_THAT(shown, HasSubstr(lines)) << w << " columns, " << length << ":\n" << shown;
        }
    }
}

// A service, such as a cover charge taxed under ISSQN, counts in vCFe and not in ICMSTot.
TEST_F(Sat, TheSubtotalIsWhatTheSaleDiscountOrSurchargeAppliesTo) {
    const std::string service =
        "<det nItem=\"3\"><prod><cProd>900</cProd><xProd>Couvert</xProd><uCom>UN</uCom><qCom>1.0000</qCom>"
        "<vUnCom>7.90</vUnCom><vProd>7.90</vProd></prod><imposto><ISSQN><vBC>7.90</vBC></ISSQN></imposto></"
        "det>";
    // Builds a sale with the service added as a third item. The goods' total, the final total and
    // the adjustment are set independently, so a case can show which of them the subtotal follows.
    const auto sale = [&](const char* goods, const char* total, const std::string& adjustment) {
        const Edits totals = {{"ICMSTot", "<vProd>" + std::string(goods) + "</vProd>"},
                              {"vCFe", total},
                              {"DescAcrEntr", adjustment}};
        return replaced(sample("sat.xml", totals), "<total>", service + "<total>");
    };
    // Without an adjustment, the space after the last item leads straight to the total.
    const std::string noSubtotal = "<cespl>35</cespl>\n\n<cespl>10</cespl><b>";
    const struct {
        std::string xml;
        std::string markup;
    } cases[] = {
        {sale("149.82", "157.72", ""), noSubtotal + row("TOTAL R$", "157,72")},
        {sale("149.82", "157.72", "<vDescSubtot>0.00</vDescSubtot><vAcresSubtot>0.00</vAcresSubtot>"),
         noSubtotal + row("TOTAL R$", "157,72")},
        {sale("149.82", "156.72", "<vDescSubtot>1.00</vDescSubtot>"),
         row("Subtotal", "157,72") + row("Descontos", "1,00") + "<cespl>10</cespl><b>" +
             row("TOTAL R$", "156,72")},
        {sale("149.82", "158.72", "<vAcresSubtot>1</vAcresSubtot>"),
         row("Subtotal", "157,72") + row("Acréscimos", "1,00") + "<cespl>10</cespl>"},
        {sale("100.00", "100.00", "<vDescSubtot>3.00</vDescSubtot><vAcresSubtot>1.00</vAcresSubtot>"),
         row("Subtotal", "102,00") + row("Descontos", "3,00") + row("Acréscimos", "1,00")},
        // The whole texts are compared, not their first five characters.
        {sale("150.05", "150.04", "<vDescSubtot>0.01</vDescSubtot>"),
         row("Subtotal", "150,05") + row("Descontos", "0,01")},
        // The goods' own total decides nothing any more.
        {sale("1000.50", "1000.00", ""), noSubtotal + row("TOTAL R$", "1000,00")},
    };
    for (const auto& [xml, markup] : cases) expectIn(print(xml), markup);

    // The same rule without the service: 99,50 + 0,50 = 100,00.
    expectIn(printSample({{"ICMSTot", "<vProd>100.00</vProd>"}, {"vCFe", "99.50"}, {"vDescSubtot", "0.50"}}),
             row("Subtotal", "100,00") + row("Descontos", "0,50") + "<cespl>10</cespl><b>" +
                 row("TOTAL R$", "99,50"));
}

TEST_F(Sat, EachMeansOfPaymentHasItsName) {
    const char* const cases[][2] = {{"02", "Cheque"},           {"05", "Crédito Loja"},
                                    {"10", "Vale Alimentação"}, {"12", "Vale Presente"},
                                    {"13", "Vale Combustível"}, {"99", "Outros"}};
    // The edit reaches the first payment only, so the name is looked for beside that payment's
    // 25,00.
    for (const auto& [code, name] : cases) expectIn(printSample({{"cMP", code}}), row(name, "25,00"));
}

TEST_F(Sat, AnUnknownPaymentIsSkippedAndAnEmptyCodeEndsTheList) {
    const std::string change = row("Troco", "5,00");
    // An unknown code loses its own line and the cash payment after it still prints. An empty code
    // stops the reading, so the cash line goes too, though the change of 5,00 remains. Without any
    // payment data the change is 0,00.
    expectEach({
        {{{"cMP", "06"}}, "</b>\n" + row("Dinheiro", "20,00") + change},
        {{{"cMP", "17"}}, "</b>\n" + row("Dinheiro", "20,00") + change},
        {{{"cMP", ""}}, "</b>\n" + change},
        {{{"pgto", ""}}, "</b>\n" + row("Troco", "0,00")},
    });
    // The two situations differ in the log as well. The question mark in the second message is
    // part of the logged text and has to match.
    const std::string complaint = "ERROR getBodyXml3: Sat_Xml_Generic::getBodyXml3(): TIPO DE PAGAMENTO ";
    EXPECT_THAT(logOf({{"cMP", "06"}}), Contains(complaint + "DESCONHECIDO."));
    EXPECT_THAT(logOf({{"cMP", ""}}), Contains(complaint + "N?O ENCONTRADO NO XML."));
}

// A sale carries the remarks of the tax authority in obsFisco elements, each with its field's code: inside
// infAdic, or beside it as today's layout has them.
TEST_F(Sat, EveryRemarkOfTheTaxAuthorityPrintsUnderOneHeading) {
    const std::string sampleRemark = "<xTexto>Documento de exemplo, sem valor fiscal</xTexto>";
    const auto field = [](const std::string& remark) {
        return "<obsFisco xCampo=\"01.02.03.04\"><xTexto>" + remark + "</xTexto></obsFisco>";
    };
    const std::string change = "Troco                                               5,00\n";
    const std::string heading = change + "</c>\nOBSERVAÇÕES DO FISCO\n<c>";
    const std::string noHeading = change + "</c>\n<ln></ln>DADOS PARA ENTREGA";
    // The first text replaces the sample's own remark within infAdic, the second is placed right
    // after infAdic, and the third is the print expected. Remarks from inside come before those
    // from beside. Empty texts, single letters and the placeholder xTexto1 are skipped, and the
    // heading goes too when nothing printable is left.
    const struct {
        std::string inside;
        std::string beside;
        std::string markup;
    } cases[] = {
        {sampleRemark + field("Primeira mensagem") + field("Segunda mensagem"), "",
         heading + "Documento de exemplo, sem valor fiscal\nPrimeira mensagem\nSegunda mensagem\n</c>\n<ln>"},
        {field("Primeira mensagem") + field("xTexto1") + field("A") + field("Segunda mensagem"), "",
         heading + "Primeira mensagem\nSegunda mensagem\n</c>\n<ln>"},
        {"<xTexto>xTexto1</xTexto>" + field("Primeira mensagem"), "",
         heading + "Primeira mensagem\n</c>\n<ln>"},
        {field("xTexto1") + field("A") + field(""), "", noHeading},
        {"<obsFisco xCampo=\"01\"/>", "", noHeading},
        {"", "", noHeading},
        {"", field("Primeira mensagem de exemplo"), heading + "Primeira mensagem de exemplo\n</c>\n<ln>"},
        {sampleRemark + field("Primeira mensagem"), field("xTexto1") + field("Segunda") + field("Terceira"),
         heading +
             "Documento de exemplo, sem valor fiscal\nPrimeira mensagem\nSegunda\nTerceira\n</c>\n<ln>"},
        {"", field("A") + "<obsFisco xCampo=\"01\"/>", noHeading},
    };
    for (const auto& [inside, beside, markup] : cases) {
        const std::string xml =
            replaced(replaced(sample("sat.xml"), sampleRemark, inside), "</infAdic>", "</infAdic>" + beside);
        expectIn(print(xml), markup);
        // Layout 1 prints none of these remarks, so its job has to equal that of the untouched
        // sample whatever the case puts in.
        EXPECT_EQ(print(xml, Call().layout(1)), printSample({}, Call().layout(1))) << inside << beside;
    }
    // Quoted like every other text of the document.
    EXPECT_THAT(print(replaced(sample("sat.xml"), sampleRemark, field("&lt;b>Aviso"))),
                testing::HasSubstr("<b>Aviso\n"));
    // Nothing but infAdic and infCFe holds them.
    expectIn(print(replaced(sample("sat.xml"), "</imposto>", field("Do item") + "</imposto>")),
             heading + "Documento de exemplo, sem valor fiscal\n</c>\n<ln>");
}

// The complement and the town each print only when the document has them.
TEST_F(Sat, TheDeliveryAddressHasItsComplementAndTown) {
    // Takes the complement and the town as whole elements, so that a case can leave one out or
    // pass it empty. Both must print alike, with no stray blank or dash.
    const auto delivery = [](const std::string& complement, const std::string& town) {
        return Edits{{"entrega", "<xLgr>Rua das Flores</xLgr><nro>10</nro>" + complement +
                                     "<xBairro>Centro</xBairro>" + town + "<UF>SP</UF>"}};
    };
    const std::string cpl = "<xCpl>APTO 12</xCpl>";
    const std::string mun = "<xMun>Campinas</xMun>";
    const std::string heading = "DADOS PARA ENTREGA\n<c>Endereço: ";
    expectEach({
        {delivery(cpl, mun), heading + "Rua das Flores, 10 APTO 12 Centro - Campinas - SP</c>\n"},
        {delivery(cpl, ""), heading + "Rua das Flores, 10 APTO 12 Centro - SP</c>\n"},
        {delivery("", mun), heading + "Rua das Flores, 10 Centro - Campinas - SP</c>\n"},
        {delivery("<xCpl></xCpl>", "<xMun/>"), heading + "Rua das Flores, 10 Centro - SP</c>\n"},
    });
    use(Model::Vorel);
    // Number, district and state are absent here, and their separators remain, which gives the
    // double blanks and the dash at the end. Only the complement and the town take their
    // separators away with them.
    expectIn(printSample({{"entrega", "<xLgr>Rua</xLgr><xCpl>Fundos</xCpl><xMun>Lagoa</xMun>"}}),
             "DADOS PARA ENTREGA\nEndereço: Rua,  Fundos  - Lagoa - \n");
}

TEST_F(Sat, ShortOrPlaceholderTextsAreLeftOut) {
    // A street of two characters removes the whole delivery block. A serial number of six digits
    // is left out and one of ten is cut to nine, whereas the cancellation prints the tenth. A key
    // cut to 37 digits ends exactly with the receipt number, yet zeros print; one of 46 digits is
    // cut to 44. With an Id of two letters the bars vanish and the QR code starts at the date.
    expectEach({
        {{{"xTexto", "xTexto1"}, {"entrega/xLgr", "R."}}, "5,00\n</c>\n<ln></ln>OBSERVAÇÕES DO CONTRIBUINTE"},
        {{{"infCpl", "X"}},
         "Lagoa - Vale Alto - SP</c>\n<cespl>10</cespl>\n<cespl>40</cespl><c>Valor aproximado"},
        {{{"nserieSAT", "900012"}}, "SAT No. <cespl>40</cespl>"},
        {{{"nserieSAT", "9000123456"}}, "SAT No. 900.012.345<cespl>40</cespl>"},
        {{{"@Id", "CFe" + kSaleKey.substr(0, 37)}}, "Extrato No.000000\n"},
        {{{"@Id", "CFe" + kSaleKey + "99"}}, "<code128>" + kSaleKey + "</code128>"},
        {{{"@Id", "CF"}},
         "<c></c><cespl>20</cespl>\n<qrcode>20240304235107|40.00|98765432199|YXNzaW5hdHVyYSBkYSB2ZW5kYQ==</"
         "qrcode>"},
    });
    // Other lines may be logged in the same call, so these three are only required to be among
    // them.
    EXPECT_THAT(
        logOf({{"@Id", ""}, {"dest", ""}}),
        IsSupersetOf(
            {"ERROR getBodyXml1: Sat_Xml_Generic::getBodyXml1(): CHAVE ID DO XML INV?LIDA.",
             "ERROR getBodyXml1: Sat_Xml_Generic::getBodyXml1(): CPF e CNPJ do destinat?rio inv?lidos",
             "ERROR getBodyXml5: Sat_Xml_Generic: Chave de consulta n?o encontrada."}));
}

}  // namespace
