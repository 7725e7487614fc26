/*
 * Checks the layout functions of the three receipt kinds directly, with neither a document nor a
 * print job. The functions are static and get no line width as an argument, so the fixture first
 * selects a printer model, and the figures below hold only for its 48 columns. Texts of one
 * repeated letter stand in for descriptions, which lets a case sit exactly on a line's edge or one
 * column past it. Expected strings spell out blanks and line breaks, so a shift of one column
 * fails.
 */
#include "Printers/Type_Printer.h"
#include "Xml/Cupom_XML/Nfce_Xml_Generic.h"
#include "Xml/Cupom_XML/Sat_Cancelamento_Xml_Generic.h"
#include "Xml/Cupom_XML/Sat_Xml_Generic.h"
#include "support/LibraryTest.h"

using testing::ElementsAre;

namespace {

using Nfce = Nfce_Xml_Generic;
using Sat = Sat_Xml_Generic;
using Cancellation = Sat_Cancelamento_Xml_Generic;

std::string letters(std::size_t count) {
    return std::string(count, 'd');
}

std::string gap(std::size_t count) {
    return std::string(count, ' ');
}

// On a line of 48 columns.
class ReceiptLayouts : public LibraryTest {
protected:
    // The returned instance is not kept: the call matters for the model it selects, which the
    // layout functions then share.
    ReceiptLayouts() { Type_Printer::GetInstance("VRL-QT50"); }
};

// Surplus decimals are cut off, not rounded: 1234.567 gives 1234.56. Only the SAT sale writes a
// decimal comma.
TEST_F(ReceiptLayouts, EachReceiptHasItsOwnFormOfAnAmount) {
    const struct {
        const char *amount, *nfce, *sat, *cancellation;
    } cases[] = {
        {"1234.567", "1234.56", "1234,56", "1234.56"},
        {"0.5000", "0.50", "0,50", "0.50"},
        {"012.345", "12.345", "12,345", "12.345"},
        {"-1.5", "-1.5", "-1,5", "-1.5"},
        {"100", "100", "100", "100"},
        {"0.00", "0.00", "0,00", "0.0"},
        {"0", "0.0", "0,0", "0.0"},
        {"00", "", "", "0.0"},
        {".5", "", "0,00", ""},
        {"", "", "0,00", "0.0"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Nfce::formatValue(each.amount), each.nfce) << each.amount;
        EXPECT_EQ(Sat::formatValue(each.amount), each.sat) << each.amount;
        EXPECT_EQ(Cancellation::formatValue(each.amount), each.cancellation) << each.amount;
    }
}

// The SAT sale needs room for a blank before the value: 42 + 1 + 5 fills the 48 columns, while 43
// + 5 would leave no blank, so the value moves down behind 43 blanks. A value wider than the line
// gets no padding.
TEST_F(ReceiptLayouts, OnlyTheSatSaleMovesAValueThatDoesNotFitToTheNextLine) {
    EXPECT_EQ(Sat::writeRight(letters(42), "10,00"), letters(42) + " 10,00");
    EXPECT_EQ(Sat::writeRight(letters(43), "10,00"), letters(43) + "\n" + gap(43) + "10,00");
    EXPECT_EQ(Sat::writeRight("A", letters(49)), "A\n" + letters(49));
    EXPECT_EQ(Nfce::writeRight(letters(48), "10.00"), letters(48) + " 10.00");
    EXPECT_EQ(Cancellation::writeRight(letters(48), "10.00"), letters(48) + " 10.00");
}

TEST_F(ReceiptLayouts, AnNfceItemTakesWholeLines) {
    // The other texts take 13 columns, and the separators 8 on one line and 6 on more.
    const struct {
        // The fill always brings the item to a multiple of 48 columns: 26 + 13 + 8 + 1 is 48, 73 +
        // 13 + 6 + 4 is 96, and 126 + 13 + 6 + 47 is 192.
        std::size_t description;
        std::string beforeValue;
    } cases[] = {
        {26, "a b " + gap(1)}, {27, "ab" + gap(98)},  {28, "ab" + gap(97)},  {29, "ab" + gap(48)},
        {73, "ab" + gap(4)},   {74, "ab" + gap(51)},  {125, "ab"},           {126, "ab" + gap(47)},
        {173, "ab"},           {174, "ab" + gap(47)}, {200, "ab" + gap(21)},
    };
    for (const auto& [description, beforeValue] : cases) {
        EXPECT_EQ(Nfce::tspace("1", "7", letters(description), "2", "UN", "15", "a", "b", "9.00", nullptr,
                               nullptr, nullptr),
                  "1 7 " + letters(description) + " 2xUN 15 " + beforeValue + "9.00");
    }
}

// The value ends at the right edge of the line on which it falls. Here the description and its blank take
// L columns, and the value 4 of the 48.
TEST_F(ReceiptLayouts, ASatItemMovesALongDescriptionToItsOwnLine) {
    // The figures before the description take 15 columns. With 28 letters, 15 + 28 + 1 + 4 fills
    // the line; with 29 no blank would be left before the value, so the description starts a new
    // line.
    const struct {
        std::size_t description;
        std::string before;
        std::size_t blanks;
    } cases[] = {
        {28, "", 1},    {29, "\n", 15}, {43, "\n", 1},    // on the first line
        {44, "\n", 48}, {46, "\n", 46}, {47, "\n", 45},   // just short of its edge, and up to it
        {48, "\n", 44}, {91, "\n", 1},  {92, "\n", 48},   // on the second line, and just past it
        {95, "\n", 45}, {139, "\n", 1}, {140, "\n", 48},  // on the third line, and on the fourth
    };
    for (const auto& [description, before, blanks] : cases) {
        EXPECT_EQ(Sat::tspace("1", "7", "2", "UN", "5", "t", "u", letters(description), "9,00"),
                  "1 7 2 UNx5 t u " + before + letters(description) + gap(blanks) + "9,00")
            << description;
    }
    // A value as wide as the line takes one of its own; a wider one follows the description.
    EXPECT_EQ(Sat::tspace("1", "7", "2", "UN", "5", "t", "u", letters(10), letters(48)),
              "1 7 2 UNx5 t u \n" + letters(10) + gap(38) + letters(48));
    // Here 10 + 38 makes one full line and the value another. At 49 columns no padding could align
    // the value, so a single blank separates it.
    EXPECT_EQ(Sat::tspace("1", "7", "2", "UN", "5", "t", "u", letters(10), letters(49)),
              "1 7 2 UNx5 t u \n" + letters(10) + gap(1) + letters(49));
}

TEST_F(ReceiptLayouts, ACancellationItemMovesItsFiguresToTheRightOfTheNextLine) {
    const auto item = [](std::size_t description) {
        return Cancellation::tspace("1", "7", letters(description), "2", "UN", "5", "t", "u", "9.00");
    };
    // With 26 letters the item fills 48 columns, three of them blanks before the value. One letter
    // more sends the figures down, where 33 blanks and 15 columns of figures reach the same edge.
    EXPECT_EQ(item(26), "1 7 " + letters(26) + " 2 UNx5 t u   9.00");
    EXPECT_EQ(item(27), "1 7 " + letters(27) + " \n" + gap(33) + "2 UNx5 t u 9.00");
}

// A date needs eight digits: fewer come back unchanged, and digits after the eighth are dropped. A
// time keeps its extra digits, and no colon is added at its very end. The kind is case-sensitive,
// so "data" gives nothing.
TEST_F(ReceiptLayouts, SatDatesAndTimesGetTheSeparatorsThatFallInsideThem) {
    const char* const cases[][3] = {
        {"DATA", "2024030599", "05/03/2024"}, {"DATA", "2024030", "2024030"}, {"DATA", "", ""},
        {"HORA", "09070512", "09:07:0512"},   {"HORA", "0907", "09:07"},      {"data", "20240305", ""},
    };
    for (const auto& [kind, value, shown] : cases) EXPECT_EQ(Sat::formatData(kind, value), shown);
}

TEST_F(ReceiptLayouts, ASpacingOutsideOneToSixIsForty) {
    const char* const cases[][2] = {{"1", "10"}, {"6", "50"},  {"0", "40"},
                                    {"7", "40"}, {"-1", "40"}, {"x", "40"}};
    // Reconfiguring inside the loop works because the setting is looked up again on each call.
    for (const auto& [setting, dots] : cases) {
        sandbox.configure({{"ESPACAMENTO_XML", setting}});
        EXPECT_EQ(Nfce::getEspacamento2(), dots) << setting;
    }
}

TEST_F(ReceiptLayouts, TaxSituationsHaveTheirLetters) {
    const char* const cases[][2] = {{"ICMS00", "T "}, {"500", "F "}, {"40", "I "},
                                    {"41", "N "},     {"4", ""},     {" ", ""}};
    // The letter brings its own trailing blank, so an unknown code leaves no stray column.
    for (const auto& [code, letter] : cases) EXPECT_EQ(Sat::getTipoTributo(code), letter);
    EXPECT_EQ(Cancellation::getValTributo(" "), "");
    EXPECT_EQ(Cancellation::getValTributo(" 1"), " 1");
}

// An empty text gives no piece at all, and an exact multiple of 35 leaves no empty piece at the
// end.
TEST_F(ReceiptLayouts, BreakTextCutsPiecesOfThirtyFive) {
    EXPECT_THAT(BreakText(""), ElementsAre());
    EXPECT_THAT(BreakText(letters(35)), ElementsAre(letters(35)));
    EXPECT_THAT(BreakText(letters(70) + "x"), ElementsAre(letters(35), letters(35), "x"));
}

}  // namespace
