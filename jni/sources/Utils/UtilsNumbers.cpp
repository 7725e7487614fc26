// The operations of Utils that read and round amounts.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Utils/Text.h"
#include "Utils/Utils.h"

namespace {

// Lifts an amount such as 2.675, which a double holds as 2.67499..., over its last decimal.
constexpr double kNudge = 0.0000001;
constexpr double kCent = 0.01;

// Each of these takes what it names off the front of `text`; the result is empty when it is not there.
std::string_view takeDigits(std::string_view& text) {
    const auto count = std::find_if_not(text.begin(), text.end(), isDigit) - text.begin();
    const std::string_view digits = text.substr(0, static_cast<std::size_t>(count));
    text.remove_prefix(digits.size());
    return digits;
}

std::string_view takeOneOf(std::string_view& text, std::string_view choices) {
    const std::string_view taken = text.substr(0, contains(choices, text.substr(0, 1)) ? 1 : 0);
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

double Utils::Convert_StringtoDouble(const std::string& text) {
    std::string_view rest = trimLeft(text);
    std::string number(takeOneOf(rest, "+-"));
    const std::string_view whole = takeDigits(rest);
    const std::string_view fraction = takeOneOf(rest, ".").empty() ? std::string_view() : takeDigits(rest);
    if (whole.empty() && fraction.empty()) return 0.0;

    std::int64_t exponent = 0;
    if (!takeOneOf(rest, "eE").empty()) {
        exponent = leadingInt(rest);
        takeOneOf(rest, "+-");
        if (takeDigits(rest).empty()) return 0.0;
    }

    // strtod wants the locale's decimal point, so it gets a number that has none: 12.5 as 125e-1.
    exponent -= static_cast<std::int64_t>(fraction.size());
    number.append(whole).append(fraction).append("e").append(std::to_string(exponent));
    return std::clamp(std::strtod(number.c_str(), nullptr), -DBL_MAX, DBL_MAX);
}

double Utils::truncar2Casa(double x) {
    const double cents = (x + kNudge) * 100;
    // A double this large has no cents to cut.
    if (!(std::fabs(cents) < static_cast<double>(INT64_MAX))) return x;
    return static_cast<double>(static_cast<std::int64_t>(cents)) / 100.0;
}

int Utils::valorCasaDecimal(double x, int n) {
    double scale = 1;
    for (int i = 0; i < n && std::isfinite(scale); ++i) scale *= 10;
    const double shifted = (x + kNudge) * scale;
    if (!(std::fabs(shifted) < static_cast<double>(INT64_MAX))) return 0;
    return static_cast<int>(static_cast<std::int64_t>(shifted) % 10);
}

double Utils::arredondarAbnt(double x) {
    const double cut = truncar2Casa(x);
    const int third = valorCasaDecimal(x, 3);
    if (third < 5) return cut;

    const bool exactHalf = third == 5 && valorCasaDecimal(x, 4) == 0;
    return exactHalf && valorCasaDecimal(x, 2) % 2 == 0 ? cut : cut + kCent;
}
