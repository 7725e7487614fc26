#include "Utils/Utils.h"

#include <sys/stat.h>

#include <climits>
#include <sstream>

#include "RQ/MasterController.h"
#include "Utils/Text.h"
#include "support/LibraryTest.h"
#include "support/Process.h"

namespace {

using Helpers = LibraryTest;

// A C2 or C3 that leads no pair is the Latin-1 letter Â or Ã.
TEST_F(Helpers, FoldingKnowsOnlyTheLatin1Pairs) {
    const std::pair<const char*, const char*> cases[] = {{"61 C3 A7 C3 A3 6F", "61 E7 E3 6F"},
                                                         {"C2 A0 C2 80 C3 BF", "A0 80 FF"},
                                                         {"E2 82 AC", "E2 82 AC"},
                                                         {"41 C3", "41 C3"},
                                                         {"C3 41 C2 4D", "C3 41 C2 4D"},
                                                         {"C3 C3 A9 C2 C0 C3 0A", "C3 E9 C2 C0 C3 0A"},
                                                         {"", ""}};
    for (const auto& [utf8, latin1] : cases) EXPECT_EQ(Utils::utf8toascii(hex(utf8).c_str()), hex(latin1));
    EXPECT_EQ(Utils::asciiToUtf8(hex("41 A0 E7 FF")), hex("41 C2A0 C3A7 C3BF"));
    EXPECT_EQ(Utils::string_to_hex(hex("00 AB")), "00AB");
}

TEST_F(Helpers, FoldingIntoABufferFillsExactlyItsCount) {
    const std::pair<const char*, const char*> cases[] = {
        {"é", "E9 00 00 2E"}, {"abcde", "61 62 63 2E"}, {"", "2E 2E 2E 2E"}};
    for (const auto& [text, expected] : cases) {
        std::string buffer = "....";
        Utils::utf8toascii(buffer.data(), text, 3);
        EXPECT_EQ(buffer, hex(expected));
    }
}

TEST_F(Helpers, MaskStopsWhereTheValueOrTheMaskEnds) {
    EXPECT_EQ(Utils::mascara("12345678000199", "##.###.###/####-##"), "12.345.678/0001-99");
    EXPECT_EQ(Utils::mascara("12345", "##.###.###/####-##"), "12.345");
    EXPECT_EQ(Utils::mascara("12345", "#-#"), "1-2");
    EXPECT_EQ(Utils::mascara("1", std::string(200, '-').c_str()).size(), 99u);
}

TEST_F(Helpers, NumbersAreReadAsAClassicStreamReadsThem) {
    for (const char* text :
         {"12.5",       " 7",   "1,5", "abc",  "",     "-.25x", "+3.",   ".",      "1e3",
          "2.5E-2",     "1e",   "1e+", "1e 5", "0x10", "inf",   "1e999", "-1e999", "0.1234567890123456789",
          "214748.365", "1.2.3"}) {
        double expected = 0;
        std::istringstream(text) >> expected;
        EXPECT_EQ(Utils::Convert_StringtoDouble(text), expected) << text;
    }
    const std::pair<const char*, int> integers[] = {
        {" \t+12x", 12},         {"-7", -7}, {"- 7", 0}, {"", 0}, {"99999999999999999999999", INT_MAX},
        {"-4294967297", INT_MIN}};
    for (const auto& [text, expected] : integers) EXPECT_EQ(leadingInt(text), expected) << text;
}

TEST_F(Helpers, AbntRoundingSendsAnExactHalfToTheEvenCent) {
    const std::pair<double, double> cases[] = {{1.234, 1.23},
                                               {1.236, 1.24},
                                               {1.235, 1.24},
                                               {1.245, 1.24},
                                               {1.2451, 1.25},
                                               {1.225, 1.22},
                                               {0.005, 0.0},
                                               {2.675, 2.68},
                                               {-1.237, -1.23},
                                               {214748.365, 214748.36},
                                               {99999999.995, 100000000},
                                               {1e300, 1e300}};
    for (const auto& [amount, rounded] : cases)
        EXPECT_DOUBLE_EQ(Utils::arredondarAbnt(amount), rounded) << amount;
    EXPECT_EQ(Utils::truncar2Casa(1.159), 1.15);
    EXPECT_EQ(Utils::valorCasaDecimal(-3.14159, 3), -1);
    EXPECT_EQ(Utils::valorCasaDecimal(23.9, -1), 3);
}

TEST_F(Helpers, SleepCountsInTensOfMilliseconds) {
    Utils::sleep(20);
    EXPECT_THAT(fakeSystem().takeSleeps(), testing::ElementsAre(200));
}

TEST_F(Helpers, AReadOnlyTextFileIsRead) {
    const std::string longLine = repeated("0123456789", 200);
    const std::string path = sandbox.write("a.xml", longLine + "\nab" + '\0' + "lost\nend");
    chmod(path.c_str(), 0444);
    const WithoutRoot user;
    EXPECT_EQ(Utils::LerArqtxt(path), longLine + "\nabend");
    EXPECT_EQ(Utils::LerArqtxt(sandbox.path("none")), "Erro : Arquivo nao existe");
}

TEST_F(Helpers, AWidePathLoadsItsFileUnchanged) {
    const std::string content = hex("C3 A7 00 0A");
    const std::wstring path = Utils::getWchar(sandbox.write("a.txt", content).c_str());
    sandbox.configure({});
    settings().logAtivo = '1';

    const Console console = consoleOf([&] { EXPECT_EQ(Utils::LoadUtf8FileToString(path), content); });
    EXPECT_EQ(logLines(console.out).size(), 11u);
    EXPECT_THAT(console.out, testing::EndsWith(" LoadUtf8FileToString: 482\t**pass 11\n"));

    const Console missing = consoleOf([&] { EXPECT_EQ(Utils::LoadUtf8FileToString(path + L"x"), ""); });
    EXPECT_EQ(logLines(missing.out).size(), 2u);
    EXPECT_EQ(Utils::GetSizeOfFile(path + L"x"), -1);
}

}  // namespace
