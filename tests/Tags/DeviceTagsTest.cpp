#include <cstdlib>

#include "support/MarkupTest.h"

namespace {

using DeviceTags = MarkupTest;

TEST_F(DeviceTags, CutterDrawerAndMarkers) {
    expectRendered({
        {"<gui></gui><gui>T</gui><gui>t</gui>", repeated(hex("1D 56 42 00"), 3)},
        {"<g></g>A", hex("1B 70 00 96 FF  41")},
        {"<dti></dti>A<hri></hri>B<bm></bm>C<a>D</a><confgui>E</confgui>", "ABCDE"},
    });
    for (const char* text : {"<gui>X</gui>", "<gui>TT</gui>", "<gui>"}) EXPECT_EQ(render(text), "error -99");
}

TEST_F(DeviceTags, DateAndTimeAreLocal) {
    EXPECT_EQ(render("<dt>x</dt><hr></hr>"), "05/03/24" + hex("00") + "x09:07:05" + hex("00"));
    setenv("TZ", "XXX10", 1);
    EXPECT_EQ(render("<dt><hr>"), "04/03/24" + hex("00") + "23:07:05" + hex("00"));
}

TEST_F(DeviceTags, TheRuleIsAsWideAsThePaperAndConsumesFiveMoreCharacters) {
    const std::string narrow =
        hex("1D 76 30 00 40 00 02 00") + std::string(64, '\xAA') + std::string(63, '\x55') + '\x54';
    const std::string wide = hex("1D 76 30 00 48 00 02 00") + std::string(71, '\xAA') + '\xA0' +
                             std::string(71, '\x55') + '\x50' + hex("1D 76 30 00 00 00 02 00");
    for (const auto& [model, rule] :
         {std::pair{kTq880, narrow}, {kTq6150, narrow}, {kTq440, wide}, {kVrlQt50, wide}}) {
        useModel(model);
        expectRendered({{"<ln></ln><ln>abcdeF", rule + rule + "F"}, {"</ln><ln>a", rule}});
    }
}

}  // namespace
