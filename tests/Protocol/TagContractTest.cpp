/*
 * Checks what the markup tags and fixed commands share: the bytes they give, how they refuse input
 * and how much of it they consume. Tags read from one static input position, set through
 * SetBytesCb(), so a test sets it before calling getBytes(). Tests that walk makeAllTags() also
 * cover a tag added there later.
 */
#include <cstring>
#include <set>

#include "Tags/AllTags.h"
#include "Tags/Comandos/SpacingTags.h"
#include "support/MarkupTest.h"

namespace {

using TagContract = MarkupTest;

// Copies by getSize() because the commands contain zero bytes: 1B 70 00 96 FF would end after two
// bytes if read as a C string.
std::string bytesOf(ProtocolGeneric&& command) {
    const char* bytes = command.getBytes();
    return {bytes, static_cast<std::size_t>(command.getSize())};
}

TEST_F(TagContract, TheFixedCommandsGiveTheirBytes) {
    EXPECT_EQ(bytesOf(ProtocolAbrirGaveta()), hex("1B 70 00 96 FF"));
    EXPECT_EQ(bytesOf(ProtocolGuilhotina()), hex("1B 40  1D 56 42 00  1B 40"));
}

TEST_F(TagContract, StartingAfreshClearsTheTextsAndTheLastResult) {
    Tag_sp tag;
    ProtocolTagGeneric::SetBytesCb("<sp>2</sp>");
    ASSERT_STREQ(tag.getBytes(), "  ");
    tag.inicializaBytes();
    EXPECT_EQ(tag.tagAbertura, "");
    EXPECT_EQ(tag.tagFechamento, "");
    EXPECT_EQ(tag.mybytes, std::string(10000, '\0'));
}

TEST_F(TagContract, EveryTagThatReadsTheInputNeedsAPosition) {
    ProtocolTagGeneric::SetBytesCb(nullptr);
    std::string refusing;
    for (const auto& tag : makeAllTags()) {
        // A refusal is the text -27 with a size of 4, one more than its three characters.
        if (std::strcmp(tag->getBytes(), "-27") == 0 && tag->getSize() == 4) refusing += tag->tagAbertura;
    }
    EXPECT_EQ(refusing,
              "<cabecalho><cespl><pdf><codabar><tc><sp><i2of5><gui><sn><ean8><sl><altbarras><ean13><upc-a>"
              "<code93><code39><code128><qrcode><slm><mg><largbarras>");
}

TEST_F(TagContract, ARefusalConsumesOnlyTheOpeningTextWhateverCameBefore) {
    Tag_sp tag;
    ProtocolTagGeneric::SetBytesCb("<sp>12</sp>");
    tag.getBytes();
    EXPECT_EQ(tag.tamAbertura, 6);
    ProtocolTagGeneric::SetBytesCb("<sp>0</sp>");
    EXPECT_STREQ(tag.getBytes(), "-99");
    EXPECT_EQ(tag.getSize(), 4);
    // The accepted text left 6 here, four characters of <sp> and two digits; a refusal must bring
    // it back to 4.
    EXPECT_EQ(tag.tamAbertura, 4);
}

// Each text ends where its block of memory does, so that the sanitizer sees a read past it.
TEST_F(TagContract, ATagCutOffAnywhereIsPrintedOrRefused) {
    for (const auto& tag : makeAllTags()) {
        const std::string whole = std::string(tag->tagAbertura) + "1" + std::string(tag->tagFechamento);
        for (std::size_t length = 1; length < whole.size(); ++length) {
            // The extra byte stays zero and ends the text, since copy() writes no terminator.
            std::vector<char> text(length + 1);
            whole.copy(text.data(), length);
            int size = 0;
            EXPECT_THAT(ImprimeTexto().tratarTexto_Gravar_Disco(text.data(), nullptr, &size),
                        testing::AnyOf(testing::Ge(3), -99))
                << text.data();
        }
    }
}

TEST_F(TagContract, TheManualHasEveryTag) {
    const std::string manual = contentOf(SOURCE_DIR "/docs/markup.md");
    std::set<std::string_view> openings;
    for (const auto& tag : makeAllTags()) {
        // The set drops duplicates, so two tags sharing an opening would leave fewer than 44.
        // After the loop only the count is read, so the views need not outlive the tags.
        openings.insert(tag->tagAbertura);
        EXPECT_TRUE(contains(manual, "| `" + std::string(tag->tagAbertura))) << tag->tagAbertura;
    }
    EXPECT_EQ(openings.size(), 44U);
}

}  // namespace
