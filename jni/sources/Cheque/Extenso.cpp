/*
 * Turns a decimal amount, given as text, into words. The text is cut at its first comma; each side
 * is reduced to digits, made a number and split into groups of three, from the lowest up. Each
 * group is worded on its own and paired with a row of a scale table, and the two sides are joined
 * last. Empty strings stand for "nothing to say" throughout, so the joining step decides where a
 * separator goes.
 */
#include "Cheque/Extenso.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "Utils/Text.h"

// Seven rows cover 64 bits, whose largest value is about 18 quintillion. Row 0 is empty because
// the lowest group has no scale word.
const ScaleWord medida_inteiros[] = {
    {"", ""},
    {"MIL", "MIL"},
    {"MILHÃO"_latin1, "MILHÕES"_latin1},
    {"BILHÃO"_latin1, "BILHÕES"_latin1},
    {"TRILHÃO"_latin1, "TRILHÕES"_latin1},
    {"QUATRILHÃO"_latin1, "QUATRILHÕES"_latin1},
    {"QUINTILHÃO"_latin1, "QUINTILHÕES"_latin1},
};
const ScaleWord medida_decimais[] = {
    {"MILÉSIMO"_latin1, "MILÉSIMOS"_latin1},
    {"MICRO", "MICROS"},
    {"NANO", "NANOS"},
};
const ScaleWord medida_centavos[] = {{"CENTAVO", "CENTAVOS"}};

namespace {

// Indexed by the value itself, 0 to 19. The empty entry for 0 makes 20 come out as "VINTE", with
// no " E " after it.
const std::string unidades[] = {"",       "UM",        "DOIS",      "TRÊS"_latin1, "QUATRO",
                                "CINCO",  "SEIS",      "SETE",      "OITO",        "NOVE",
                                "DEZ",    "ONZE",      "DOZE",      "TREZE",       "QUATORZE",
                                "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO",     "DEZENOVE"};
constexpr const char* dezenas[] = {"",         "DEZ",     "VINTE",   "TRINTA",  "QUARENTA", "CINQUENTA",
                                   "SESSENTA", "SETENTA", "OITENTA", "NOVENTA", "CEM"};
constexpr const char* centenas[] = {"",           "CENTO",      "DUZENTOS",   "TREZENTOS",  "QUATROCENTOS",
                                    "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};

constexpr int kCentavoPlaces = 2;
// No scale table of fractions has more than three groups.
constexpr std::size_t kFractionDigitsSpelled = 9;

// Both texts with `separator` between them, or the one that is not empty.
std::string joined(const std::string& left, const char* separator, const std::string& right) {
    return left.empty() || right.empty() ? left + right : left + separator + right;
}

// Nothing when the number does not fit.
std::optional<std::uint64_t> numberOf(std::string_view digits) {
    std::uint64_t number = 0;
    for (const char c : digits) {
        const unsigned digit = c - '0';
        // Tested before multiplying, since an unsigned overflow would wrap silently. No digits at
        // all gives 0.
        if (number > (UINT64_MAX - digit) / 10) return std::nullopt;
        number = number * 10 + digit;
    }
    return number;
}

// Takes the row count from the array's type, so the group limit matches the table.
template <std::size_t Rows>
std::string spelled(std::uint64_t n, const ScaleWord (&scale)[Rows]) {
    return processa(n, scale, Rows);
}

std::string integerWords(std::uint64_t n, const std::string& singular, const std::string& plural) {
    if (n == 0) return {};
    // The general path would say "UM MIL" for exactly 1000.
    std::string words = n == 1000 ? medida_inteiros[1].singular : spelled(n, medida_inteiros);
    if (n == 1'000'000 || n == 1'000'000'000) words += " DE";
    return words + ' ' + (n % 1000 == 1 ? singular : plural);
}

std::string fractionWords(std::string digits, int places) {
    const auto missing = places - static_cast<std::int64_t>(digits.size());
    // Zeros on the right keep the place value: "5" with 2 places becomes "50", CINQUENTA CENTAVOS.
    // The clamp adds none when there are digits enough, and bounds the padding for a huge
    // `places`.
    digits.append(static_cast<std::size_t>(std::clamp<std::int64_t>(missing, 0, kFractionDigitsSpelled)),
                  '0');
    // Nine digits are at most 999999999, which fits an int.
    const int n = leadingInt(lastCharacters(digits, kFractionDigitsSpelled));
    return places == kCentavoPlaces ? spelled(n, medida_centavos) : spelled(n, medida_decimais);
}

}  // namespace

std::string aux(int n) {
    if (n < 0 || n > 999) return {};
    // Only the exact hundred is "CEM"; 101 to 199 start with "CENTO" from the table.
    if (n == 100) return "CEM";

    const int rest = n % 100;
    const std::string restWords =
        rest < 20 ? unidades[rest] : joined(dezenas[rest / 10], " E ", unidades[n % 10]);
    return joined(centenas[n / 100], " E ", restWords);
}

std::string processa(std::uint64_t n, const ScaleWord* medidas, int maxGrupos) {
    std::string words;
    for (int row = 0; n != 0 && row < maxGrupos; ++row, n /= 1000) {
        const int group = static_cast<int>(n % 1000);
        // A zero group adds no words but still uses up its row: 1000001 is "UM MILHÃO E UM".
        if (group == 0) continue;
        const std::string& scale = group == 1 ? medidas[row].singular : medidas[row].plural;
        // Groups come lowest first, so each new one goes in front. For 1234, "DUZENTOS E TRINTA E
        // QUATRO" is built first and "UM MIL" is then put before it.
        words = joined(joined(aux(group), " ", scale), " E ", words);
    }
    return words;
}

std::string Extenso::extenso(const std::string& valor, int casas, const std::string& singular,
                             const std::string& plural) const {
    // Without a comma, `find` answers npos, and the later `substr(comma)` would throw. The text's
    // size gives an empty fraction instead.
    const std::size_t comma = std::min(valor.find(','), valor.size());
    const std::optional<std::uint64_t> integer = numberOf(digitsOf(valor.substr(0, comma)));
    if (!integer) return {};

    const std::string words = joined(integerWords(*integer, singular, plural), " E ",
                                     fractionWords(digitsOf(valor.substr(comma)), casas));
    return words.empty() ? " " : words;
}
