/*
 * Prints the cheque bitmap on the slip station by way of PrinterController. The small command
 * functions build ESC/POS strings and send them a byte at a time, while pass data and the closing
 * commands go out as blocks. A print selects the slip, backs up by the lead-in, sends passes from
 * the highest columns down with a feed between them, ejects, and then resets the printer. Each
 * step runs only if the one before was sent.
 */
#include "Cheque/SlipStation.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Cheque/ChequeBitmap.h"
#include "RQ/PrinterController.h"
#include "TQ880.h"
#include "Utils/EscPos.h"

namespace {

constexpr int kLongestFeed = 255;
constexpr int kLeadIn = 24;     // motion units back, before the first pass of the head
constexpr int kPassPitch = 17;  // motion units between two passes
constexpr int kColumnsPerPass = 8;
constexpr short kEightDotSingleDensity = 0;
constexpr int kNoColumn = -1;

// Answers 0 for an empty command, so a caller that tests for 1 takes "nothing to send" as a
// failure.
int putEach(std::string_view command) {
    int result = 0;
    for (const char c : command) {
        result = put(c);
        if (result != 1) break;
    }
    return result;
}

// Splits a long feed into commands of at most 255 units: 600 becomes 255, 255 and 90. Zero or a
// negative count gives no command.
std::string inSteps(std::string (*feed)(int), int units) {
    std::string commands;
    for (; units > 0; units -= kLongestFeed) commands += feed(std::min(units, kLongestFeed));
    return commands;
}

std::string closingCommands() {
    return escpos::standardMode() + escpos::initialize();
}

int firstColumnWithDots() {
    for (int column = 0; column < kChequeColumns; ++column) {
        for (int row = 0; row < kChequeRows; ++row) {
            if (hasDot(column, row)) return column;
        }
    }
    return kNoColumn;
}

// The cheque lies along the paper feed, so one pass of the head prints eight of its columns: a byte per
// row, with the highest column in bit 7, up to the last row that has a dot.
std::string passFrom(int lowestColumn) {
    std::string pass(kChequeRows, '\0');
    for (int row = 0; row < kChequeRows; ++row) {
        for (int bit = 0; bit < kColumnsPerPass; ++bit) {
            if (hasDot(lowestColumn + bit, row)) pass[row] = static_cast<char>(pass[row] | 1 << bit);
        }
    }
    // For a pass without dots, npos + 1 is 0 and the whole string is erased.
    return pass.erase(pass.find_last_not_of('\0') + 1);
}

// The head announces exactly as many columns as bytes follow, so the size must be taken after
// trimming. An empty pass sends nothing and counts as sent.
bool sendPass(const std::string& pass) {
    return pass.empty() ||
           (SelectingTheBitImageMode(static_cast<short>(pass.size()), kEightDotSingleDensity) == 1 &&
            PrinterController::getInstance()->sendAll(pass));
}

bool sendPasses() {
    const int firstColumn = firstColumnWithDots();
    for (int column = kChequeColumns - kColumnsPerPass; column >= 0; column -= kColumnsPerPass) {
        if (!sendPass(passFrom(column))) return false;
        // Ends after the pass that holds the leftmost dot, with no feed behind it. On a blank
        // bitmap the limit is -1, which no column reaches, so the loop runs through its whole
        // range. Blank passes before the end still feed, which keeps the later ones in place.
        if (column <= firstColumn) break;
        if (putEach(escpos::feedDots(kPassPitch)) != 1) return false;
    }
    return true;
}

}  // namespace

int read_(char* buf, int n) {
    return PrinterController::getInstance()->receive(buf, n);
}

int write_(const void* buf, int n) {
    return PrinterController::getInstance()->send(static_cast<const char*>(buf), n);
}

int put(char c) {
    return write_(&c, 1);
}

int finish() {
    const std::string commands = closingCommands();
    return write_(commands.data(), static_cast<int>(commands.size()));
}

int putw(short w) {
    return putEach(escpos::word(static_cast<unsigned short>(w)));
}

int SelectingPrintingPaper(int n) {
    std::string commands = escpos::printOn(n) + escpos::settingsFor(n);
    // Comes last, once the slip has been selected and its settings are sent.
    if (n == escpos::kSlipPaper) commands += escpos::prepareSlip();
    return putEach(commands);
}

int SetUnidirectionalPrintMode() {
    return putEach(escpos::unidirectional());
}

int EjectingSlipPaper() {
    return put(escpos::FF);
}

int SelectingTheBitImageMode(short n, short m) {
    return putEach(escpos::bitImageHead(static_cast<unsigned short>(n), m));
}

int PaperFeed(unsigned short n) {
    // The cast makes a count above 32767 negative, 40000 becoming -25536, for which no command is
    // built.
    putEach(inSteps(escpos::feedDots, static_cast<short>(n)));
    return 0;
}

int ReversePaperFeed(short n) {
    putEach(inSteps(escpos::feedDotsBack, n));
    return 0;
}

int ImprimirImagem() {
    // The feeds go out directly: PaperFeed and ReversePaperFeed do not tell whether they were sent.
    const bool printed = SelectingPrintingPaper(escpos::kSlipPaper) == 1 &&
                         SetUnidirectionalPrintMode() == 1 && putEach(escpos::feedDotsBack(kLeadIn)) == 1 &&
                         sendPasses() && EjectingSlipPaper() == 1;
    if (!printed) return RET_ERRO_COMUNICACAO;

    const int sent = finish();
    // `finish` sends one block and answers its result, so success here is the block's length and
    // not 1.
    return sent == static_cast<int>(closingCommands().size()) ? sent : RET_ERRO_COMUNICACAO;
}
