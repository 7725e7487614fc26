/*
 * Builds the small pieces of a receipt line: padding, slices and groups of text, printer tags, and
 * amounts made ready to print. Width, separator and condensed tags are asked of the Type_Printer
 * instance on each call, and spacing and cutting of the settings, so no layout state is kept here.
 * spread and blanksToLineEnd both measure against lineWidth.
 */
#include "Xml/Cupom_XML/Layout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "Printers/Type_Printer.h"
#include "RQ/MasterController.h"
#include "Utils/Text.h"
#include "Utils/Utils.h"

namespace receipt {

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

std::string_view slice(std::string_view text, std::size_t position, std::size_t count) {
    // substr throws for a position past the end; the cap turns that case into an empty view, also
    // for npos.
    return text.substr(std::min(position, text.size()), count);
}

std::string inGroups(std::string_view text, std::size_t size, char separator) {
    std::string grouped;
    // The size must be at least 1, or start would never advance.
    for (std::size_t start = 0; start < text.size(); start += size) {
        if (start > 0) grouped += separator;
        grouped += text.substr(start, size);
    }
    return grouped;
}

std::string withLineBreaks(std::string_view remarks) {
    std::string text;
    for (const char c : remarks) {
        if (c == '|') {
            text += "<l></l>";
        } else {
            text += c;
        }
    }
    return text;
}

int lineWidth() {
    return Type_Printer::GetInstance()->Get_Printer_Total_Linhas();
}

const char* separatorLine() {
    return Type_Printer::GetInstance()->Get_Printer_Type_Line();
}

const char* condensedOn() {
    return Type_Printer::GetInstance()->getTagAbreCondensado();
}

const char* condensedOff() {
    return Type_Printer::GetInstance()->getTagFechaCondensado();
}

std::string configuredSpacing() {
    constexpr const char* kDots[] = {"10", "20", "30", "40", "45", "50"};
    const int choice = leadingInt(settings().espacamentoXml.text());
    // Choices count from 1, so 5 gives "45"; anything outside the table falls back to "40".
    return choice >= 1 && choice <= static_cast<int>(std::size(kDots)) ? kDots[choice - 1] : "40";
}

std::string spacingTag(std::string_view dots) {
    return concat("<cespl>", dots, "</cespl>");
}

const char* cutTag() {
    return isFlagOn(settings().guilhotinaCupom.first()) ? "<gui></gui>" : "";
}

std::string spread(std::string_view label, std::string_view value) {
    return concat(label, blanks(std::max(lineWidth() - columns(label, value), 1)), value);
}

int blanksToLineEnd(int columns) {
    const int width = lineWidth();
    // Rounds up to whole lines: at width 48, 50 columns take two lines and leave 46 blanks, while
    // 48 columns leave none. No text at all still counts as one line, and the width must be above
    // zero.
    const int lines = std::max((columns + width - 1) / width, 1);
    return lines * width - columns;
}

bool hasValue(std::string_view amount) {
    return amount.size() >= 2 && !startsWith(amount, "0.00");
}

std::string_view shortAmount(std::string_view amount) {
    constexpr std::size_t kPointAndCents = 3;
    const std::size_t point = std::min(amount.find('.'), amount.size());
    const std::size_t firstNonZero = amount.find_first_not_of('0');
    if (point == 0 || firstNonZero == std::string_view::npos) return {};
    // The start never passes the digit before the point, so 0.50 keeps its zero. For 0012.3456 the
    // start is 2 and the count 7, which gives 12.3456.
    return amount.substr(std::min(firstNonZero, point - 1), point + kPointAndCents);
}

double leadingDouble(std::string_view text) {
    // Convert_StringtoDouble takes an 'e' without digits for a broken number; here it ends the number.
    const std::size_t e = text.find_first_of("eE");
    // In "12e" no digit follows, so the text is cut to "12"; "3e+5" goes on whole. Without an 'e'
    // the slice is empty and the text stays uncut.
    std::string_view exponent = slice(slice(text, e), 1);
    if (startsWith(exponent, "+") || startsWith(exponent, "-")) exponent.remove_prefix(1);
    const bool hasExponent = !exponent.empty() && isDigit(exponent.front());
    return Utils::Convert_StringtoDouble(std::string(hasExponent ? text : text.substr(0, e)));
}

std::string twoDecimals(double amount) {
    char buffer[DBL_MAX_10_EXP + 16];
    std::snprintf(buffer, sizeof buffer, "%.2f", amount);
    const std::string_view text = buffer;
    // Infinity and NaN have no decimals to take apart.
    if (!std::isfinite(amount)) return std::string(text);
    // Joins the digits before the locale's decimal mark and the last two characters with a point,
    // so "12,50" becomes "12.50".
    return concat(text.substr(0, text.find_first_not_of("-0123456789")), ".", text.substr(text.size() - 2));
}

std::string paymentName(int code) {
    constexpr struct {
        int code;
        const char* name;
    } kPayments[] = {
        {kCashPayment, "Dinheiro"}, {2, "Cheque"},
        {3, "Cartão de Crédito"},   {4, "Cartão de Débito"},
        {5, "Crédito Loja"},        {10, "Vale Alimentação"},
        {11, "Vale Refeição"},      {12, "Vale Presente"},
        {13, "Vale Combustível"},   {99, "Outros"},
    };
    for (const auto& payment : kPayments) {
        // The names are multibyte in the source; in Latin-1 each letter takes one byte, as the
        // column counts expect.
        if (payment.code == code) return toLatin1(payment.name);
    }
    return {};
}

std::string keyGroups(std::string_view id) {
    constexpr std::size_t kGroupSize = 4;
    const std::string_view key = slice(id, kKeyPrefixLength);
    const bool endsOnFullGroup = !key.empty() && key.size() % kGroupSize == 0;
    // inGroups separates only between groups, so the blank after a full last group is added here:
    // 44 digits become eleven groups and 55 characters.
    return inGroups(key, kGroupSize, ' ') + (endsOnFullGroup ? " " : "");
}

}  // namespace receipt
