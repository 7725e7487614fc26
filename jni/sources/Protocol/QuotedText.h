#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// How text from a document goes through markup without ever becoming a tag or a command.
namespace markup {

// Whether an engine's input holds quoted text.
enum class Quoting { Off, On };

// Stands for '<' in quoted text. Without quoting it is a control byte like any other.
constexpr char kQuotedBracket = 0x1A;

constexpr bool isControl(char c) {
    return static_cast<unsigned char>(c) < ' ';
}

// `text` with each '<' as kQuotedBracket and each control byte as a blank. The length stays the same,
// so columns can be counted before or after.
inline std::string quote(std::string_view text) {
    std::string quoted(text);
    std::replace_if(quoted.begin(), quoted.end(), isControl, ' ');
    std::replace(quoted.begin(), quoted.end(), '<', kQuotedBracket);
    return quoted;
}

// What a character of the input prints as.
constexpr char unquote(char c, Quoting quoting) {
    return quoting == Quoting::On && c == kQuotedBracket ? '<' : c;
}

inline std::string unquote(std::string_view text, Quoting quoting) {
    std::string plain(text);
    for (char& c : plain) c = unquote(c, quoting);
    return plain;
}

}  // namespace markup
