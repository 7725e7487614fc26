/*
 * Tests printing a text file as markup: the bytes produced, the paths accepted and the limits on
 * size. The fixture's print makes the call and gives back either the printed bytes or the logged
 * refusal, so one comparison serves both outcomes.
 */
#include <unistd.h>

#include "support/MarkupTest.h"

namespace {

class TextFile : public MarkupTest {
protected:
    // The bytes behind the code-page command, or the message of the refusal.
    std::string print(std::string path) {
        // Logging must be on, because the refusal's message is taken from the console.
        sandbox.configure({{"SISTEMA/LOG", "1"}});
        // Exactly the largest output: 3 bytes of command, 499999 of text and the added line feed.
        std::string out(500003, '?');
        int size = static_cast<int>(out.size());
        int result = 0;
        const Console console = consoleOf(
            [&] { result = TQ880_iImprimirArquivo(path.data(), out.data(), &size, kTq880VendorId); });
        if (result > 0) return out.substr(3, result - 3);

        EXPECT_EQ(result, -99);
        // A refusal must leave the size as it was passed.
        EXPECT_EQ(size, 500003);
        const std::string line = logLines(console.out).back();
        return line.substr(line.find("ImprimirArquivo: ") + 17);
    }
};

TEST_F(TextFile, PrintsAsMarkupInLatin1WithOneMoreLineFeed) {
    // Tabs and NULs vanish, and UTF-8 letters become Latin-1. In the last case C3 and C2 look like
    // UTF-8 lead bytes, but no continuation byte follows, so they must survive as Latin-1.
    const Case cases[] = {
        {"a\nb\n", "a\nb\n\n"},
        {"a\r\nb", "a\r\nb\n"},
        {"\n", "\n\n"},
        {"<b>ç\t", hex("1B 45 01  E7  0A")},
        {hex("00 61 00 00 62"), "ab\n"},
        {latin1Of("SÃO JOÃO LÂMINA\n<b>Ã"),
         hex("53 C3 4F 20 4A 4F C3 4F 20 4C C2 4D 49 4E 41 0A  1B 45 01  C3 0A")},
    };
    for (const auto& [content, bytes] : cases) EXPECT_EQ(print(sandbox.write("a.txt", content)), bytes);
}

TEST_F(TextFile, ThePathMustNameAReadableTextFile) {
    for (const char* name : {"a.xml", "a.log", "a.ini", "a.txt.bak"})
        EXPECT_EQ(print(sandbox.write(name, "a")), "a\n");

    const std::string file = sandbox.write("a.txt", "a");
    // Extra leading slashes lengthen the path to 3000 characters while it still names the same
    // file; one more is refused.
    const std::string longest = std::string(3000 - file.size(), '/') + file;
    EXPECT_EQ(print(longest), "a\n");
    EXPECT_EQ(print('/' + longest), "Caminho do arquivo muito grande.");
    EXPECT_EQ(print(""), "Especificar caminho do arquivo.");
    EXPECT_THAT(print(sandbox.write("a.TXT", "a")),
                testing::StartsWith("O arquivo n�o � um aquivo de texto"));
    EXPECT_THAT(print(sandbox.path("missing.txt")), testing::StartsWith("N�o foi poss�vel abrir o arquivo"));
}

TEST_F(TextFile, AnEmptyOrTooLargeFileIsRefusedAndAnEndlessOneIsNotReadToItsEnd) {
    EXPECT_EQ(print(sandbox.write("a.txt", "")), "Arquivo sem dados.");
    EXPECT_EQ(print(sandbox.write("a.txt", hex("00 00"))), "Arquivo sem dados.");
    EXPECT_EQ(print(sandbox.write("a.txt", std::string(499999, 'a'))).size(), 500000U);
    EXPECT_EQ(print(sandbox.write("a.txt", std::string(500000, 'a'))), "Arquivo muito grande.");

    // Reading this to its end would never return, so the limit has to apply while reading.
    ASSERT_EQ(symlink("/dev/zero", sandbox.path("endless.txt").c_str()), 0);
    EXPECT_EQ(print(sandbox.path("endless.txt")), "Arquivo muito grande.");
}

}  // namespace
