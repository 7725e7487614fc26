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

// Feeds to the cutting position and cuts partially.
inline std::string cut() {
    return bytes(GS, 'V', 66, 0);
}

// ---- Barcodes and symbols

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

// 24 dots high, double density.
inline std::string bitImageHead(int width) {
    return bytes(ESC, '*', 33) + word(width);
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

}  // namespace escpos
