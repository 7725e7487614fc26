#include "Utils/Base64.h"

#include <climits>

#include "support/LibraryTest.h"
#include "support/Process.h"

namespace {

using namespace std::string_literals;
using Base64Text = LibraryTest;

// The result, the length argument on return, and the target: '.' where nothing was written.
using Outcome = std::tuple<int, int, std::string>;

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The target has one byte more than `capacity`, which must stay as it is.
Outcome run(decltype(&Base64::Encode) operation, const std::string& input, int capacity) {
    std::vector<unsigned char> target(capacity + 1, '.');
    const int result = operation(target.data(), capacity, bytesOf(input), static_cast<int>(input.size()));
    return {result, capacity, std::string(target.begin(), target.end())};
}

TEST_F(Base64Text, AgreesWithTheBase64ProgramBothWays) {
    for (const int size : {1, 255, 256, 257}) {
        std::string data(size, '\0');
        for (int i = 0; i < size; ++i) data[i] = static_cast<char>(255 - i);
        const std::string path = sandbox.write("data", data);
        const std::string text = runCommand("base64 -w0 " + path).output;
        const int length = static_cast<int>(text.size());

        EXPECT_EQ(run(Base64::Encode, data, length + 1), Outcome(1, length, text + "\0."s));
        EXPECT_EQ(run(Base64::Decode, runCommand("base64 " + path).output, size),
                  Outcome(1, size, data + '.'));
    }
}

TEST_F(Base64Text, EncodeAsksForRoomForItsTerminator) {
    EXPECT_EQ(run(Base64::Encode, "abc", 4), Outcome(0, 5, "....."));
    EXPECT_EQ(run(Base64::Encode, "", 4), Outcome(0, 4, "....."));

    unsigned char byte = 0;
    for (const int impossibleLength : {-1, INT_MAX}) {
        int capacity = 1;
        EXPECT_EQ(Base64::Encode(&byte, capacity, &byte, impossibleLength), 0);
        EXPECT_EQ(capacity, 1);
    }
}

TEST_F(Base64Text, DecodeNeedsNoPaddingStaysInItsTargetAndRefusesStrayCharacters) {
    EXPECT_EQ(run(Base64::Decode, "YW\r\nJjZA", 5), Outcome(1, 4, "abcd.."));
    EXPECT_EQ(run(Base64::Decode, "YWJjZA==", 2), Outcome(0, 4, "ab."));
    for (const std::string& text :
         {"YQ==YQ"s, "YQ==="s, "YW Jj"s, "YW\rJj"s, "YWJj\r"s, "YW\0j"s, "YW\xC1j"s}) {
        EXPECT_THAT(run(Base64::Decode, text, 8), testing::FieldsAre(0, 8, testing::_)) << text;
    }
}

TEST_F(Base64Text, EvaluateCountsPaddingButNoLineEnds) {
    constexpr int kRefused = -1;
    const std::pair<std::string, int> cases[] = {
        {"YQ==", 3},          {"YW\r\nJj\nZ", 4}, {"Y\r!", 3},
        {"\r\n\n", kRefused}, {"Y===", kRefused}, {"YQ\x80", kRefused},
    };
    for (const auto& [text, expected] : cases) {
        int length = kRefused;
        EXPECT_EQ(Base64::Evaluate(length, bytesOf(text), static_cast<int>(text.size())),
                  expected != kRefused);
        EXPECT_EQ(length, expected) << text;
    }
}

}  // namespace
