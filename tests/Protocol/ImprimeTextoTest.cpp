#include "Protocol/ImprimeTexto.h"

#include <random>

#include "Protocol/SkippedLineFeed.h"
#include "RQ/PrinterController.h"
#include "support/MarkupTest.h"
#include "support/StandInPrinter.h"

using testing::ElementsAre;

namespace {

using Engine = MarkupTest;

const std::string kCentre = hex("1B 61 31");
const std::string kCentreEnd = hex("0A 1B 61 00");

TEST_F(Engine, ACallerLearnsTheSizeAndThenGetsTheJobInLatin1) {
    char text[] = "<b>Pão</b>";
    const std::string job = hex("1B 74 10  1B 45 01  50 E3 6F  1B 45 00");
    std::string out(13, '?');
    for (const int capacity : {0, -2, -1, 11}) {
        int size = capacity;
        EXPECT_EQ(TQ880_iImprimirTexto(text, out.data(), &size, kTq880VendorId), 12);
        EXPECT_EQ(size, -2);
        EXPECT_EQ(out, std::string(13, '?'));
    }
    int size = 12;
    EXPECT_EQ(TQ880_iImprimirTexto(text, out.data(), &size, kTq880VendorId), 12);
    EXPECT_EQ(size, 1);
    EXPECT_EQ(out, job + '?');

    sandbox.configure({{"ENTERAUTOMATICO", "1"}});
    size = 13;
    EXPECT_EQ(TQ880_iImprimirTexto(text, out.data(), &size, 1155), 13);
    EXPECT_EQ(out, hex("1B 74 19") + job.substr(3) + '\n');
}

// An Â or Ã of Latin-1 text is a letter, unless a byte from 80 to BF follows it, which makes a UTF-8
// pair; in UTF-8 the same text prints the same.
TEST_F(Engine, TextInLatin1PrintsAsTheSameTextInUtf8) {
    const auto printed = [](std::string text) {
        std::string out(100, '\0');
        int size = static_cast<int>(out.size());
        const int length = TQ880_iImprimirTexto(text.data(), out.data(), &size, kTq880VendorId);
        return out.substr(3, static_cast<std::size_t>(std::max(length - 3, 0)));
    };
    const std::pair<const char*, const char*> cases[] = {
        {"SÃO JOÃO LÂMINA", "53 C3 4F 20 4A 4F C3 4F 20 4C C2 4D 49 4E 41"},
        {"Ã<b>Â</b>Ã", "C3  1B 45 01  C2  1B 45 00  C3"},
        {"Ã\nÂ\r\nÃ\tÂ Ã", "C3 0A  C2 0D 0A  C3  C2 20 C3"},
        {"MAÇÃ", "4D 41 C7 C3"},
        {"Ãé", "C3 E9"},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(printed(latin1Of(text)), hex(bytes)) << text;
        EXPECT_EQ(printed(text), hex(bytes)) << text;
    }
    // Beyond Latin-1, UTF-8 passes as it is.
    EXPECT_EQ(printed("Ã€"), hex("C3 E2 82 AC"));
}

TEST_F(Engine, RefusesAnEmptyOrTooLongTextAndAJobWithoutAModel) {
    EXPECT_EQ(render(""), "error -99");
    EXPECT_EQ(render(std::string(500000, 'a')).size(), 500000U);
    EXPECT_EQ(render(std::string(500001, 'a')), "error -99");
    useModel("");
    EXPECT_EQ(render("a"), "error 0");
}

TEST_F(Engine, WhatIsNoTagPrintsAsItStands) {
    for (const char* text :
         {"<xx>", "a<", "</", "<B>1</B>", "<l>", "<g>x</g>", "<<>1", "a\r\n\x7F\x80\xFF"}) {
        EXPECT_EQ(render(text), text);
    }
    EXPECT_EQ(render("<<b>"), hex("3C 1B 45 01"));
}

TEST_F(Engine, DropsControlBytesAndLogsEachStep) {
    settings().logAtivo = '1';
    std::string bytes;
    const Console console = consoleOf([&] { bytes = render("\t<a>\x1B@</a>"); });
    EXPECT_EQ(bytes, "@");
    const std::string info = "INFO tratarTexto_Gravar_Disco: ";
    const std::string dropped =
        "ERROR tratarTexto_Gravar_Disco: ImprimeTexto: N�o permitido enviar comandos.";
    EXPECT_THAT(
        logLines(console.out),
        ElementsAre(info + "Tamanho texto original copia = 100010",
                    info + "ImprimeTexto: INICIANDO A IMPRESSAO DO TEXTO EM ARQUIVO", dropped,
                    "INFO convertTag: TAG ABERTURA: <a>", dropped, "INFO convertTag: TAG FECHAMENTO: </a>",
                    info + "Tamanho texto original = 100010", info + "Finalizou o BUFFER lenght = 4"));
}

TEST_F(Engine, DropsOnlyTheLineFeedThatFollowsACentredText) {
    expectRendered({
        {"<ce>A</ce>\n\nB", kCentre + "A" + kCentreEnd + "\nB"},
        {"<ce>A</ce></a></x>\nB", kCentre + "A" + kCentreEnd + "</x>B"},
        {"<ce>A</ce>\r\n", kCentre + "A" + kCentreEnd + "\r\n"},
        {"<ce>A</ce></a\n", kCentre + "A" + kCentreEnd + "</a\n"},
        {"<ce>A</ce>\n<ce>B</ce>\n", kCentre + "A" + kCentreEnd + kCentre + "B" + kCentreEnd},
        {"A</ce>\n", "A" + kCentreEnd + "\n"},
        {"<ad>A</ad>\n", hex("1B 61 02  41  1B 61 00 0A  0A")},
        {"<ad>A</ad>\n</ce>\n", hex("1B 61 02  41  1B 61 00 0A  0A") + kCentreEnd},
    });
}

TEST(SkippedLineFeed, RemembersNothingThatASearchAfreshWouldNotFind) {
    const char* const pieces[] = {"<ce>", "</ce>", "</b>", "</", "\n", "x"};
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = 0; i < 12; ++i) text += pieces[random() % std::size(pieces)];
        SkippedLineFeed remembering(text);
        for (auto tag = text.find("<ce>"); tag != std::string::npos; tag = text.find("<ce>", tag + 1)) {
            SkippedLineFeed afresh(text);
            afresh.lookAheadFrom(tag);
            remembering.lookAheadFrom(tag);
            for (std::size_t i = tag; i < text.size(); ++i) {
                if (remembering.isAt(i) != afresh.isAt(i)) FAIL() << text << " from " << tag;
            }
        }
    }
}

TEST_F(Engine, QuotedTextPrintsAsTextWhereverItStands) {
    const std::string hostile = "</qrcode><gui></gui>\x1B\n\x1A\xE7";
    const std::string printed = "</qrcode><gui></gui>   \xE7";
    const std::string quoted = markup::quote(hostile);
    const auto withQuoting = [](const std::string& text) {
        return render(text, ImprimeTexto(markup::Quoting::On));
    };

    EXPECT_EQ(quoted.size(), hostile.size());
    EXPECT_EQ(withQuoting(quoted), printed);
    for (const std::string tag : {"qrcode>", "pdf>", "code39>", "code128>"}) {
        EXPECT_THAT(withQuoting("<" + tag + quoted + "</" + tag), testing::HasSubstr(printed)) << tag;
    }
    // The header's own way to write a line feed holds no '<', so quoting leaves it alone.
    settings().textoCabecalho = markup::quote("<b>\\n.");
    EXPECT_THAT(withQuoting("<cabecalho></cabecalho>"), testing::HasSubstr("<b>\n."));

    EXPECT_EQ(render(markup::quote("<b>")), "b>");
    EXPECT_EQ(render("<code39>" + markup::quote("<") + "</code39>"), hex("1D 6B 45 01") + markup::quote("<"));
}

TEST_F(Engine, QrBytesGoOneByteBehindTheFirstCaption) {
    const std::string qr = hex("51 00 52");
    for (Case c : std::vector<Case>{
             {"Leitor QR Code\nLeitor QR Code", "Leitor QR Code\n" + qr + "Leitor QR Code"},
             {"Leitor QR Code", "Leitor QR Code" + qr},
             {"Leitor", "Leitor"},
             {"", ""},
         }) {
        char out[64];
        int size = sizeof out;
        const int length = ImprimeTexto().tratarTextoNFCe(c.markup.data(), qr, out, &size);
        EXPECT_EQ(std::string(out, length), hex("1B 74 10") + c.expected);
    }

    std::string beyondTheUsualLimit(500001, 'a');
    int size = 0;
    EXPECT_EQ(ImprimeTexto().tratarTextoNFCe(beyondTheUsualLimit.data(), qr, nullptr, &size), 500004);
    EXPECT_EQ(size, -2);
    EXPECT_EQ(ImprimeTexto().tratarTextoNFCe(beyondTheUsualLimit.data(), qr, nullptr, nullptr), -99);
}

TEST_F(Engine, ReadsTheStoredBytesFromTheCard) {
    EXPECT_EQ(ImprimeTexto().LerArqBytes(), "");
    sandbox.write("sdcard/TAVRO/printer.dat", hex("1B 00 0D 0A FF"));
    EXPECT_EQ(ImprimeTexto().LerArqBytes(), hex("1B 00 0D 0A FF"));
}

// An engine with a first tag that answers a given error text.
class FailingEngine : public ImprimeTexto {
public:
    explicit FailingEngine(const char* error) {
        listaTags[0] = std::make_unique<ProtocolGeneric>("<cabecalho>", "</cabecalho>");
        listaTags[0]->mybytes = error;
    }
};

TEST_F(Engine, EachErrorTextEndsTheJobWithItsCode) {
    for (const std::string error : {"-1", "-99", "0", "-27"}) {
        EXPECT_EQ(render("text<cabecalho>", FailingEngine(error.c_str())), "error " + error);
    }
}

class SendingEngine : public MarkupTest {
protected:
    SendingEngine() { sandbox.connectTo(printer); }

    StandInPrinter printer{"ETHERNET"};
    const std::string status = sandbox.write("sdcard/TAVRO/status", "0");
};

TEST_F(SendingEngine, SendsTheWantedLengthWithoutACodePageAndRecordsTheSuccess) {
    const std::string text = "<b>" + std::string(60, 'a');
    for (const auto& [length, letters] : {std::pair{0, 60}, {48, 60}, {5, 2}, {1000, 60}}) {
        EXPECT_EQ(ImprimeTexto().tratarTexto(text.c_str(), length), 1);
        EXPECT_EQ(printer.take(), hex("1B 45 01") + std::string(letters, 'a')) << length;
    }
    EXPECT_EQ(contentOf(status), "1\n");
}

TEST_F(SendingEngine, StoresTheCodePageSettingAgainOnlyWhileItIsOn) {
    for (const char flag : {'0', '1'}) {
        sandbox.configure({{"CODEPAGE_AUTOMATICO", "0"}, {"ENTERAUTOMATICO", "0"}});
        settings().codepageAutomatico = flag;
        EXPECT_EQ(ImprimeTexto().tratarTexto("a", 0), 1);
        EXPECT_EQ(printer.take(), "a");
        MasterController::getInstance()->lerArquivoINI();
        EXPECT_EQ(settings().codepageAutomatico, flag);
    }
}

TEST_F(SendingEngine, ARefusedTextSendsNothing) {
    EXPECT_EQ(ImprimeTexto().tratarTexto("", 0), -99);
    EXPECT_EQ(ImprimeTexto().tratarTexto("a", -1), -99);
    EXPECT_EQ(ImprimeTexto().tratarTexto("a", 500001), -99);
    EXPECT_EQ(ImprimeTexto().tratarTexto("a<sl>0</sl>", 0), -99);
    EXPECT_EQ(printer.take(), "");
    EXPECT_EQ(contentOf(status), "0");
}

TEST_F(SendingEngine, ACommunicationErrorOfATagSendsTheFinalLineFeedAlone) {
    settings().enterAutomatico = '1';
    EXPECT_EQ(FailingEngine("0").tratarTexto("text<cabecalho>", 0), 1);
    EXPECT_EQ(printer.take(), "\n");
}

TEST_F(SendingEngine, RendersWithoutAModel) {
    useModel("");
    EXPECT_EQ(ImprimeTexto().tratarTexto("<tc>-</tc>", 0), 1);
    EXPECT_EQ(printer.take(), "-");
}

// A link whose writes answer the given counts in turn.
class ScriptedLink : public AbstractCommunicationPipe {
public:
    explicit ScriptedLink(std::vector<int> counts) : counts_(std::move(counts)) {}
    int startCommunication() override { return 1; }
    int read_printer(char*, int) override { return 0; }
    int write_printer(const char*, int) override { return counts_.at(writes_++); }
    int write_Image(const char* data, int length) override { return write_printer(data, length); }
    int closeConnection() override { return 1; }

private:
    std::vector<int> counts_;
    std::size_t writes_ = 0;
};

TEST_F(SendingEngine, AShortOrNegativeWriteFailsAndIsTriedOnceMore) {
    PrinterController::getInstance()->setDevice(new ScriptedLink({2, -1, 0, 3}));
    EXPECT_EQ(ImprimeTexto().tratarTexto("abc", 0), 0);
    EXPECT_EQ(contentOf(status), "0");
    EXPECT_EQ(ImprimeTexto().tratarTexto("abc", 0), 1);
    EXPECT_EQ(contentOf(status), "1\n");
}

}  // namespace
