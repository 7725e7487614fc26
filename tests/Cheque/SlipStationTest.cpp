/*
 * Runs the slip printing functions over a fake link that records each send, and compares the
 * recorded bytes with the expected printer commands. The bitmap reaches ImprimirImagem through the
 * global Imagem. Tests look at link.sends for how bytes were split, and at takeSent, which joins
 * and empties the record, for what was sent.
 */
#include "Cheque/SlipStation.h"

#include <utility>

#include "Cheque/ChequeBitmap.h"
#include "support/FlakyLink.h"
#include "support/LibraryTest.h"

using testing::ElementsAre;

namespace {

const std::string kSetUp = hex("1B 63 30 04  1B 63 31 04  1B 63 37 01  1B 66 01 00  1B 55 01  1D 15 18");
const std::string kFeed = hex("1B 4A 11");
const std::string kEject = hex("0C  1B 53 1B 40");

class SlipStation : public LibraryTest {
protected:
    // Imagem points into this fixture, so the destructor clears it before the bitmap is gone.
    SlipStation() { Imagem = &bitmap; }
    ~SlipStation() override { Imagem = nullptr; }

    std::string takeSent() {
        std::string bytes;
        for (const std::string& send : std::exchange(link.sends, {})) bytes += send;
        return bytes;
    }

    ChequeBitmap bitmap{};
    FlakyLink& link = FlakyLink::install();
};

TEST_F(SlipStation, CommandsGoOutByteByByte) {
    EXPECT_EQ(putw(-2), 1);
    EXPECT_EQ(SelectingTheBitImageMode(300, 33), 1);
    EXPECT_EQ(SelectingPrintingPaper(1), 1);
    EXPECT_EQ(EjectingSlipPaper(), 1);
    EXPECT_EQ(link.sends.size(), 16u);
    EXPECT_EQ(takeSent(), hex("FE FF  1B 2A 21 2C 01  1B 63 30 01 1B 63 31 01  0C"));

    EXPECT_EQ(finish(), 4);
    EXPECT_EQ(write_("ab", 2), 2);
    EXPECT_THAT(link.sends, ElementsAre(hex("1B 53 1B 40"), "ab"));

    char reply[4] = {};
    EXPECT_EQ(read_(reply, 3), 1);
    EXPECT_EQ(reply, hex("12"));
}

// 511 goes out as 255 + 255 + 1. Zero, and values that are negative in 16 bits, send nothing.
TEST_F(SlipStation, FeedsGoInStepsOf255) {
    PaperFeed(511);
    ReversePaperFeed(255);
    PaperFeed(0);
    PaperFeed(0x8000);
    ReversePaperFeed(-1);
    EXPECT_EQ(takeSent(), hex("1B 4A FF  1B 4A FF  1B 4A 01  1D 15 FF"));
}

// Strips of 8 columns are sent from the right, each row by row up to its last dot. Row 2 has dots
// in columns 504 and 511, bits 0 and 7, which gives 81. Column 490 is bit 2 of the third strip,
// hence 04 after 223 empty rows.
TEST_F(SlipStation, TheBitmapIsTurnedAndPrintedFromItsRightEdgeToItsFirstDot) {
    bitmap[511] = 0x20;             // row 2
    bitmap[504] = 0xA0;             // rows 0 and 2
    bitmap[27 * 512 + 490] = 0x01;  // row 223

    EXPECT_EQ(ImprimirImagem(), 4);
    EXPECT_THAT(link.sends, testing::Contains(hex("01 00 81")));
    EXPECT_EQ(takeSent(), kSetUp + hex("1B 2A 00 03 00  01 00 81") + kFeed + kFeed + hex("1B 2A 00 E0 00") +
                              std::string(223, '\0') + hex("04") + kEject);
}

TEST_F(SlipStation, ABlankBitmapIsOnlyFedThrough) {
    EXPECT_EQ(ImprimirImagem(), 4);
    EXPECT_EQ(takeSent(), kSetUp + repeated(kFeed, 64) + kEject);
}

TEST_F(SlipStation, PrintingStopsAtAnySendThatFails) {
    bitmap[511] = bitmap[496] = 0x01;
    ImprimirImagem();
    const std::size_t sends = link.sends.size();
    // Setup takes 22 sends of one byte. Each printed strip takes 5 for its command and 1 for its
    // dots, the feed between them 3, and the eject 2.
    ASSERT_EQ(sends, 22u + 6 + 3 + 6 + 2);

    for (std::size_t send = 0; send < sends; ++send) {
        for (const FlakyLink::Fault fault : FlakyLink::kFaults) {
            link.sends.clear();
            link.spoil(send, fault);
            EXPECT_EQ(ImprimirImagem(), 0) << send;
            EXPECT_EQ(link.sends.size(), send + 1);
        }
    }
}

}  // namespace
