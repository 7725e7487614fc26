/*
 * Draws the fields of a cheque into a fresh bitmap and sends it to the printer. A Canvas lends its
 * bitmap to the drawing functions through Imagem for the length of one call. The left margin is
 * derived from the length of the cheque and must be set before the first field is drawn, because
 * print adds it to each X position.
 */
#include "Cheque/ChequeRenderer.h"

#include <algorithm>

#include "Cheque/ChequeBitmap.h"
#include "Cheque/Extenso.h"
#include "Cheque/SlipStation.h"
#include "Utils/Text.h"

namespace {

// In tenths of a millimetre.
constexpr int kShortestCheque = 1400;
constexpr int kUsualCheque = 1750;
constexpr int kLongestCheque = 1950;
constexpr int kGapBeforeMonth = 70;

constexpr int kDecimalPlaces = 2;
constexpr std::size_t kLongestCity = 30;
constexpr int kUsualYearDigits = 2;

// Keeps Imagem pointing at a blank bitmap while it lives.
class Canvas {
public:
    Canvas() { Imagem = &bitmap_; }
    // A copy would clear Imagem on its destruction while the first canvas was still in use.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() { Imagem = nullptr; }

private:
    ChequeBitmap bitmap_{};
};

// The cheque enters the printer right edge first, so its length decides where its left edge lies.
int marginFor(int length) {
    // A length of 0 stands for the usual 175 mm, which gives 130048 - 126000 = 4048 steps. At 195
    // mm the difference is negative and the margin becomes 0.
    length = length == 0 ? kUsualCheque : std::clamp(length, kShortestCheque, kLongestCheque);
    return std::max(0, kChequeColumns * kStepsPerColumn - length * kStepsPerTenthMm);
}

std::string monthName(int month) {
    // The empty first name lets the month serve as the index.
    const std::string names[] = {"",        "JANEIRO",  "FEVEREIRO", "MARÇO"_latin1, "ABRIL",
                                 "MAIO",    "JUNHO",    "JULHO",     "AGOSTO",       "SETEMBRO",
                                 "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return month >= 0 && month <= 12 ? names[month] : "";
}

std::string atLeastTwoDigits(int number) {
    return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

std::string yearText(int year, char digitosAno) {
    // Anything but '1' to '4' gives two digits. The year 2005 becomes "05" with '2' and "2005"
    // with '4'.
    const int digits = digitosAno >= '1' && digitosAno <= '4' ? digitosAno - '0' : kUsualYearDigits;
    return std::string(lastCharacters(atLeastTwoDigits(year), digits));
}

void drawField(int x, int y, const std::string& text, short flags = 0) {
    // Passing the text through "%s" keeps a percent sign in a name from being read as a format.
    print(x, y, flags, 1, 0, "%s", text.c_str());
}

void drawFieldEndingAt(int x, int y, const std::string& text) {
    const int width = textWidth(static_cast<int>(text.size())) * kStepsPerColumn;
    // The shift goes through the margin because print raises a small X to 17 mm, which would undo
    // a subtraction from `x`. Thirteen characters move the start by 77 * 254 = 19558 steps. The
    // margin has to be restored for the fields that follow.
    LeftMargin -= width;
    drawField(x, y, text);
    LeftMargin += width;
}

}  // namespace

bool ImprimirCheque(const CHEQUE& cheque, LEIAUTE leiaute, bool) {
    Canvas canvas;
    LeftMargin = marginFor(leiaute.comprimento);

    drawField(leiaute.valorX, leiaute.valorY, cheque.valor, kShiftToFit);
    drawField(leiaute.extensoX, leiaute.extensoY,
              Extenso().extenso(cheque.valor, kDecimalPlaces, cheque.moedaSingular, cheque.moedaPlural));
    drawField(leiaute.favorecidoX, leiaute.favorecidoY, cheque.favorecido);
    drawFieldEndingAt(leiaute.cidadeX, leiaute.dataY,
                      cheque.cidade.substr(0, kLongestCity) + ", " + atLeastTwoDigits(cheque.dia));
    // The month starts 7 mm to the right of the point where the day ends.
    drawField(leiaute.cidadeX + kGapBeforeMonth, leiaute.dataY, monthName(cheque.mes));
    drawField(leiaute.anoX, leiaute.dataY, yearText(cheque.ano, leiaute.digitosAno), kShiftToFit);
    drawField(leiaute.rodapeX, leiaute.rodapeY, cheque.rodape);
    // Printing must finish before `canvas` goes out of scope and Imagem becomes null.
    return ImprimirImagem() != 0;
}
