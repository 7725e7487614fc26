#include "Xml/RedirectXml.h"

#include <cstdio>

#include "Xml/Cupom_XML/Sat_Xml_Generic.h"
#include "Xml/Receipts.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class XmlCalls : public Receipts {
protected:
    // TQ880_iImprimirXML and TQ880_iImprimirXMLString have the same parameters.
    std::string printThrough(decltype(&TQ880_iImprimirXML) function, std::string xml) {
        std::string token = "000001";
        std::string csc = kCsc;
        std::string out(20000, '\0');
        int size = static_cast<int>(out.size());
        const int result = function(xml.data(), nullptr, nullptr, 0, token.data(), csc.data(), 0, true,
                                    out.data(), &size, vendorId);
        return out.substr(0, static_cast<std::size_t>(std::max(result, 0)));
    }

    static std::string lineFeedFlags() { return {settings().enterAutomatico, settings().enterAlinhamento}; }
};

TEST_F(XmlCalls, AllThreePrintTheSameReceiptAndPauseOnce) {
    for (const char* name : {"nfce.xml", "sat.xml", "sat-cancelamento.xml"}) {
        const std::string expected = print(sample(name));
        EXPECT_EQ(printThrough(TQ880_iImprimirXML, samplePath(name)), expected);
        fakeSystem().takeSleeps();
        EXPECT_EQ(printThrough(TQ880_iImprimirXMLString, sample(name)), expected);
        EXPECT_THAT(fakeSystem().takeSleeps(), ElementsAre(100));
    }
}

TEST_F(XmlCalls, ALatin1DocumentAndOneWithAByteOrderMarkPrintAlike) {
    const std::string expected = print(sample("sat.xml"));
    EXPECT_EQ(print(latin1Of(sample("sat.xml"))), expected);
    EXPECT_EQ(print(hex("EF BB BF") + sample("sat.xml")), expected);
}

// `xml` with each letter from U+0080 to U+00FF written as a character reference in `format`.
std::string withReferences(const std::string& xml, const char* format) {
    std::string written;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        const auto lead = static_cast<unsigned char>(xml[i]);
        if (lead != 0xC2 && lead != 0xC3) {
            written += xml[i];
            continue;
        }
        const unsigned letter = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(xml[++i]) & 0x3Fu);
        char reference[16];
        std::snprintf(reference, sizeof reference, format, letter);
        written += reference;
    }
    return written;
}

TEST_F(XmlCalls, ACharacterReferencePrintsAsTheLetterItNames) {
    const std::pair<const char*, const char*> accented[] = {
        {"nfce.xml", "Ip\xEAs"}, {"sat.xml", "Tr\xEAs"}, {"sat-cancelamento.xml", "Tr\xEAs"}};
    for (const auto& [name, word] : accented) {
        const std::string expected = print(sample(name));
        ASSERT_THAT(expected, HasSubstr(word));
        EXPECT_EQ(print(withReferences(sample(name), "&#%u;")), expected) << name;
        EXPECT_EQ(print(withReferences(sample(name), "&#x%X;")), expected) << name;
    }
    EXPECT_THAT(print(sample("nfce.xml", {{"xProd", "Caf&#233; 500g"}})), HasSubstr("Caf\xE9 500g"));
    EXPECT_THAT(print(sample("nfce.xml", {{"xProd", "SÃO"}})), HasSubstr("S\xC3O "));
    EXPECT_EQ(print(sample("nfce.xml", {{"@nItem", "1&#xE9;"}})),
              print(sample("nfce.xml", {{"@nItem", "1é"}})));
    // Other references print as before: a line end as blanks, and beyond Latin-1 a letter stays in UTF-8.
    EXPECT_THAT(print(sample("nfce.xml", {{"infCpl", "a&#13;&#10;b"}})), HasSubstr("a  b"));
    EXPECT_THAT(print(sample("nfce.xml", {{"xProd", "Caf&#x20AC;"}})), HasSubstr("Caf\xE2\x82\xAC"));
}

// In a Latin-1 document an Â or Ã is a letter before a line end, a tab, markup, a reference or a blank,
// and at the end of a text: before anything but a byte from 80 to BF, which makes a UTF-8 pair.
TEST_F(XmlCalls, ALatin1DocumentPrintsAsTheSameDocumentInUtf8) {
    const Edits cases[] = {
        {{"xProd", "SÃO JOÃO LÂMINA"}, {"dest/xNome", "MAÇÃ"}},
        {{"xProd", "PÃ\r\nX"}, {"dest/xNome", "Â\tÃ\nÃ"}},
        {{"xProd", "PÃ&amp;O Ã&lt;b>"}, {"dest/xNome", "Â&#xE9; Ã"}},
        {{"@nItem", "1Ã"}, {"infCpl", "Â\r\nÃ\r\n"}},
        {{"@nItem", "1Ã\t"}, {"xProd", "<![CDATA[PÃ\r\nÂ<]]>"}},
    };
    for (const Edits& edits : cases) {
        const std::string utf8 = sample("nfce.xml", edits);
        const std::string latin1 = latin1Of(utf8);
        const std::string expected = print(utf8);
        EXPECT_EQ(print(latin1), expected) << edits[0].second;
        EXPECT_EQ(print(replaced(latin1, "UTF-8", "ISO-8859-1")), expected) << edits[0].second;
        EXPECT_EQ(print(latin1.substr(latin1.find("?>") + 2)), expected) << edits[0].second;
    }
    const std::string job = print(latin1Of(sample("nfce.xml", cases[0])));
    EXPECT_THAT(job, HasSubstr("1 101 S\xC3O JO\xC3O L\xC2MINA 2.0000xUN"));
    EXPECT_THAT(job, HasSubstr("CPF: 12345678900 MA\xC7\xC3\n"));
    EXPECT_THAT(print(latin1Of(sample("nfce.xml", cases[2]))), HasSubstr("P\xC3&O \xC3<b> 2.0000xUN"));
    EXPECT_THAT(print(latin1Of(sample("nfce.xml", cases[4]))), HasSubstr("1\xC3  101 P\xC3 \xC2< 2.0000xUN"));
}

TEST_F(XmlCalls, APathMustHaveXmlAfterADot) {
    for (const char* name : {"a.XmL", "v1.2/a.xml.bak"}) {
        EXPECT_THAT(printThrough(TQ880_iImprimirXML, sandbox.write(name, sample("sat.xml"))),
                    HasSubstr("Extrato"));
    }
    EXPECT_EQ(printThrough(TQ880_iImprimirXML, sandbox.write("xml.txt", sample("sat.xml"))), "");
}

TEST_F(XmlCalls, RefusalsSayWhyAndLeaveTheSizeAlone) {
    const std::string nfce = samplePath("nfce.xml");
    const std::string arguments = "ERROR starPrinterXml: Imprimir XML: ";
    const std::string parser =
        "ERROR starPrinterXml: RedirectXml->starPrinterXml(): FALHA NO PARSE XML. Resultado = ";
    const std::string redirect = "ERROR redirectNFCeXml: RedirectXml->starPrinterXml(): ";
    const std::string noToken = redirect + "Nao é permitido imprimir um xml da NFC-e sem o CIDTOKEN.";
    const std::string noCsc = redirect + "Não é permitido imprimir um xml da NFC-e sem o CSC.";
    const struct {
        std::string path;
        Call call;
        int result;
        std::string logged;
        std::vector<int> sleeps;
    } cases[] = {
        {"", {}, -99, arguments + "Insira o diretorio do XML", {}},
        {"cupom", {}, -99, arguments + "O arquivo selecionado nao é um XML", {}},
        {"cupom.txt", {}, -99, arguments + "O arquivo selecionado n�o � um XML", {}},
        {nfce, Call().layout(19), -99, arguments + "Tipo de cupom inexistente. VALOR: 19", {}},
        {sandbox.path("missing.xml"), {}, -99, parser + "No document element found", {}},
        {sandbox.write("open.xml", "<CFe><a></CFe>"), {}, -99, parser + "Start-end tags mismatch", {}},
        {sandbox.write("other.xml", "<cfe/>"),
         {},
         0,
         arguments + "O arquivo selecionado nao é um XML NFC-e ou SAT !",
         {}},
        {nfce, Call().token(nullptr), -99, noToken, {100}},
        {nfce, Call().token("00001"), -99, noToken, {100}},
        {nfce, Call().secret(nullptr), -99, noCsc, {100}},
        {nfce, Call().secret(""), -99, noCsc, {100}},
    };
    sandbox.configure({{"SISTEMA/LOG", "1"}});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.logged);
        char out[8];
        int size = sizeof out;
        int result = 1;
        const Console console =
            consoleOf([&] { result = callWithPath(each.path.c_str(), each.call, out, &size); });
        EXPECT_EQ(result, each.result);
        EXPECT_EQ(size, 8);
        EXPECT_THAT(logLines(console.out), Contains(each.logged));
        EXPECT_EQ(fakeSystem().takeSleeps(), each.sleeps);
    }
}

TEST_F(XmlCalls, ANullDocumentIsRefused) {
    int size = 0;
    EXPECT_EQ(callWithPath(nullptr, {}, nullptr, &size), RET_PARAMETRO_INVALIDO);
}

TEST_F(XmlCalls, ASatReceiptNeedsNoCsc) {
    EXPECT_EQ(print(sample("sat.xml"), Call().token(nullptr).secret(nullptr)), print(sample("sat.xml")));
}

TEST_F(XmlCalls, ThePrinterGetsTheReceiptOnceAndNothingOfARefusedOne) {
    use(Model::Vorel);
    print(sample("sat.xml"));
    serialPrinter->take();

    const std::string job = print(sample("nfce.xml"));
    EXPECT_EQ(serialPrinter->take(), job);
    EXPECT_EQ(refusal(sample("nfce.xml"), Call().paid("1")), RET_PARAMETRO_INVALIDO);
    EXPECT_THAT(serialPrinter->take(), IsEmpty());
}

// The first connection of a process saves the settings.
TEST_F(XmlCalls, TheUsersLineFeedFlagsSurviveAFirstConnectionDuringAReceipt) {
    const char* const cases[][3] = {
        {"nfce.xml", "0", "0"}, {"sat.xml", "0", "1"}, {"sat-cancelamento.xml", "0", "1"}};
    StandInPrinter printer("ETHERNET");
    for (const auto& [name, finalFeed, alignmentFeed] : cases) {
        Sandbox::restartLibrary();
        sandbox.configure({{"METODO_DE_COMUNICACAO", "ETHERNET"},
                           {"IP_E_PORTA", printer.address()},
                           {"ENTERAUTOMATICO", finalFeed},
                           {"ENTER_ALINHAMENTO", alignmentFeed}});
        const std::string users = std::string(finalFeed) + alignmentFeed;
        // The controller's first use reloads the settings, which would hide forced flags.
        TQ880_fecharPorta();

        const std::string job = printThrough(TQ880_iImprimirXML, samplePath(name));
        ASSERT_FALSE(job.empty());
        EXPECT_THAT(printer.take(), testing::EndsWith(job));
        EXPECT_EQ(lineFeedFlags(), users) << name;
        MasterController::getInstance()->lerArquivoINI();
        EXPECT_EQ(lineFeedFlags(), users) << name << ", in the file";
    }
}

TEST_F(XmlCalls, ARendererGivenToTheDispatcherEndsWithIt) {
    {
        RedirectXml dispatcher;
        dispatcher.setXml(new Sat_Xml_Generic);
        EXPECT_EQ(lineFeedFlags(), "10");
    }
    EXPECT_EQ(lineFeedFlags(), "00");
}

TEST_F(XmlCalls, TheDispatcherConvertsTexts) {
    RedirectXml dispatcher;
    EXPECT_STREQ(dispatcher.getWchar("cupom"), L"cupom");
    char utf8[] = "???????";
    RedirectXml::getStringUTF8("p\xE3o", utf8, 0);
    EXPECT_STREQ(utf8, "pão");
}

}  // namespace
