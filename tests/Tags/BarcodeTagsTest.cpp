#include "Tags/Codigo_de_barras/LinearBarcodeTags.h"
#include "support/MarkupTest.h"

using testing::ElementsAre;

namespace {

using BarcodeTags = MarkupTest;

std::string tagged(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

TEST_F(BarcodeTags, EachSymbologyTakesItsOwnRangeOfLengths) {
    const struct {
        const char* name;
        const char* command;
        int shortest, longest;
        const char* refusal;
    } symbologies[] = {
        {"upc-a", "1D 6B 41", 11, 13, "Codebar Upca: Par�metro inv�lido."},
        {"ean13", "1D 48 00  1D 6B 43", 12, 13, "Codebar Ean13: Par�metro inv�lido."},
        {"ean8", "1D 6B 44", 7, 8, "Codebar Ean8: Par�metro inv�lido."},
        {"code39", "1D 6B 45", 1, 255, "Codebar Code39: Par�metro inv�lido."},
        {"i2of5", "1D 6B 46", 1, 255, "Par�metro inv�lido."},
        {"codabar", "1D 6B 47", 1, 255, "Codebar Codabar: Par�metro inv�lido."},
        {"code93", "1D 6B 48", 1, 255, "Codebar Code93: Par�metro inv�lido."},
        {"code128", "1D 6B 49", 2, 255, "Codebar Code128: Par�metro inv�lido."},
    };
    for (const auto& [name, command, shortest, longest, refusal] : symbologies) {
        const std::string least(shortest, 'A'), most(longest, 'B');
        EXPECT_EQ(render(tagged(name, most) + tagged(name, least) + "."),
                  hex(command) + char(longest) + most + hex(command) + char(shortest) + least + ".");
        expectRefused({{tagged(name, least.substr(1)), refusal},
                       {tagged(name, most + "B"), refusal},
                       {"<" + std::string(name) + ">" + least, refusal}});
    }
}

TEST_F(BarcodeTags, Code128PacksAnEvenNumberOfDigitsAndNothingElse) {
    expectRendered({
        {tagged("code128", "0123456789"), hex("1D 6B 49 07  7B 43  01 17 2D 43 59")},
        {tagged("code128", repeated("99", 126) + "00"),
         hex("1D 6B 49 81  7B 43") + std::string(126, 99) + '\0'},
        {tagged("code128", "12-4"), hex("1D 6B 49 04") + "12-4"},
        {tagged("code128", "12345"), hex("1D 6B 49 05") + "12345"},
        {tagged("code128", "{BA1"), hex("1D 6B 49 04") + "{BA1"},
    });
}

TEST_F(BarcodeTags, ContentIsDataExceptInTheSymbologiesThatPrintersLack) {
    expectRendered({
        {"<code39>A<b>B</code39></code39>", hex("1D 6B 45 05") + "A<b>B"},
        {"<code11>1</code11><s2of5>2</s2of5><msi><b></msi>", hex("31 32  1B 45 01")},
    });
}

TEST_F(BarcodeTags, LogTheirStepsInOrder) {
    EXPECT_THAT(tagLogOf([] { render("<code128>12</code128><ean13>123456789012</ean13>"); }),
                ElementsAre("DEBUG getBytes: Codebar Code128: Iniciando.", "DEBUG getBytes: Iniciando",
                            "DEBUG getBytes: Codebar Code128: Limpar posi��es da mem�ria OK.",
                            "DEBUG getBytes: Codebar Code128: Conteudo do codigo de barras armazenado.",
                            "DEBUG getBytes: Codebar Code128: Retornando bytes.",
                            "DEBUG getBytes2: Codebar Code128: Retornando tamanho = 0 e bytes = 0 .",
                            "DEBUG getBytes: Codebar Ean13: Iniciando",
                            "DEBUG getBytes: Limpar posi��es da mem�ria OK.",
                            "DEBUG getBytes: Conteudo do codigo de barras armazenado.",
                            "DEBUG getBytes: Retornando bytes.",
                            "DEBUG getBytes2: retornando tamanho = 0 e bytes = 0 ."));
}

TEST_F(BarcodeTags, HeightAndWidthTakeOneTo255InThreeCharacters) {
    expectRendered({
        {"<altbarras>50</altbarras><largbarras>2</largbarras>\n", hex("1D 68 32  1D 77 02  0A")},
        {"<altbarras>255</altbarras><largbarras> 3x</largbarras>", hex("1D 68 FF  1D 77 03")},
    });
    expectRefused({
        {"<altbarras></altbarras>", "Parametro Inv�lido"},
        {"<altbarras>256</altbarras>", "Parametro Inv�lido"},
        {"<altbarras>1000</altbarras>", "Parametro Inv�lido"},
        {"<largbarras>-2</largbarras>", "Parametro Inv�lido"},
        {"<altbarras>0050</altbarras>", "N�mero muito extenso"},
        {"<altbarras>0050", "N�mero muito extenso"},
        {"<altbarras>050", "Par�metro inv�lido"},
    });
}

TEST(IsLetter, IsTrueForATextWithoutLetters) {
    for (const char* text : {"", "12-4", "@[`{\xE7"}) EXPECT_TRUE(IsLetter(text)) << text;
    for (const char* text : {"1a", "z", "A1", "Z"}) EXPECT_FALSE(IsLetter(text)) << text;
}

}  // namespace
