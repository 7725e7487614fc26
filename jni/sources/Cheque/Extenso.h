#pragma once

#include <cstdint>
#include <string>

// Amounts in Portuguese words, in Latin-1 capitals.
class Extenso {
public:
    // "1.234,56" is "UM MIL E DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS". Only the
    // digits and the first ',' count. `casas` is the number of decimal places: 2 makes them centavos.
    // Zero is one blank, and an integer part beyond 64 bits is the empty text.
    std::string extenso(const std::string& valor, int casas, const std::string& singular,
                        const std::string& plural) const;
};

// What follows a group of three digits. Row N of a scale table names the group N above the lowest.
struct ScaleWord {
    std::string singular;
    std::string plural;
};

extern const ScaleWord medida_inteiros[7];
extern const ScaleWord medida_decimais[3];
extern const ScaleWord medida_centavos[1];

// The words of one group, 1 to 999; empty for any other number.
std::string aux(int n);

// The words of the lowest `maxGrupos` groups of `n`, each followed by its row of `medidas`.
std::string processa(std::uint64_t n, const ScaleWord* medidas, int maxGrupos);
