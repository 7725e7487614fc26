#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The pieces from which all three receipts are laid out. Texts are Latin-1, one byte to a column.
// The printer wraps at the line width, so a line that is filled to it needs no line feed.
namespace receipt {

// ---- Texts

template <typename... Pieces>
void append(std::string& text, const Pieces&... pieces) {
    (text.append(pieces), ...);
}

template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    text.reserve((std::string_view(pieces).size() + ...));
    append(text, pieces...);
    return text;
}

// The columns that the texts take together. Signed, so that the room left on a line may be negative.
template <typename... Pieces>
int columns(const Pieces&... pieces) {
    return static_cast<int>((std::string_view(pieces).size() + ...));
}

// None for a count below one.
std::string blanks(int count);

// As substr, but empty where the text ends before `position`.
std::string_view slice(std::string_view text, std::size_t position,
                       std::size_t count = std::string_view::npos);

// `separator` between groups of `size` characters; the last group may be shorter.
std::string inGroups(std::string_view text, std::size_t size, char separator);

// Each '|' of a document's remarks is a line break.
std::string withLineBreaks(std::string_view remarks);

// ---- The current printer model and the settings

int lineWidth();
const char* separatorLine();
const char* condensedOn();
const char* condensedOff();

// The line spacing that ESPACAMENTO_XML chooses, in dots.
std::string configuredSpacing();
std::string spacingTag(std::string_view dots);

// Empty unless GUILHOTINA_CUPOM is on.
const char* cutTag();

// Fills a line with the value at its right edge; at least one blank stands before the value.
std::string spread(std::string_view label, std::string_view value);

// The blanks that take text of `columns` columns on to the right edge of the printed line on which it
// ends, so that what follows starts a line of its own.
int blanksToLineEnd(int columns);

// ---- Amounts

// Whether an optional amount deserves a line of its own.
bool hasValue(std::string_view amount);

// Drops leading zeros and cuts, without rounding, after two decimals (one more for each zero dropped).
// Empty for a text of zeros alone and for one that starts with its point.
std::string_view shortAmount(std::string_view amount);

// The longest decimal number at the start of `text`; 0 when there is none.
double leadingDouble(std::string_view text);

// "12.50", whatever the locale.
std::string twoDecimals(double amount);

// ---- Codes and keys

constexpr std::size_t kCpfDigits = 11;
constexpr std::size_t kCnpjDigits = 14;

constexpr int kCashPayment = 1;

// The name of a means of payment; empty for a code that has none.
std::string paymentName(int code);

// An Id attribute is three letters, then the access key.
constexpr std::size_t kKeyPrefixLength = 3;
constexpr std::size_t kKeyLength = 44;

// The access key of an Id attribute, with a blank after each full group of four.
std::string keyGroups(std::string_view id);

}  // namespace receipt
