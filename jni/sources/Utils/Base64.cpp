#include "Utils/Base64.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kPad = '=';
constexpr int kMostPads = 2;
constexpr unsigned char kLastAscii = 0x7F;
constexpr int kBitsPerDigit = 6;
constexpr int kBitsPerByte = 8;
constexpr int kBytesPerGroup = 3;
constexpr int kDigitsPerGroup = 4;

bool isLineEnd(const unsigned char* text, int textLength, int at) {
    return text[at] == '\n' || (text[at] == '\r' && at + 1 < textLength && text[at + 1] == '\n');
}

// Writes the four characters of one to three bytes.
void encodeGroup(unsigned char* target, const unsigned char* bytes, int count) {
    std::uint32_t group = 0;
    for (int i = 0; i < kBytesPerGroup; ++i) group = group << kBitsPerByte | (i < count ? bytes[i] : 0);
    for (int i = kDigitsPerGroup - 1; i >= 0; --i, group >>= kBitsPerDigit) {
        target[i] = i <= count ? kAlphabet[group % kAlphabet.size()] : kPad;
    }
}

}  // namespace

int Base64::Evaluate(int& decodedLength, const unsigned char* text, int textLength) {
    if (text == nullptr) return 0;

    std::int64_t characters = 0;
    int pads = 0;
    for (int i = 0; i < textLength; ++i) {
        if (isLineEnd(text, textLength, i)) continue;
        if (text[i] == kPad) ++pads;
        if (text[i] > kLastAscii || pads > kMostPads) return 0;
        ++characters;
    }
    if (characters == 0) return 0;
    decodedLength = static_cast<int>((characters * kBitsPerDigit + kBitsPerByte - 1) / kBitsPerByte);
    return 1;
}

int Base64::Encode(unsigned char* target, int& length, const unsigned char* data, int dataLength) {
    if (target == nullptr || data == nullptr || dataLength <= 0) return 0;

    const int groups = (dataLength - 1) / kBytesPerGroup + 1;
    if (groups > std::numeric_limits<int>::max() / kDigitsPerGroup) return 0;
    const int textLength = groups * kDigitsPerGroup;
    if (textLength >= length) {
        length = textLength + 1;
        return 0;
    }

    for (int done = 0; done < dataLength; done += kBytesPerGroup, target += kDigitsPerGroup) {
        encodeGroup(target, data + done, std::min(dataLength - done, kBytesPerGroup));
    }
    *target = '\0';
    length = textLength;
    return 1;
}

int Base64::Decode(unsigned char* target, int& length, const unsigned char* text, int textLength) {
    if (target == nullptr || text == nullptr) return 0;

    const int capacity = length;
    int decoded = 0;
    int pads = 0;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (int i = 0; i < textLength; ++i) {
        if (isLineEnd(text, textLength, i)) continue;
        if (text[i] == kPad) {
            if (++pads > kMostPads) return 0;
            continue;
        }
        const std::size_t digit = kAlphabet.find(static_cast<char>(text[i]));
        if (digit == std::string_view::npos || pads > 0) return 0;

        bits = bits << kBitsPerDigit | digit;
        bitCount += kBitsPerDigit;
        if (bitCount < kBitsPerByte) continue;
        bitCount -= kBitsPerByte;
        if (decoded < capacity) target[decoded] = static_cast<unsigned char>(bits >> bitCount);
        ++decoded;
    }
    length = decoded;
    return decoded <= capacity ? 1 : 0;
}
