// What holds for all three kinds of receipt.

#include "Tags/Cabecalho/Cabecalho.h"
#include "Xml/Receipts.h"

using testing::HasSubstr;

namespace {

// The file names also tell the tests which kind of receipt they hold.
const char* const kSamples[] = {"nfce.xml", "sat.xml", "sat-cancelamento.xml"};

class AnyReceipt : public Receipts {
protected:
    // Switches on the optional item details and tax values, so that the texts they add are covered
    // as well.
    AnyReceipt() {
        sandbox.configure(
            {{"NFCE/INFO_DETALHE_VENDA", "1"}, {"SAT/INFO_DETALHE_VENDA", "1"}, {"SAT/VALOR_TRIBUTOS", "1"}});
    }

    // With `prefix` in front of the text of every element and every attribute.
    static std::string withEveryTextLedBy(const std::string& xml, const std::string& prefix) {
        // Copying starts at the end of the sample's leading comment, which must exist: without it
        // nothing is copied and the final substr throws. The three characters of "-->" are removed
        // again at the end. A ">" before a line break only closes a structural tag and gets no
        // prefix, and a quote opens an attribute only straight after "=".
        std::string led;
        for (std::size_t i = xml.find("-->"); i < xml.size(); ++i) {
            led += xml[i];
            const bool opensText = xml[i] == '>' && xml[i + 1] != '\n';
            const bool opensAttribute = xml[i] == '"' && xml[i - 1] == '=';
            if (opensText || opensAttribute) led += prefix;
        }
        return led.substr(3);
    }

    // The hash and the hexadecimal parameters of the NFC-e's QR code differ with the text, rightly.
    static std::string withoutHex(std::string job) {
        // Only the digits go and the names stay, so "&dhEmi=3230&vNF" becomes "&dhEmi=&vNF", and a
        // parameter that is missing altogether still shows as a difference.
        for (const std::string name : {"&dhEmi=", "&digVal=", "&cHashQRCode="}) {
            if (const std::size_t found = job.find(name); found != std::string::npos) {
                const std::size_t start = found + name.size();
                job.erase(start, job.find_first_not_of("0123456789abcdef", start) - start);
            }
        }
        return job;
    }

    // Prints nothing but the header tag, which shows the header that a following job would get.
    // The return value is the number of bytes written and so cuts off the unused rest of the
    // buffer.
    std::string headerTagAlone() {
        char markup[] = "<cabecalho></cabecalho>";
        std::string out(5000, '\0');
        int size = static_cast<int>(out.size());
        return out.substr(
            0, static_cast<std::size_t>(TQ880_iImprimirTexto(markup, out.data(), &size, vendorId)));
    }
};

// A document full of tags and commands must print just as one with harmless characters in their place.
TEST_F(AnyReceipt, NoTextOfTheDocumentOrTheCallerBecomesATagOrACommand) {
    // The replacement is as long as the attack once its entities are resolved, so both receipts
    // break their lines at the same columns. Control characters have a blank as their counterpart,
    // because that is how they must print.
    const struct {
        const char* inDocument;
        const char* fromCaller;
        const char* harmless;  // '~' for '<'
    } attacks[] = {
        {"&lt;g>&lt;/g>", "<g></g>", "~g>~/g>"},
        {"&#60;sp>", "<sp>", "~sp>"},
        {"&#x3C;b>", "<b>", "~b>"},
        {"&lt;/qrcode>", "</qrcode>", "~/qrcode>"},
        {"abc&lt;/code128>", "abc</code128>", "abc~/code128>"},
        {"x&#27;p&#10;&#26;\x1D", "x\x1Bp\n\x1A\x1D", "x p   "},
    };
    const auto printLedBy = [&](const char* name, const char* inDocument, const std::string& fromCaller) {
        // The added date makes the argument long enough to be used as a protocol and as a date.
        // The string has to live until the prints are done, as the call is given bare pointers to
        // it.
        const std::string argument = fromCaller + "2024-03-04T18:22:41";
        const Call call = Call().protocol(argument.c_str(), argument.c_str()).token(argument.c_str());
        std::string job = withoutHex(print(withEveryTextLedBy(sample(name), inDocument), call));
        // The sample's own protocol would hide the caller's, so the NFC-e prints once more without
        // infProt.
        if (startsWith(name, "nfce")) job += withoutHex(print(sample(name, {{"infProt", ""}}), call));
        return job;
    };

    // The plain header comes first, because the logo stays configured once it has been set.
    for (const bool withLogo : {false, true}) {
        if (withLogo) useLogo();
        for (const char* name : kSamples) {
            for (const auto& [inDocument, fromCaller, harmless] : attacks) {
                std::string job = printLedBy(name, inDocument, fromCaller);
                std::string expected = printLedBy(name, harmless, harmless);
                // Stops here on unequal lengths, since the loop below uses one index for both
                // jobs.
                ASSERT_EQ(job.size(), expected.size()) << name << ": " << inDocument;
                for (std::size_t i = 0; i < job.size(); ++i) {
                    // Only a "<" that stands exactly where the harmless job has its "~" is evened
                    // out. A bracket anywhere else, or one that was taken as a tag, remains a
                    // difference.
                    if (expected[i] == '~' && job[i] == '<') job[i] = '~';
                }
                EXPECT_EQ(job, expected) << name << ": " << inDocument;
            }
        }
    }
}

TEST_F(AnyReceipt, ABracketPrintsAsItselfAndKeepsTheColumns) {
    // The seven characters of "<g></g>" count as seven columns, so the value still ends at the
    // right edge.
    EXPECT_THAT(print(sample("nfce.xml", {{"xProd", "<![CDATA[<g></g>]]>"}})),
                HasSubstr(row("1 101 <g></g> 2.0000xUN 14.50", "29.00")));
}

TEST_F(AnyReceipt, TheTQ440AndAnUnreadableLogoGetThePlainHeader) {
    for (const char* name : kSamples) {
        // The setting is cleared in each round, because the round before left a logo configured.
        sandbox.configure({{"PATH_LOGO_XML", "NULL"}});
        use(Model::TQ880);
        const std::string plain = print(sample(name));
        sandbox.write("logo.bmp", "no picture");
        sandbox.configure({{"PATH_LOGO_XML", sandbox.path("logo.bmp")}});
        EXPECT_EQ(print(sample(name)), plain);

        use(Model::TQ440);
        const std::string plainOn440 = print(sample(name));
        // This logo is readable, so the unchanged job shows that the model alone decides against
        // it.
        useLogo();
        EXPECT_EQ(print(sample(name)), plainOn440);
    }
}

TEST_F(AnyReceipt, ALogoHeaderOfMoreThan499CharactersGivesWayToThePlainOne) {
    const std::string start = "<logo>" + useLogo() + "</logo><c>";
    const std::string end = "\nTrês Luas\nAlameda do Moinho, 88 - Lagoa, Vale Alto - SP"_latin1;
    // The limit applies to the header's markup, tags and logo entry included, so the name is made
    // to fill exactly what they leave of 499. The Latin-1 conversion of the end makes size() count
    // one for each accented letter.
    const std::string name(499 - start.size() - end.size(), 'N');
    EXPECT_THAT(print(sample("sat.xml", {{"xNome", name}})), HasSubstr(name + end + hex("0C")));

    const std::string tooLong = sample("sat.xml", {{"xNome", name + "N"}});
    const std::string job = print(tooLong);
    sandbox.configure({{"PATH_LOGO_XML", "NULL"}});
    // At 500 characters the job must equal one printed with no logo set at all.
    EXPECT_EQ(job, print(tooLong));
}

TEST_F(AnyReceipt, ARefusedOrFailedReceiptLeavesNoHeaderForTheNextJob) {
    useLogo();
    sandbox.configure({{"CABECALHO", "LOJA"}});
    // The header is recorded before any receipt is tried, as the state to which each failure must
    // return.
    const std::string configured = headerTagAlone();
    ASSERT_THAT(configured, HasSubstr("LOJA"));

    // One refusal comes from a payment that is too low, the other from a remark too long to print.
    // Cabecalho::ImpXml is shared by later jobs, so it must be false again after a receipt that
    // never printed.
    EXPECT_EQ(refusal(sample("nfce.xml"), Call().paid("1")), RET_PARAMETRO_INVALIDO);
    EXPECT_FALSE(Cabecalho::ImpXml);
    EXPECT_EQ(headerTagAlone(), configured);
    EXPECT_EQ(refusal(sample("sat.xml", {{"infCpl", std::string(500000, 'x')}})), RET_PARAMETRO_INVALIDO);
    EXPECT_EQ(headerTagAlone(), configured);
}

TEST_F(AnyReceipt, AnEmptyDocumentPrintsItsLabelsUnlessABarcodeHasNoData) {
    expectIn(print("<NFe/>"),
             "<b>Número:</b> 000000000\n<b>Série:</b> 000\n<b>Emissão:</b>  <cespl>20</cespl>");
    // Missing amounts print as zero, so an empty sale still has its total row, whereas the
    // cancellation has to draw barcodes and is refused.
    EXPECT_THAT(print("<CFe/>"), HasSubstr(row("TOTAL R$", "0,00")));
    EXPECT_EQ(refusal("<CFeCanc/>"), RET_PARAMETRO_INVALIDO);
}

TEST_F(AnyReceipt, TheMostItemsThatADocumentMayHaveStayWithinTheEnginesLimit) {
    const std::string item =
        "<det nItem='999'><prod><cProd>" + std::string(60, '9') + "</cProd><xProd>" + std::string(120, 'd') +
        "</xProd><vProd>10.00</vProd><vDesc>1.00</vDesc><vOutro>2.00</vOutro></prod></det>";
    const std::pair<const char*, int> cases[] = {{"nfce.xml", 990}, {"sat.xml", 500}};
    use(Model::TQ440);  // the widest lines
    for (const auto& [name, items] : cases) {
        // The inserted copies go before the sample's own items, which are deducted from the number
        // wanted.
        const std::string job = print(replaced(sample(name), "<det ", repeated(item, items - 2) + "<det "));
        // Each item needs at least four lines of 64 columns, so 990 items must give more than
        // 253,440 bytes. A job that was cut short would miss that.
        EXPECT_GT(job.size(), items * 4U * 64) << name;
    }
}

TEST_F(AnyReceipt, AmountsOfAnySizeArePrintedInFull) {
    // The digits are the exact value of the double nearest to 1e70, which is why they are not all
    // zeros. The amount is wider than the line, so just one blank separates it from its label.
    EXPECT_THAT(
        print(sample("nfce.xml"), Call().paid("1e70")),
        HasSubstr("Total Pago 10000000000000000725314363815292351261583744096465219555182101554790400.00"));
}

}  // namespace
