#include <cstring>

#include "TQ880Unicode.h"
#include "support/LibraryTest.h"
#include "support/Process.h"

namespace {

using Unicode = LibraryTest;
using Utf8 = std::vector<uint8_t>;
using Utf16 = std::vector<uint16_t>;
using Utf32 = std::vector<uint32_t>;

template <typename From, typename To>
using Converter = int (*)(const From**, const From*, To**, To*, int);

// The result, the number of source units consumed, and the units written.
template <typename To>
using Outcome = std::tuple<int, std::size_t, std::vector<To>>;

template <typename From, typename To>
Outcome<To> run(Converter<From, To> converter, const std::vector<From>& source, int mode,
                std::size_t room = 16) {
    std::vector<To> target(room);
    const From* from = source.data();
    To* to = target.data();
    const int result = converter(&from, from + source.size(), &to, to + room, mode);
    target.resize(to - target.data());
    return {result, from - source.data(), std::move(target)};
}

template <typename From, typename To>
void check(Converter<From, To> converter, const std::vector<From>& source, const Outcome<To>& strict,
           const Outcome<To>& lenient) {
    SCOPED_TRACE(testing::PrintToString(source));
    EXPECT_EQ(run(converter, source, 0), strict);
    EXPECT_EQ(run(converter, source, 1), lenient);
}

template <typename To>
std::vector<To> byIconv(const std::string& utf32Path, const std::string& form) {
    const std::string bytes = runCommand("iconv -f UTF-32LE -t " + form + ' ' + utf32Path).output;
    std::vector<To> units(bytes.size() / sizeof(To));
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(To));
    return units;
}

template <typename From, typename To>
bool convertsExactly(Converter<From, To> converter, const std::vector<From>& from,
                     const std::vector<To>& to) {
    return run(converter, from, 0, to.size()) == Outcome<To>(0, from.size(), to);
}

TEST_F(Unicode, AllSixConversionsAgreeWithIconvOnEveryCodePoint) {
    Utf32 utf32;
    for (uint32_t value = 0; value <= 0x10FFFF; ++value) {
        if (value < 0xD800 || value > 0xDFFF) utf32.push_back(value);
    }
    const std::string path =
        sandbox.write("all", {reinterpret_cast<const char*>(utf32.data()), 4 * utf32.size()});
    const Utf8 utf8 = byIconv<uint8_t>(path, "UTF-8");
    const Utf16 utf16 = byIconv<uint16_t>(path, "UTF-16LE");

    EXPECT_TRUE(convertsExactly(ConvertUTF8toUTF16, utf8, utf16));
    EXPECT_TRUE(convertsExactly(ConvertUTF8toUTF32, utf8, utf32));
    EXPECT_TRUE(convertsExactly(ConvertUTF16toUTF8, utf16, utf8));
    EXPECT_TRUE(convertsExactly(ConvertUTF16toUTF32, utf16, utf32));
    EXPECT_TRUE(convertsExactly(ConvertUTF32toUTF8, utf32, utf8));
    EXPECT_TRUE(convertsExactly(ConvertUTF32toUTF16, utf32, utf16));
}

TEST_F(Unicode, BadUtf8StopsAtTheStartOfItsSequence) {
    const std::pair<const char*, int> cases[] = {
        {"80", 3},          {"C1 BF", 3},       {"C2 7F", 3},       {"C2 C0", 3},
        {"E0 9F BF", 3},    {"E1 80 41", 3},    {"ED A0 80", 3},    {"ED 7F 80", 3},
        {"F0 8F BF BF", 3}, {"F4 90 80 80", 3}, {"F5 80 80 80", 3}, {"F8 88 80 80 80", 3},
        {"FF", 3},          {"C3", 1},          {"E2 82", 1},       {"F0 9F 98", 1},
    };
    for (const auto& [digits, result] : cases) {
        const std::string bytes = 'a' + hex(digits);
        const Utf8 source(bytes.begin(), bytes.end());
        check(ConvertUTF8toUTF16, source, {result, 1, {'a'}}, {result, 1, {'a'}});
        check(ConvertUTF8toUTF32, source, {result, 1, {'a'}}, {result, 1, {'a'}});
        EXPECT_FALSE(isLegalUTF8Sequence(&source[1], source.data() + source.size())) << digits;
    }

    const uint8_t euro[] = {0xE2, 0x82, 0xAC, 0xFF};
    EXPECT_TRUE(isLegalUTF8Sequence(euro, euro + 3));
    EXPECT_TRUE(isLegalUTF8Sequence(euro, euro + 4));
    EXPECT_FALSE(isLegalUTF8Sequence(euro + 4, euro + 4));
}

TEST_F(Unicode, UnpairedSurrogatesPassOnlyWhenLenient) {
    check(ConvertUTF16toUTF32, {'a', 0xD800, 'b'}, {3, 1, {'a'}}, {0, 3, {'a', 0xD800, 'b'}});
    check(ConvertUTF16toUTF32, {0xDBFF, 0xD800, 0xDC00}, {3, 0, {}}, {0, 3, {0xDBFF, 0x10000}});
    check(ConvertUTF16toUTF32, {'a', 0xD800}, {1, 1, {'a'}}, {1, 1, {'a'}});
    check(ConvertUTF16toUTF8, {0xDC00}, {3, 0, {}}, {0, 1, {0xED, 0xB0, 0x80}});
}

TEST_F(Unicode, IllegalUtf32ValuesAreHandledByTargetAndMode) {
    check(ConvertUTF32toUTF16, {'a', 0xDFFF, 'b'}, {3, 1, {'a'}}, {0, 3, {'a', 0xFFFD, 'b'}});
    check(ConvertUTF32toUTF16, {'a', 0x110000, 'b'}, {3, 3, {'a', 'b'}}, {0, 3, {'a', 0xFFFD, 'b'}});
    check(ConvertUTF32toUTF8, {0xD800, 'b'}, {3, 0, {}}, {0, 2, {0xED, 0xA0, 0x80, 'b'}});
    const Outcome<uint8_t> replaced{3, 2, {0xEF, 0xBF, 0xBD, 'b'}};
    check(ConvertUTF32toUTF8, {0xFFFFFFFF, 'b'}, replaced, replaced);
}

TEST_F(Unicode, AFullTargetTakesNoPartOfTheNextCharacter) {
    EXPECT_EQ(run(ConvertUTF8toUTF16, Utf8{'a', 0xF0, 0x9F, 0x98, 0x80}, 0, 2),
              Outcome<uint16_t>(2, 1, {'a'}));
    EXPECT_EQ(run(ConvertUTF16toUTF8, Utf16{'a', 0xD83D, 0xDE00}, 0, 4), Outcome<uint8_t>(2, 1, {'a'}));
    EXPECT_EQ(run(ConvertUTF16toUTF32, Utf16{'a', 'b'}, 0, 1), Outcome<uint32_t>(2, 1, {'a'}));
    // A full target outweighs an illegal value that was passed before.
    EXPECT_EQ(run(ConvertUTF32toUTF16, Utf32{0x110000, 'a', 'b'}, 0, 1), Outcome<uint16_t>(2, 2, {'a'}));
}

}  // namespace
