#pragma once

#include <cstdint>
#include <string>

// The two records that carry a cheque to the renderer, and the checks that come before printing.
// Every check logs why it refuses.

// What a cheque says. The texts are Latin-1.
struct CHEQUE {
    std::string valor;  // in figures, as the caller wrote it: "1.234,56"
    std::string moedaSingular;
    std::string moedaPlural;
    std::string favorecido;
    std::string cidade;
    std::int32_t dia = 0;
    std::int32_t mes = 0;
    std::int32_t ano = 0;
    std::string rodape;
};

// Where it says it, in tenths of a millimetre: X from the cheque's left edge, Y up from its bottom edge.
struct LEIAUTE {
    std::int16_t valorX = 0, valorY = 0;
    std::int16_t extensoX = 0, extensoY = 0;
    std::int16_t extenso2X = 0, extenso2Y = 0;  // read, but nothing is drawn there
    std::int16_t favorecidoX = 0, favorecidoY = 0;
    std::int16_t cidadeX = 0;  // where the city and the day end
    std::int16_t dataY = 0;
    std::int16_t anoX = 0;
    std::int16_t rodapeX = 0, rodapeY = 0;
    std::int16_t comprimento = 0;  // the cheque's length
    char digitosAno = 0;           // '1' to '4': how many digits of the year are printed
};

// Whether `text` has at most `max` bytes.
bool Verifica_Tamanho(const std::string& text, int max);

// Whether `text` has nothing but decimal digits.
bool Is_Number(const std::string& text);

// A layout is exactly 45 digits.
bool Verifica_Leiaute(const std::string& leiaute);

// An amount is at most 14 digits among ',' and '.', and at most 19 characters in all.
bool Validar_Valor(const std::string& valor);

// A date is DDMM and a year of 2, 4 or 5 digits, with any '/' in it and at most 10 characters in all. One
// that passes is stored in `cheque`. The month must exist; the day is not looked at.
bool Validar_Data(const std::string& data, CHEQUE* cheque);

// RET_SUCESSO, or RET_ERRO_GENERICO at the first field that fails. The payee may have 45 bytes, the city
// 27 and the footer 70.
int Check_AllParameters(const std::string& leiaute, const std::string& valor, const std::string& favorecido,
                        const std::string& cidade, const std::string& rodape);

// Asks the printer, up to 40 times, until it reports a document in the slip station.
bool Verifica_Papel();

// Reads a layout that Verifica_Leiaute accepted: the record's 14 numbers in their order, as three digits
// of millimetres each, then two digits without a meaning, then digitosAno.
void ProgramarLeiauteCheque(const std::string& leiaute, LEIAUTE* record);
