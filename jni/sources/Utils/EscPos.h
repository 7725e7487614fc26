#pragma once

#include <string>

// The printers' commands, by name. Every argument goes out as its low byte or bytes.
namespace escpos {

constexpr char EOT = 0x04;
constexpr char ENQ = 0x05;
constexpr char HT = 0x09;
constexpr char LF = 0x0A;
constexpr char FF = 0x0C;
constexpr char DLE = 0x10;
constexpr char ESC = 0x1B;
constexpr char FS = 0x1C;
constexpr char GS = 0x1D;

template <typename... Values>
std::string bytes(Values... values) {
    return {static_cast<char>(values)...};
}

// A 16-bit argument: low byte, then high byte.
inline std::string word(int value) {
    return bytes(value % 256, value / 256);
}

// ---- Device control and queries

inline std::string initialize() {
    return bytes(ESC, '@');
}

inline std::string codePage(int page) {
    return bytes(ESC, 't', page);
}

// Pin 2, on for 300 ms and off for 510 ms.
inline std::string drawerPulse() {
    return bytes(ESC, 'p', 0, 150, 255);
}

inline std::string tabStops(const std::string& columns) {
    return bytes(ESC, 'D') + columns + '\0';
}

inline std::string standardMode() {
    return bytes(ESC, 'S');
}

// What requestId asks for.
constexpr int kModelId = 1;
constexpr int kTq440ModelName = 0x10;
constexpr int kModelName = 'C';
constexpr int kSerialNumber = 'D';

inline std::string requestId(int kind) {
    return bytes(GS, 'I', kind);
}

inline std::string requestStatus(int kind) {
    return bytes(DLE, EOT, kind);
}

// Recovers from an error and clears the printer's buffers.
inline std::string recoverAndClear() {
    return bytes(DLE, ENQ, 2);
}

// ---- Text and paper

inline std::string emphasis(bool on) {
    return bytes(ESC, 'E', on);
}

inline std::string underline(bool on) {
    return bytes(ESC, '-', on);
}

inline std::string condensed(bool on) {
    return bytes(ESC, 'M', on);
}

// The TQ-6150's own command for condensed print.
inline std::string condensedKmv(bool on) {
    return bytes(ESC, 0x16, on);
}

enum class PrintMode { Normal = 0x00, DoubleHeight = 0x10, DoubleWidth = 0x20 };

inline std::string printMode(PrintMode mode) {
    return bytes(ESC, '!', mode);
}

// The printers take each value as a number or as its digit; centring goes as the digit.
enum class Alignment { Left = 0, Centre = '1', Right = 2 };

inline std::string align(Alignment alignment) {
    return bytes(ESC, 'a', alignment);
}

inline std::string lineSpacing(int dots) {
    return bytes(ESC, '3', dots);
}

inline std::string feedLines(int lines) {
    return bytes(ESC, 'd', lines);
}

inline std::string feedDots(int dots) {
    return bytes(ESC, 'J', dots);
}

inline std::string leftMargin(int dots) {
    return bytes(GS, 'L') + word(dots);
}

inline std::string printWidth(int dots) {
    return bytes(GS, 'W') + word(dots);
}

// From here to the next FF, output is placed in print areas and printed as one page.
inline std::string pageMode() {
    return bytes(ESC, 'L');
}

inline std::string printArea(int x, int y, int width, int height) {
    return bytes(ESC, 'W') + word(x) + word(y) + word(width) + word(height);
}

// Feeds to the cutting position and cuts partially.
inline std::string cut() {
    return bytes(GS, 'V', 66, 0);
}

// ---- Barcodes and symbols

enum class Symbology { UpcA = 65, Ean13 = 67, Ean8, Code39, Itf, Codabar, Code93, Code128 };

inline std::string barcode(Symbology symbology, const std::string& data) {
    return bytes(GS, 'k', symbology, data.size()) + data;
}

inline std::string barcodeHeight(int dots) {
    return bytes(GS, 'h', dots);
}

inline std::string barcodeModuleWidth(int dots) {
    return bytes(GS, 'w', dots);
}

// No human-readable line with the barcodes that follow.
inline std::string hideBarcodeText() {
    return bytes(GS, 'H', 0);
}

enum class Symbol { Pdf417 = 48, QrCode = 49 };

// One function of a two-dimensional symbol.
inline std::string symbolFunction(Symbol symbol, char function, const std::string& arguments) {
    const std::string body = bytes(symbol, function) + arguments;
    return bytes(GS, '(', 'k') + word(static_cast<int>(body.size())) + body;
}

constexpr int kStoreSymbolArguments = 3;

// The data follow it. The length, in pL and pH, counts them and the kStoreSymbolArguments before them.
inline std::string storeSymbolHead(Symbol symbol, int pL, int pH) {
    return bytes(GS, '(', 'k', pL, pH, symbol, 'P', '0');
}

inline std::string printSymbol(Symbol symbol) {
    return symbolFunction(symbol, 'Q', "0");
}

// For the columns and the rows, 0 lets the printer choose.
inline std::string pdf417Columns(int columns) {
    return symbolFunction(Symbol::Pdf417, 'A', bytes(columns));
}

inline std::string pdf417Rows(int rows) {
    return symbolFunction(Symbol::Pdf417, 'B', bytes(rows));
}

inline std::string pdf417ModuleWidth(int dots) {
    return symbolFunction(Symbol::Pdf417, 'C', bytes(dots));
}

inline std::string pdf417RowHeight(int modules) {
    return symbolFunction(Symbol::Pdf417, 'D', bytes(modules));
}

inline std::string pdf417CorrectionRatio(int tenths) {
    return symbolFunction(Symbol::Pdf417, 'E', bytes('1', tenths));
}

inline std::string qrModel2() {
    return symbolFunction(Symbol::QrCode, 'A', bytes('2', 0));
}

inline std::string qrModuleSize(int dots) {
    return symbolFunction(Symbol::QrCode, 'C', bytes(dots));
}

inline std::string qrCorrectionLevelL() {
    return symbolFunction(Symbol::QrCode, 'E', "0");
}

// ---- Images. The packed dots follow each head.

// Monochrome, unscaled, in the first colour. The length counts the ten bytes behind it and the dots.
inline std::string storeGraphicsHead(int bytesPerRow, int height) {
    const int length = bytesPerRow * height + 10;
    return bytes(GS, '8', 'L', length, length >> 8, length >> 16, length >> 24, 48, 112, 48, 1, 1, 49) +
           word(bytesPerRow * 8) + word(height);
}

inline std::string printGraphics() {
    return bytes(GS, '(', 'L', 2, 0, 48, 2);
}

inline std::string rasterImageHead(int mode, int bytesPerRow, int height) {
    return bytes(GS, 'v', '0', mode) + word(bytesPerRow) + word(height);
}

// Mode 33 is 24 dots high, in double density.
inline std::string bitImageHead(int width, int mode = 33) {
    return bytes(ESC, '*', mode) + word(width);
}

// Replaces the stored images by one, measured in units of 8 dots.
inline std::string defineStoredImageHead(int widthUnits, int heightUnits) {
    return bytes(FS, 'q', 1) + word(widthUnits) + word(heightUnits);
}

// Image 1 at normal size.
inline std::string printStoredImage() {
    return bytes(FS, 'p', 1, 0);
}

// ---- Slip station

constexpr int kRollPaper = 1;
constexpr int kSlipPaper = 4;

inline std::string printOn(int paper) {
    return bytes(ESC, 'c', '0', paper);
}

// The paper that the commands for settings apply to.
inline std::string settingsFor(int paper) {
    return bytes(ESC, 'c', '1', paper);
}

// The slip printer's own ESC c 7 1, then the wait times for a cut sheet.
inline std::string prepareSlip() {
    return bytes(ESC, 'c', '7', 1, ESC, 'f', 1, 0);
}

inline std::string unidirectional() {
    return bytes(ESC, 'U', 1);
}

inline std::string printDirection(int direction) {
    return bytes(ESC, 'T', direction);
}

inline std::string feedDotsBack(int dots) {
    return bytes(GS, 0x15, dots);
}

// Reads the magnetic line of a cheque.
inline std::string readCmc7() {
    return bytes(ESC, 'w', 'P', '\r', ESC, 'w', 1);
}

}  // namespace escpos
