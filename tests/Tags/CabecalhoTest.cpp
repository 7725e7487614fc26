#include "Tags/Cabecalho/Cabecalho.h"

#include <cstring>

#include "support/MarkupTest.h"
#include "support/Pictures.h"

namespace {

const std::string kTag = "<cabecalho></cabecalho>";
const std::string kTextArea = hex("1B 57 0E 00 09 00 00 02 78 00");
const std::string kPageEnd = hex("0C 1B 40");

class Header : public MarkupTest {
protected:
    Header() { sandbox.configure({{"ALTURA_CABECALHO", "4"}, {"CODEPAGE_AUTOMATICO", "0"}}); }

    static std::string header(const std::string& text) {
        settings().textoCabecalho = text;
        return render(kTag);
    }

    static void handOver(const char* text) {
        std::strcpy(Cabecalho::cabecalho_xml, text);
        Cabecalho::ImpXml = true;
    }

    std::string logo(const Picture& picture) const {
        return "<logo>" + sandbox.write("logo.bmp", bmpFile(picture)) + "</logo>";
    }
};

TEST_F(Header, WithoutOneTheTagGivesFourZerosAndItsContentNeverPrints) {
    EXPECT_EQ(render("<cabecalho>x<b></cabecalho>."), hex("00 00 00 00  2E"));
    settings().textoCabecalho = "A";
    EXPECT_EQ(render("<cabecalho>x<b></cabecalho>" + kTag), repeated(kTextArea + "A" + kPageEnd, 2));
}

TEST_F(Header, HeightAndCodePageDependOnTheModel) {
    settings().codepageAutomatico = '1';
    const char* const cases[][3] = {
        {kTq880, "78", "10"}, {kTq440, "05", "19"}, {kTq6150, "78", "08"}, {kVrlQt50, "78", "10"}};
    for (const auto& [model, height, page] : cases) {
        useModel(model);
        EXPECT_EQ(header("LOJA\\nCENTRO"), hex("1B 57 0E 00 09 00 00 02") + hex(height) + '\0' +
                                               "LOJA\nCENTRO" + hex("0C 1B 40 1B 74") + hex(page));
    }
}

TEST_F(Header, AnyHeightSettingGivesTwoBytes) {
    const char* const cases[][2] = {{"", "18 00"}, {"x", "18 00"}, {"-3", "D0 00"}, {"99999999999", "80 A9"}};
    for (const auto& [setting, height] : cases) {
        settings().alturaCabecalho = setting;
        EXPECT_EQ(header("A"), hex("1B 57 0E 00 09 00 00 02") + hex(height) + "A" + kPageEnd) << setting;
    }
}

TEST_F(Header, HasTagsOfItsOwn) {
    const Case cases[] = {
        {"<b></b><s></s><c></c>", hex("1B 45 01 1B 45 00  1B 2D 01 1B 2D 00  1B 4D 01 1B 4D 00")},
        {"<xl></xl><e></e><da></da>", hex("1B 21 20 1B 21 00  1B 21 20 1B 21 00  1B 21 10 1B 21 00")},
        {"<l></l><n></n>", hex("0A  1B 21 00")},
        {"<cespl>288</cespl>A<cespl>144", hex("1B 33 02  41  1B 33 01")},
        {"<ce><n>\t\\", "<ce><n>\t\\"},
        {std::string(999, 'a'), std::string(499, 'a')},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(header(text), kTextArea + bytes + kPageEnd) << text;

    useModel(kTq6150);
    EXPECT_EQ(header("<c></c>"), kTextArea + hex("1B 16 01 1B 16 00") + kPageEnd);
}

TEST_F(Header, AHandedOverTextPrintsOnceAndNeverInALaterJob) {
    settings().textoCabecalho = "configured";
    const std::string configured = kTextArea + "configured" + kPageEnd;
    ImprimeTexto engine;
    handOver("receipt");
    EXPECT_EQ(render(kTag + kTag, std::move(engine)), kTextArea + "receipt" + kPageEnd + configured);
    EXPECT_STREQ(Cabecalho::cabecalho_xml, "");

    handOver("of a receipt that failed before its header");
    EXPECT_EQ(render(kTag), configured);
}

TEST_F(Header, TheLogoIsPlacedBandByBandAndTheTextBesideIt) {
    // One column, with dots in rows 0, 17 and 29.
    Picture picture(30, ".");
    picture[0] = picture[17] = picture[29] = "#";
    const std::string text = "ABC" + logo(picture) + "DEF";
    const auto band = [](const char* y, const char* dots) {
        return hex("1B 4C  1B 57 00 00") + hex(y) + hex("00 01 00 1E 00  1B 2A 21 01 00") + hex(dots);
    };
    const char* const cases[][6] = {
        // model, code page, first band, second band's origin and dots, text height
        {kTq880, "10", "80 00 40", "30", "04 00 00", "F0"},
        {kTq440, "19", "80 00 40", "18", "04 00 00", "05"},
        {kTq6150, "08", "80 00 40 0A", "18", "04 00 00 0A", "78"},
        {kVrlQt50, "10", "80 00 40", "24", "40 04 00", "F0"},
    };
    for (const auto& [model, page, first, origin, second, height] : cases) {
        useModel(model);
        EXPECT_EQ(header(text), hex("1B 40 1B 4C 1B 74") + hex(page) + band("00", first) +
                                    band(origin, second) + hex("1B 57 0E 00 09 00 00 02") + hex(height) +
                                    '\0' + "DEF" + kPageEnd)
            << model;
    }
}

TEST_F(Header, TheLogoIsDithered) {
    // A level of 100 prints, and passes enough of its error to the right to keep the next one blank.
    const std::string path = sandbox.write("grey.bmp", bmpFile(2, 1, [](int, int) { return 0x646464; }));
    EXPECT_THAT(header("<logo>" + path + "</logo>"), testing::HasSubstr(hex("1B 2A 21 0200  800000 000000")));
}

TEST_F(Header, ALogoMayOutgrowTheUsualBuffer) {
    const Picture picture = speckles(300, 288);
    const std::string job = header(logo(picture));
    ASSERT_GT(job.size(), 10000U);

    std::string_view rest = std::string_view(job).substr(7);
    Picture printed;
    while (startsWith(rest, hex("1B 4C"))) {
        rest.remove_prefix(12);
        for (const std::string& row : takeImage(rest)) printed.push_back(row);
    }
    EXPECT_EQ(printed, picture);
    EXPECT_EQ(rest, hex("1B 57 39 01 09 00 00 02 F0 00") + kPageEnd);
}

TEST_F(Header, ABadHeaderEndsTheJob) {
    expectRefused({{"<cabecalho>", "Tag cespl: Parâmetro inválido. sem tag de fechamento."}});
    const Case logos[] = {
        {"</logo><logo>a.bmp", "Cabecalho: Não encontrada a tag de fechamento </logo>."},
        {"<logo>" + std::string(302, 'a') + "</logo>",
         "Cabecalho: Caminho da imagem muito extenso. Limite = 300 caracteres - Reduzir = 2 caracteres."},
        {"<logo>" + std::string(300, 'a') + "</logo>", "Cabecalho: Formato de arquivo inválido."},
        {"<logo>" + sandbox.write("no.bmp", "text") + "</logo>", "Cabecalho: Caminho da imagem invalido."},
    };
    for (const auto& [text, message] : logos) {
        settings().textoCabecalho = text;
        expectRefused({{kTag, message}});
    }
    settings().textoCabecalho = "<cespl>1000</cespl>";
    expectRefused({{kTag, "Cabecalho: Erro nas tags do texto do cabecalho !"}}, -27);
}

}  // namespace
