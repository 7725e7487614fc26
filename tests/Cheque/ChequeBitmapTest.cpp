/*
 * Draws text into a cheque bitmap and compares the dots with expected ones. The drawing functions
 * reach the bitmap through the global Imagem and also depend on LeftMargin, so the fixture sets
 * both before a test. The expected picture is drawn with print_character, so the tests of print
 * rely on the glyph test for the dots themselves.
 */
#include "Cheque/ChequeBitmap.h"

#include <climits>
#include <utility>

#include "Cheque/Fonte.h"
#include "support/LibraryTest.h"

namespace {

std::string glyph(int code) {
    // Five bytes a character from code 32 on: 'A' is 65, so its glyph starts at (65 - 32) * 5 =
    // 165.
    const auto* first = &Fonte[(code - 32) * 5];
    return {first, first + 5};
}

TEST(Fonte, HasAGlyphOfItsOwnForEveryVisibleCharacter) {
    EXPECT_EQ(glyph('A'), hex("1F 24 44 24 1F"));
    EXPECT_EQ(glyph('0'), hex("3E 41 41 41 3E"));
    EXPECT_EQ(glyph(0xC7), hex("38 44 45 47 44"));
    for (int code = 32; code < 256; ++code) {
        const bool invisible = code == ' ' || (code >= 0x7F && code <= 0xA0);
        EXPECT_EQ(glyph(code) == glyph(' '), invisible) << code;
    }
    EXPECT_EQ(glyph(' '), hex("00 00 00 00 00"));
}

class Drawing : public testing::Test {
protected:
    struct Text {
        int column;
        int row;
        std::string characters;
    };

    Drawing() {
        Imagem = &bitmap;
        LeftMargin = 0;
    }
    // Imagem must not go on pointing to a bitmap that is gone.
    ~Drawing() override { Imagem = nullptr; }

    // Whether the bitmap shows these texts and nothing else. It is blank afterwards.
    bool shows(std::initializer_list<Text> texts) {
        // Takes the drawing away and leaves a blank bitmap, on which the expected texts are drawn
        // at six columns a character.
        const ChequeBitmap drawn = std::exchange(bitmap, {});
        for (const auto& [column, row, characters] : texts) {
            for (std::size_t i = 0; i < characters.size(); ++i) {
                print_character(static_cast<short>(column + 6 * i), static_cast<short>(row), characters[i]);
            }
        }
        return drawn == std::exchange(bitmap, {});
    }

    ChequeBitmap bitmap{};
};

// With no margin, X = 1570 is column 470, from which seven characters fit; Y = 500 is row 88.
constexpr long kX = 1570;
constexpr long kY = 500;

TEST_F(Drawing, AGlyphIsAddedToTheTwoBandsThatItTouches) {
    bitmap[1] = 0x80;
    EXPECT_TRUE(print_character(1, 1, 'A'));
    // One row down, the glyph spreads over two bands of 512 bytes: 0x1F becomes 0x0F in the upper
    // and 0x80 in the lower. The dot already there is kept: 0x80 | 0x0F = 0x8F.
    EXPECT_EQ(std::string(&bitmap[0], &bitmap[7]), hex("00 8F 12 22 12 0F 00"));
    EXPECT_EQ(std::string(&bitmap[512], &bitmap[519]), hex("00 80 00 00 00 80 00"));
}

TEST_F(Drawing, NothingIsDrawnOutsideTheBitmapOrForAControlCharacter) {
    for (const auto& [x, y] : {std::pair<short, short>{0, 1}, {507, 1}, {1, 0}, {1, 216}}) {
        EXPECT_FALSE(print_character(x, y, 'A')) << x << ' ' << y;
    }
    EXPECT_FALSE(print_character(1, 1, 31));
    print(LONG_MAX, kY, 0, -1, '*', "A");
    print(kX, LONG_MIN, 0, 1, '*', "A");
    EXPECT_TRUE(shows({}));

    EXPECT_TRUE(print_character(506, 215, 0xFF));
}

TEST_F(Drawing, PositionsAreTenthsOfAMillimetreFromTheBottomLeft) {
    print(1000, 100, 0, 1, 0, "%d%s", 7, "\tA");
    EXPECT_TRUE(shows({{308, 198, "7 A"}}));

    LeftMargin = 10 * 254;
    print(0, 0, 0, 1, 0, "below the bitmap");
    print(0, 700, 0, 1, 0, "at 17 mm");
    EXPECT_TRUE(shows({{83, 34, "at 17 mm"}}));
}

TEST_F(Drawing, AnOverlongLineIsCutOrBrokenOrMovedLeft) {
    print(kX, kY, 0, 2, 0, "ABC DEFGHIJKLMNOP");
    EXPECT_TRUE(shows({{470, 88, "ABC DEF"}, {470, 100, "GHIJKLM"}}));

    print(kX, kY, kBreakAtBlank, 9, 0, "  ABC DEFGHIJKL\n\r\n M");
    // DEFGHIJKL has no blank to break at and is cut after seven characters. The run of line ends
    // counts as one, and blanks at the start of a line are dropped.
    EXPECT_TRUE(shows({{470, 88, "ABC"}, {470, 100, "DEFGHIJ"}, {470, 112, "KL"}, {470, 124, "M"}}));

    print(kX, kY, kShiftToFit, 2, 0, "1.234,56\nA");
    EXPECT_TRUE(shows({{464, 88, "1.234,56"}, {470, 100, "A"}}));

    print(kX, kY, kShiftToFit, 1, 0, "%s", std::string(600, 'X').c_str());
    // The shift to the left stops at column 26, from where 81 characters of six columns reach 512.
    EXPECT_TRUE(shows({{26, 88, std::string(81, 'X')}}));
}

TEST_F(Drawing, TheFillFollowsTheEndOfTheTextAfterOneBlank) {
    print(kX, kY, 0, 3, '*', "A\nBC");
    EXPECT_TRUE(shows({{470, 88, "A"}, {470, 100, "BC ****"}}));

    print(kX, kY, 0, 3, '*', "BC ");
    EXPECT_TRUE(shows({{470, 88, "BC ****"}}));

    print(kX, kY, 0, 3, '*', "%s", "");
    EXPECT_TRUE(shows({{470, 88, "*******"}}));
}

TEST_F(Drawing, TheRestOfTheTextComesBackWithinTheCallersBuffer) {
    char text[] = "ABC DEFGH%d";
    print(kX, kY, kBreakAtBlank | kReturnRest, 1, 0, text, 1);
    EXPECT_STREQ(text, "DEFGH1");

    char format[] = "%s\0guard";
    // Five characters remain, but the format string was two long, so HI comes back and the bytes
    // behind its terminator stay as they were.
    print(kX, kY, kReturnRest, 1, 0, format, "ABCDEFGHIJKL");
    EXPECT_EQ(std::string(format, 8), std::string("HI\0guard", 8));
}

}  // namespace
