#include "support/MarkupTest.h"

using testing::ElementsAre;

namespace {

using LayoutTags = MarkupTest;

TEST_F(LayoutTags, StylesAreTheSameOnEveryModel) {
    for (const char* model : {kTq880, kTq440, kTq6150, kVrlQt50}) {
        useModel(model);
        expectRendered({
            {"<b>A</b>", hex("1B 45 01  41  1B 45 00")},
            {"<s>A</s>", hex("1B 2D 01  41  1B 2D 00")},
            {"<c>A</c>", hex("1B 4D 01  41  1B 4D 00")},
            {"<e>A</e>", hex("1B 21 20  41  1B 21 00")},
            {"<xl>A</xl>", hex("1B 21 20  41  1B 21 00")},
            {"<da>A</da>", hex("1B 21 10  41  1B 21 00")},
            {"<n>A</n>", hex("1B 21 00  41  1B 21 00")},
            {"</b><b><b>", hex("1B 45 00  1B 45 01  1B 45 01")},
        });
    }
}

TEST_F(LayoutTags, StylesLogTheirStepsUnderTheOperationsName) {
    EXPECT_THAT(
        tagLogOf([] { render("<b></s>"); }),
        ElementsAre(
            "DEBUG getBytes: Limpar posicoes da memoria OK.", "DEBUG getBytes: Carregando os bytes a enviar.",
            "DEBUG getBytes2: Aloca��o de mem�ria OK.", "DEBUG getBytes2: Limpar posi��es da mem�ria OK.",
            "DEBUG getBytes2: Retornando bytes.", "INFO getBytes: Retornando bytes." + hex("1B 45 01")));
}

TEST_F(LayoutTags, AlignmentAndSpacingGiveTheirCommands) {
    expectRendered({
        {"<ce>A</ce>", hex("1B 61 31  41  0A 1B 61 00")},
        {"<ad>A</ad>", hex("1B 61 02  41  1B 61 00 0A")},
        {"<l></l>1<tb>A</tb>", "\n1\tA"},
        {"<sp>3</sp><sp>3</sp>", hex("20 20 20 00  20 20 20 00")},
        {"<sp>-2</sp>", hex("00")},
        {"<sp>10000</sp>", std::string(10000, ' ') + '\0'},
        {"<sn>3</sn><sn>2" + std::string(254, 'x') + "</sn>", hex("1E 1E 1E  1E 1E")},
        {"<cespl>30</cespl><cespl>255</cespl>", hex("1B 33 1E  1B 33 FF")},
        {"<cespl>007</cespl>", hex("1B 33 07") + "07"},
        {"<cespl>5 a<cespl>6</cespl>", hex("1B 33 05  20 61  1B 33 06")},
        {"<sl>255</sl><sl>000000003</sl>", hex("1B 64 FF  1B 64 03")},
        {"<slm>300</slm><slm>-1</slm>", hex("1B 4A 2C  1B 4A FF")},
        {"<mg>2;3</mg><mg>0002|0;3</mg>", repeated(hex("1D 4C 18 00  1D 57 C4 01"), 2)},
        {"<mg>30;20</mg>", hex("1D 4C 68 01  1D 57 A8 00")},
    });
}

TEST_F(LayoutTags, TheColumnFillIsAsWideAsTheModel) {
    for (const auto& [model, columns] :
         {std::pair{kTq880, 42}, {kTq6150, 44}, {kTq440, 48}, {kVrlQt50, 48}}) {
        useModel(model);
        EXPECT_EQ(render("<tc>-</tc>"), std::string(columns - 1, '-') + hex("00 2D")) << model;
    }
}

TEST_F(LayoutTags, TheLeadingLineFeedFollowsTheSettingAsTheLastAlignmentTagFoundIt) {
    const std::string margins = hex("1D 4C 18 00  1D 57 C4 01");
    expectRendered({{"<mg>2;3</mg>", "\n" + margins}, {"<ad>", hex("1B 61 02")}});
    settings().enterAlinhamento = '1';
    expectRendered({
        {"<mg>2;3</mg>", margins},
        {"<tc>=</tc>", "\n" + std::string(41, '=') + hex("00 3D")},
        {"<ce><ad><mg>2;3</mg>", hex("0A 1B 61 31  0A 1B 61 02  0A") + margins},
    });
}

TEST_F(LayoutTags, ABadParameterEndsTheJob) {
    const std::string tooFar = "1" + std::string(255, ' ');
    expectRefused({
        {"<tc>ab</tc>", "Tag <tc>*</tc>: Par�metro inv�lido."},
        {"<tc></tc>", "Tag <tc>*</tc>: Par�metro inv�lido."},
        {"<sp>x</sp>", "Tag_sp: Par�metro inv�lido."},
        {"<sp>3", "Tag_sp: Digite um valor menor ou menos numeros."},
        {"<sp>10001</sp>", "Tag_sp: Digite um valor menor ou menos numeros."},
        {"<sn>0</sn>", "Tag_sn: Parâmetro inválido"_latin1},
        {"<sn>99999999999</sn>", "Tag_sn: Digite um valor menor."},
        {"<slm>0", "Tag_slm: Par�metro inv�lido."},
        {"<slm>" + tooFar + "</slm>", "Tag_slm: Digite um valor menor."},
        {"<sl>0</sl>", "Tag_sl: Par�metro inv�lido."},
        {"<sl>256</sl>", "Tag_sl: Par�metro inv�lido."},
        {"<sl>0000000003</sl>", "Tag_sl: Digite um valor menor ou menos numeros."},
        {"<cespl>1</cespl><cespl>1", "Tag cespl: Par�metro inv�lido. sem tag de fechamento."},
        {"<cespl>256</cespl>", "Tag cespl: Valor do Par�metro inv�lido. O valor deve estar entre 1 e 255"},
        {"<mg>2;3", "Tag_sn: Digite um valor menor."},
    });
    for (const std::string margins : {"", "2", "2;0", "0;2", "a;b", "1;2;3", "2;3;", "00002;3"}) {
        expectRefused({{"<mg>" + margins + "</mg>", "Parametro inv�lido."}});
    }
}

TEST_F(LayoutTags, AClosingTextOfAnEarlierJobDoesNotCount) {
    ImprimeTexto engine;
    char text[] = "<cespl>1 <cespl>2</cespl>";
    int size = 0;
    EXPECT_EQ(engine.tratarTexto_Gravar_Disco(text, nullptr, &size), 10);
    text[0] = text[17] = ' ';
    EXPECT_EQ(engine.tratarTexto_Gravar_Disco(text, nullptr, &size), -99);
}

TEST_F(LayoutTags, ASizingPassDoesNotChangeTheMarginsLineFeed) {
    char text[] = "<mg>2;3</mg><ad>";
    const std::string expected = hex("1B 74 10  0A 1D 4C 18 00 1D 57 C4 01  1B 61 02");
    int capacity = 0;
    const int needed = TQ880_iImprimirTexto(text, nullptr, &capacity, kTq880VendorId);

    std::string out(needed, '.');
    capacity = needed;
    EXPECT_EQ(TQ880_iImprimirTexto(text, out.data(), &capacity, kTq880VendorId), needed);
    EXPECT_EQ(out, expected);
}

}  // namespace
