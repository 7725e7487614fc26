/*
 * Prints cheques, authenticates documents and reads the magnetic line against a simulated printer,
 * and checks the bytes that were sent. dotsOnSlip turns the sent graphics into a set of dots and
 * dotsOf builds the expected set from the font, so equal sets mean that the right text is in the
 * right place and nothing else was printed. The operations begin by asking for a document, and
 * FlakyLink takes over where silence or a spoiled send is needed.
 */
#include "Cheque/Cheque.h"

#include <set>
#include <utility>

#include "Cheque/Fonte.h"
#include "Utils/Text.h"
#include "support/FlakyLink.h"
#include "support/LibraryTest.h"
#include "support/StandInPrinter.h"

using testing::Contains;

namespace {

const std::string kAskForCheque = hex("10 04 05");
const std::string kReadCmc7 = hex("1B 77 50 0D  1B 77 01  1B 63 30 01  1B 63 31 01");

// Column and row, with the cheque held for reading.
using Dots = std::set<std::pair<int, int>>;

// What the slip station prints for these bytes.
Dots dotsOnSlip(const std::string& bytes) {
    Dots dots;
    int lowestColumn = 504;
    // The page runs from this start sequence to the form feed. at() throws at the end of the
    // bytes, so a page without a form feed fails the test instead of being read past its end.
    for (std::size_t at = bytes.find(hex("1D 15 18")) + 3; bytes.at(at) != '\f';) {
        if (bytes.compare(at, 3, hex("1B 4A 11")) == 0) {
            // The slip is printed in strips of eight columns from the right edge leftwards: the
            // first covers 504 to 511, and this sequence moves on to 496 to 503.
            lowestColumn -= 8;
            at += 3;
            continue;
        }
        EXPECT_EQ(bytes.substr(at, 3), hex("1B 2A 00"));
        const int rows = static_cast<unsigned char>(bytes.at(at + 3));
        at += 5;
        for (int row = 0; row < rows; ++row, ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                if ((bytes.at(at) >> bit & 1) != 0) dots.emplace(lowestColumn + bit, row);
            }
        }
    }
    return dots;
}

struct Text {
    int column;
    int row;
    const char* characters;
};

Dots dotsOf(std::initializer_list<Text> texts) {
    Dots dots;
    for (auto [column, row, characters] : texts) {
        // The font has one glyph for a Latin-1 byte, so UTF-8 text is converted first; otherwise Ê
        // would take two cells.
        for (const unsigned char c : toLatin1(characters)) {
            for (int dot = 0; dot < 5 * 8; ++dot) {
                // A glyph byte is a column of eight dots with the top one in bit 7: dot 11 is
                // column 1, row 3.
                if ((Fonte[(c - 32) * 5 + dot / 8] & 0x80 >> dot % 8) != 0)
                    dots.emplace(column + dot / 8, row + dot % 8);
            }
            column += 6;
        }
    }
    return dots;
}

// The positions in millimetres, but for the cheque's length and the digits of the year.
const std::string kPositions =
    "165070"
    "020060"
    "000000"
    "020048"
    "110038"
    "168"
    "025012";

class Cheques : public LibraryTest {
protected:
    Cheques() { sandbox.connectTo(printer); }

    // kPositions has 39 characters; three for the length, two more and the digit count of the year
    // make up the 45. The footer contains format specifiers that must be printed as they stand.
    int printCheque(const std::string& layout = kPositions + "175004", const char* date = "05/03/2016") {
        return cheque.Imprime_Cheque(layout.c_str(), "1.003,56", "João & Irmãos"_latin1.c_str(),
                                     "SÃO PAULO"_latin1.c_str(), date, "100%d %s %n");
    }

    StandInPrinter printer{"SERIAL"};
    Cheque cheque;
    char line[50] = {};
};

TEST_F(Cheques, EveryFieldIsPrintedAtItsPlace) {
    EXPECT_EQ(printCheque(), 1);

    const std::string bytes = printer.take();
    EXPECT_EQ(bytes.substr(0, 7), kAskForCheque + hex("1B 63 30 04"));
    // The bitmap is 512 columns wide: eight characters from 464 and the four of the year from 488
    // end exactly there.
    EXPECT_EQ(dotsOnSlip(bytes), dotsOf({
                                     {464, 34, "1.003,56"},  // moved left, to end at the edge
                                     {98, 61, "UM MIL E TRÊS REAIS E CINQUENTA E SEIS CENTAVOS"},
                                     {98, 94, "João & Irmãos"},
                                     {353 - 77, 121, "SÃO PAULO, 05"},
                                     {373, 121, "MARÇO"},
                                     {488, 121, "2016"},
                                     {112, 192, "100%d %s %n"},
                                 }));
}

TEST_F(Cheques, TheAmountInWordsEndsAtTheEdgeAndTakesNoSecondLine) {
    // The words start at 157 mm, and the layout offers a second line. The other fields lie below the cheque.
    const std::string layout = "000000" + std::string("157060") + "020050" + std::string(21, '0') + "175004";
    ASSERT_EQ(printCheque(layout), 1);
    EXPECT_EQ(dotsOnSlip(printer.take()), dotsOf({{486, 61, "UM M"}}));
}

TEST_F(Cheques, TheYearShowsItsLastDigits) {
    // The counts 0 and 9 both give two digits, and a year given with two digits is not extended,
    // even for 4. The year ends at column 512, so three digits start at 512 - 3 x 6 = 494.
    const struct {
        const char* date;
        const char* digits;
        Text year;
    } cases[] = {
        {"05/03/2016", "1", {506, 121, "6"}},  {"05/03/2016", "3", {494, 121, "016"}},
        {"05/03/2016", "9", {500, 121, "16"}}, {"05/03/2016", "0", {500, 121, "16"}},
        {"05/03/16", "2", {500, 121, "16"}},   {"050307", "4", {500, 121, "07"}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(printCheque(kPositions + "17500" + c.digits, c.date), 1);
        Dots year;
        for (const auto& [column, row] : dotsOnSlip(printer.take())) {
            // The amount shares these columns but lies at row 34, and the other texts end further
            // left.
            if (column > 450 && row > 100) year.emplace(column, row);
        }
        EXPECT_EQ(year, dotsOf({c.year})) << c.date << ' ' << c.digits;
    }
}

TEST_F(Cheques, TheChequesLengthPlacesItsLeftEdge) {
    const std::pair<const char*, int> firstColumns[] = {{"000", 98}, {"100", 197}, {"150", 169}, {"200", 82}};
    for (const auto& [length, column] : firstColumns) {
        ASSERT_EQ(printCheque(kPositions + length + "002"), 1);
        // The set is sorted by column first, so begin() is the leftmost dot. Length 000 gives 98,
        // the same column as 175 in the first test.
        EXPECT_EQ(dotsOnSlip(printer.take()).begin()->first, column) << length;
    }
}

TEST_F(Cheques, OnlyTheDateIsCheckedAfterTheWait) {
    EXPECT_EQ(printCheque(kPositions + "17500"), -27);
    // A bad layout is refused before a byte is sent, a bad date after the document has been asked
    // for.
    EXPECT_EQ(printer.take(), "");

    EXPECT_EQ(printCheque(kPositions + "175002", "2512201"), -27);
    EXPECT_EQ(printer.take(), kAskForCheque);
}

TEST_F(Cheques, EveryOperationAsksFortyTimesForADocument) {
    for (const char* noDocumentOrSilence : {"32", ""}) {
        FlakyLink& link = FlakyLink::install();
        link.reply = hex(noDocumentOrSilence);
        EXPECT_EQ(printCheque(), -99);
        EXPECT_EQ(cheque.Auntentica_Doc("A"), -99);
        EXPECT_EQ(cheque.Ler_CMC7(line), -99);
        EXPECT_EQ(link.sends, std::vector<std::string>(3 * 40, kAskForCheque));
    }
}

TEST_F(Cheques, AuthenticationPrintsTaggedTextOnTheSlip) {
    EXPECT_EQ(cheque.Auntentica_Doc("<b>A</b>"), 1);
    EXPECT_EQ(printer.take(),
              kAskForCheque + hex("1B 63 30 04 1B 54 03 00  1B 45 01 41 1B 45 00  0C 1B 63 30 01"));

    EXPECT_EQ(cheque.Auntentica_Doc(""), 0);
    // An empty text is refused after the setup bytes, so no form feed follows.
    EXPECT_EQ(printer.take(), kAskForCheque + hex("1B 63 30 04 1B 54 03 00"));
}

TEST_F(Cheques, TheMagneticLineComesWithoutItsStatusByte) {
    const std::string digits = repeated("123456", 8);
    const struct {
        std::string reply;
        int result;
        std::string out;
    } cases[] = {
        {hex("00") + digits, 1, digits},
        {hex("00") + "<123>", 1, "<123>"},
        {hex("01") + "??", -27, hex("01") + "??"},
    };
    for (const auto& c : cases) {
        printer.replies[kReadCmc7] = c.reply;
        EXPECT_EQ(cheque.Ler_CMC7(line), c.result);
        // Status 00 is removed, so a reply of 49 bytes leaves 48 characters, which fit the line
        // with their terminator. After status 01 the reply is handed over whole.
        EXPECT_EQ(line, c.out);
        EXPECT_EQ(printer.take(), kAskForCheque + kReadCmc7);
        EXPECT_THAT(fakeSystem().takeSleeps(), Contains(32000));
    }

    printer.replies.erase(kReadCmc7);
    // Silence gives 0, unlike the -27 for a reply with status 01.
    EXPECT_EQ(cheque.Ler_CMC7(line), 0);
}

TEST_F(Cheques, ASendThatIsNotWholeFailsTheOperation) {
    for (const FlakyLink::Fault fault : FlakyLink::kFaults) {
        // Send 0 asks for the document.
        FlakyLink::install().spoil(100, fault);
        EXPECT_EQ(printCheque(), 0);
        // A new link for each operation restarts the count, so send 1 is the one right after the
        // request.
        FlakyLink::install().spoil(1, fault);
        EXPECT_EQ(cheque.Auntentica_Doc("A"), 0);
        FlakyLink::install().spoil(3, fault);
        EXPECT_EQ(cheque.Auntentica_Doc("A"), 0);
        FlakyLink::install().spoil(1, fault);
        EXPECT_EQ(cheque.Ler_CMC7(line), 0);
    }
}

}  // namespace
