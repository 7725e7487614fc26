/*
 * Checks how amounts are spelled out in Portuguese: first the groups below 1000 that aux handles,
 * then whole amounts with scales, currency and fraction. Expected words pass through toLatin1, so
 * accented letters are compared in that encoding. Zero, negative and oversized input must give
 * blank text.
 */
#include "Cheque/Extenso.h"

#include <gtest/gtest.h>

#include "Utils/Text.h"

namespace {

struct Case {
    const char* amount;
    const char* words;
    int places = 2;
};

void expectWords(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(Extenso().extenso(c.amount, c.places, "REAL", "REAIS"), toLatin1(c.words)) << c.amount;
    }
}

TEST(Extenso, SpellsEveryWordOfAGroup) {
    const std::pair<int, const char*> cases[] = {
        {100, "CEM"},
        {101, "CENTO E UM"},
        {110, "CENTO E DEZ"},
        {200, "DUZENTOS"},
        {222, "DUZENTOS E VINTE E DOIS"},
        {333, "TREZENTOS E TRINTA E TRÊS"},
        {444, "QUATROCENTOS E QUARENTA E QUATRO"},
        {555, "QUINHENTOS E CINQUENTA E CINCO"},
        {666, "SEISCENTOS E SESSENTA E SEIS"},
        {777, "SETECENTOS E SETENTA E SETE"},
        {888, "OITOCENTOS E OITENTA E OITO"},
        {999, "NOVECENTOS E NOVENTA E NOVE"},
        {0, ""},
        {1000, ""},
        {-5, ""},
    };
    for (const auto& [n, words] : cases) EXPECT_EQ(aux(n), toLatin1(words)) << n;

    std::string teens;
    for (int n = 11; n <= 20; ++n) teens += aux(n) + ' ';
    EXPECT_EQ(teens, "ONZE DOZE TREZE QUATORZE QUINZE DEZESSEIS DEZESSETE DEZOITO DEZENOVE VINTE ");
}

// Dots are dropped wherever they stand and only a comma starts the fraction, so 12.50 reads as
// 1250. Both 0,00 and an empty amount give a single space.
TEST(Extenso, NamesTheScalesAndTheCurrency) {
    expectWords({
        {"1.234,56", "UM MIL E DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"},
        {"1,00", "UM REAL"},
        {"101", "CENTO E UM REAIS"},
        {"1000,00", "MIL REAIS"},
        {"1001,00", "UM MIL E UM REAL"},
        {"1000000,00", "UM MILHÃO DE REAIS"},
        {"2000000,00", "DOIS MILHÕES REAIS"},
        {"1000000000", "UM BILHÃO DE REAIS"},
        {"12.50", "UM MIL E DUZENTOS E CINQUENTA REAIS"},
        {"0,00", " "},
        {"", " "},
    });
}

// With two places, 0,5 is padded to 50. A longer fraction is not rounded: 1,2345 keeps its last
// three digits, 345. A second comma is skipped, so ,1,2 reads as 12 hundredths.
TEST(Extenso, PadsTheFractionAndSpellsItsLowestDigits) {
    expectWords({
        {"0,01", "UM CENTAVO"},
        {"0,5", "CINQUENTA CENTAVOS"},
        {",1,2", "DOZE CENTAVOS"},
        {"1,2345", "UM REAL E TREZENTOS E QUARENTA E CINCO CENTAVOS"},
        {"0,999999999999999999999007", "SETE CENTAVOS"},
        {"0,123", "CENTO E VINTE E TRÊS MILÉSIMOS", 3},
        {"0,123456", "CENTO E VINTE E TRÊS MICROS E QUATROCENTOS E CINQUENTA E SEIS MILÉSIMOS", 6},
        {"0,002", "DOIS NANOS", 9},
    });
}

// The last amount is 2^64 + 1. A count that wrapped around would spell one real, so the whole text
// must be empty, cents included.
TEST(Extenso, CountsIn64BitsAndSpellsNothingBeyond) {
    expectWords({
        {"10.005.000.000.002", "DEZ TRILHÕES E CINCO BILHÕES E DOIS REAIS"},
        {"18.001.000.000.000.000.000", "DEZOITO QUINTILHÕES E UM QUATRILHÃO REAIS"},
        {"18.446.744.073.709.551.617,50", ""},
    });
}

}  // namespace
