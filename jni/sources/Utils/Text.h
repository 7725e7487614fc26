#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small text helpers. None of them looks at the process's locale.

constexpr bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

constexpr bool isOneLine(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// True for an empty text too.
bool allDigits(std::string_view text);

// The digits of `text`, without whatever stands between them.
std::string digitsOf(std::string_view text);

// The last `count` characters, or all of a shorter text.
std::string_view lastCharacters(std::string_view text, std::size_t count);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

std::string_view trimLeft(std::string_view text);
std::string_view trim(std::string_view text);

// The text in a buffer of `size` bytes that has no terminator when it is full.
std::string_view boundedText(const char* buffer, std::size_t size);

// The number at the start of `text`, as atoi reads it; one beyond an int gives the nearest int.
int leadingInt(std::string_view text);

// Folds the two-byte UTF-8 sequences led by C2 and C3 to Latin-1; every other byte stays, a C2 or C3
// that leads no such sequence included. So text that is Latin-1 already comes out as it went in, unless
// an Â or Ã in it stands before a byte from 80 to BF.
std::string toLatin1(std::string_view text);

// The one way to write a Latin-1 literal in these UTF-8 sources: "Cartão de Crédito"_latin1.
inline std::string operator""_latin1(const char* utf8, std::size_t size) {
    return toLatin1({utf8, size});
}
