/*
 * Exercises the BMP class in memory, together with the copy, rescale and colour table functions,
 * on images of a few pixels. paint and pixelsOf translate between images and lists of numbers, so
 * that an expectation reads row by row. Several tests go on with the image that the step before
 * left behind, so the order of their statements matters.
 */
#include "BmpFile/BmpUtilities.h"
#include "BmpFile/BmpWarnings.h"
#include "BmpFile/Pixels.h"
#include "support/LibraryTest.h"

namespace {

constexpr std::uint32_t W = 0xFFFFFF;

class BmpModel : public LibraryTest {
protected:
    BMP image;
};

TEST_F(BmpModel, ResizingGivesWhiteAndARefusalChangesNothing) {
    paint(image, 2, {1, 2});
    EXPECT_FALSE(image.SetSize(0, 5));
    EXPECT_FALSE(image.SetSize(5, -1));
    EXPECT_FALSE(image.SetBitDepth(12));
    EXPECT_EQ(image.TellBitDepth(), 24);
    // Changing the depth keeps the pixels, whereas SetSize below replaces them with white. At 32
    // bits the number of colours is still 2^24, as alpha does not count.
    EXPECT_TRUE(image.SetBitDepth(32));
    EXPECT_EQ(image.TellNumberOfColors(), 16777216);
    EXPECT_EQ(pixelsOf(image), (Pixels{1, 2}));

    EXPECT_TRUE(image.SetSize(3, 2));
    EXPECT_EQ(pixelsOf(image), Pixels(6, W));
}

TEST_F(BmpModel, ReadingClampsAndSetPixelRefusesOutsideTheImage) {
    paint(image, 2, {1, 2, 3, 4});
    // Coordinates move to the nearest edge: (-3, 1000) means (0, 1) in this 2 x 2 image.
    EXPECT_EQ(number(*image(-3, 1000)), 3U);
    EXPECT_EQ(number(image.GetPixel(2, -1)), 2U);
    for (const auto& [x, y] : {std::pair{2, 0}, {0, 2}, {-1, 1}, {1, -1}}) {
        EXPECT_FALSE(image.SetPixel(x, y, pixel(9)));
    }
    EXPECT_TRUE(image.SetPixel(1, 1, pixel(9)));
    EXPECT_EQ(pixelsOf(image), (Pixels{1, 2, 3, 9}));
}

TEST_F(BmpModel, AForcedHeightStaysWithinTheRowsThatExist) {
    paint(image, 1, {1, 2, 3});
    image.forceNewHeight(2);
    for (const int outside : {0, -1, 4}) image.forceNewHeight(outside);
    EXPECT_EQ(number(*image(0, 7)), 2U);

    // The copy takes over just the two visible rows, so 3 is too high for it. The original still
    // has its third row and gets it back.
    BMP copy(image);
    copy.forceNewHeight(3);
    image.forceNewHeight(3);
    EXPECT_EQ(pixelsOf(copy), (Pixels{1, 2}));
    EXPECT_EQ(pixelsOf(image), (Pixels{1, 2, 3}));
}

TEST_F(BmpModel, StandardAndGreyColorTables) {
    const struct {
        int depth, entry;
        std::uint32_t standard, grey;
    } cases[] = {
        {1, 0, 0x000000, 0x000000},   {1, 1, 0xFFFFFF, 0xFFFFFF},   {4, 1, 0x800000, 0x111111},
        {4, 7, 0x808080, 0x777777},   {4, 8, 0xC0C0C0, 0x888888},   {4, 14, 0x00FFFF, 0xEEEEEE},
        {8, 6, 0x008080, 0x060606},   {8, 7, 0xC0C0C0, 0x070707},   {8, 9, 0xA6CAF0, 0x090909},
        {8, 100, 0x808040, 0x646464}, {8, 246, 0xFFFBF0, 0xF6F6F6}, {8, 248, 0x808080, 0xF8F8F8},
        {8, 249, 0xFF0000, 0xF9F9F9}, {8, 252, 0x0000FF, 0xFCFCFC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " bits, entry " << c.entry);
        // Setting the depth restores the standard table even if the depth stays 8; otherwise the
        // grey table of the round before would still be there. Grey entries are spread evenly from
        // 0 to 255: at 4 bits entry 7 is 7 x 17 = 119 (0x77).
        image.SetBitDepth(c.depth);
        EXPECT_EQ(number(image.GetColor(c.entry)), c.standard);
        EXPECT_TRUE(CreateGrayscaleColorTable(image));
        EXPECT_EQ(number(image.GetColor(c.entry)), c.grey);
    }
    image.SetBitDepth(24);
    EXPECT_FALSE(CreateGrayscaleColorTable(image));
    EXPECT_EQ(number(image.GetColor(0)), W);
}

TEST_F(BmpModel, TheClosestColorIsTheFirstOfTheNearest) {
    EXPECT_EQ(image.FindClosestColor(pixel(0x808080)), 0);
    image.SetBitDepth(1);
    // 0x80 is 128 away from black and 127 from white. In the 8-bit table entry 248 is this grey
    // too, but 164 comes first, and the alpha byte of the request is ignored.
    EXPECT_EQ(image.FindClosestColor(pixel(0x808080)), 1);
    image.SetBitDepth(8);
    EXPECT_EQ(image.FindClosestColor(pixel(0xFF808080)), 164);
    EXPECT_EQ(image.FindClosestColor(pixel(0xC8C8C8)), 7);
}

TEST_F(BmpModel, ACopyIsIndependentAndKeepsTheTable) {
    paint(image, 1, {0x11223344});
    image.SetBitDepth(8);
    image.SetColor(3, pixel(0x010203));
    const BMP copy(image);
    // Replaces the table, as SetSize does the pixels, so that anything the copy shared with the
    // image would show.
    image.SetBitDepth(8);
    image.SetSize(2, 2);
    EXPECT_EQ(pixelsOf(copy), Pixels{0x11223344});
    EXPECT_EQ(number(copy.GetColor(3)), 0x010203U);
}

TEST_F(BmpModel, RefusalsAreExplainedOnlyWhileWarningsAreOn) {
    // The table calls come before SetBitDepth(4) because they are meant to fail on a 24-bit image,
    // which has no table.
    const auto misuse = [&] {
        BMP bitmap;
        bitmap.SetSize(0, 1);
        bitmap.SetBitDepth(12);
        bitmap(5, 0);
        bitmap.SetColor(0, kWhite);
        bitmap.CreateStandardColorTable();
        bitmap.SetBitDepth(4);
        bitmap.GetColor(16);
        Rescale(bitmap, 'x', 1);
    };
    EXPECT_EQ(consoleOf(misuse).out, "");
    SetBmpFileWarningsOn();
    EXPECT_EQ(consoleOf(misuse).out, R"(BmpFile Warning: User attempted to set a non-positive width or height.
                 Size remains unchanged at 1 x 1.
BmpFile Warning: User attempted to set unsupported bit depth 12.
                 Bit depth remains unchanged at 24.
BmpFile Warning: Attempted to access non-existent pixel;
                 Truncating request to fit in the range [0,0] x [0,0].
BmpFile Warning: Attempted to change color table for a BMP object
                 that lacks a color table. Ignoring request.
BmpFile Warning: Attempted to create color table at a bit
                 depth that does not require a color table.
                 Ignoring request.
BmpFile Warning: Requested color number 16 is outside the allowed
                 range [0,15]. Ignoring request to get this color.
BmpFile Error: Unknown rescale mode x requested
)");
}

TEST_F(BmpModel, ARangedCopyIsCutToBothImages) {
    // Top and bottom may be swapped, but a left side beyond the right one copies nothing. In the
    // third case the range shrinks to the whole source, of which just pixels 1 and 2 fit when
    // placed at (1, 1).
    const struct {
        int left, right, bottom, top, x, y;
        Pixels expected;
    } cases[] = {
        {1, 2, 1, 0, 0, 0, {2, 3, W, 5, 6, W}},   {1, 2, 0, 1, 0, 0, {2, 3, W, 5, 6, W}},
        {-5, 9, 9, -5, 1, 1, {W, W, W, W, 1, 2}}, {2, 1, 1, 0, 0, 0, {W, W, W, W, W, W}},
        {0, 2, 0, 0, -1, 0, {2, 3, W, W, W, W}},  {0, 2, 1, 0, 3, 0, {W, W, W, W, W, W}},
    };
    paint(image, 3, {1, 2, 3, 4, 5, 6});
    BMP target;
    for (const auto& c : cases) {
        target.SetSize(3, 2);
        RangedPixelToPixelCopy(image, c.left, c.right, c.bottom, c.top, target, c.x, c.y);
        EXPECT_EQ(pixelsOf(target), c.expected);
    }
    // Starts from the white target of the last case. The transparent colour matches pixel 5 in
    // spite of its alpha, so that place stays white.
    RangedPixelToPixelCopyTransparent(image, 0, 2, 1, 0, target, 0, 0, pixel(0xAA000005));
    EXPECT_EQ(pixelsOf(target), (Pixels{1, 2, 3, 4, W, 6}));
}

TEST_F(BmpModel, RescalingKeepsTheProportions) {
    const struct {
        int width, height;
        char mode;
        int dimension, newWidth, newHeight;
    } cases[] = {
        {4, 4, 'p', 50, 2, 2},    {4, 4, 'P', 10, 1, 1}, {200, 50, 'F', 100, 100, 25},
        {10, 50, 'f', 25, 5, 25}, {1, 1, 'W', 3, 3, 3},  {7, 2, 'h', 3, 10, 3},
    };
    for (const auto& c : cases) {
        image.SetBitDepth(8);
        image.SetSize(c.width, c.height);
        EXPECT_TRUE(Rescale(image, c.mode, c.dimension));
        EXPECT_EQ(std::tuple(image.TellWidth(), image.TellHeight(), image.TellBitDepth()),
                  std::tuple(c.newWidth, c.newHeight, 24));
    }
    // The image is 10 x 3 here, because 7 x 3 / 2 = 10.5 was cut to 10. A height of INT_MAX would
    // need a width that no int can hold.
    EXPECT_FALSE(Rescale(image, 'H', INT_MAX));
    EXPECT_FALSE(Rescale(image, 'x', 5));
    EXPECT_EQ(image.TellWidth(), 10);
}

TEST_F(BmpModel, RescalingInterpolatesAndOnlyTheCornerKeepsItsAlpha) {
    paint(image, 2, {0x01000000, 0x02400000, 0x03008000, 0x04000021});
    ASSERT_TRUE(Rescale(image, 'W', 3));
    // A pixel halfway between old ones gets their mean, rounded down: blue 0x21 gives 0x10 between
    // two pixels and 0x08 in the centre of four.
    EXPECT_EQ(pixelsOf(image), (Pixels{0x000000, 0x200000, 0x400000,  //
                                       0x004000, 0x102008, 0x200010,  //
                                       0x008000, 0x004010, 0x04000021}));
}

}  // namespace
