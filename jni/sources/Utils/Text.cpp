#include "Utils/Text.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `c` leads the UTF-8 sequence of a character from U+0080 to U+00FF.
bool leadsLatin1Pair(char c) {
    return c == '\xC2' || c == '\xC3';
}

// Whether `c` can follow the lead byte of a UTF-8 sequence: 80 to BF.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

std::string digitsOf(std::string_view text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), isDigit);
    return digits;
}

std::string_view lastCharacters(std::string_view text, std::size_t count) {
    return text.substr(text.size() - std::min(count, text.size()));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerCase(x) == lowerCase(y); });
}

std::string_view trimLeft(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view trim(std::string_view text) {
    text = trimLeft(text);
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view boundedText(const char* buffer, std::size_t size) {
    return {buffer, strnlen(buffer, size)};
}

int leadingInt(std::string_view text) {
    text = trimLeft(text);
    const bool negative = startsWith(text, "-");
    if (negative || startsWith(text, "+")) text.remove_prefix(1);

    std::int64_t value = 0;
    for (const char c : text) {
        if (!isDigit(c) || value > INT_MAX) break;
        value = value * 10 + (c - '0');
    }
    return static_cast<int>(std::clamp<std::int64_t>(negative ? -value : value, INT_MIN, INT_MAX));
}

std::string toLatin1(std::string_view text) {
    std::string latin1;
    latin1.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (leadsLatin1Pair(c) && i + 1 < text.size() && isContinuation(text[i + 1])) {
            c = static_cast<char>((c == '\xC2' ? 0x80 : 0xC0) | (text[++i] & 0x3F));
        }
        latin1 += c;
    }
    return latin1;
}
