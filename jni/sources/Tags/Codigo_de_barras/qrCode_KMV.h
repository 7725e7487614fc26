#pragma once

#include <qrencode.h>

#include <string>

// Builds a QR code in the library and draws it as a bit image, for a printer that cannot build one.
class qrCode_KMV {
public:
    static constexpr int kLeft = 1, kRight = 2, kCentre = 3;

    // Appends the symbol of `text`, always at the left; nothing when it cannot be encoded or drawn.
    void QRCodeEncodeString(const char* text, int moduleSize, std::string* output, int unusedAlignment,
                            int version, QRecLevel level, QRencodeMode mode, bool caseSensitive);

    // Appends `symbol` in bands of 24 dots, each ended by a line feed, and answers 0. Answers 1 when there
    // is no symbol or it is wider than the paper. A negative module size counts as 3.
    int QRCodePrintout(const QRcode* symbol, int moduleSize, int alignment, std::string* output);

    // Encodes `size` bytes and discards the symbol.
    void QRCodeEncodeData(const char* data, int size, int unusedAlignment, int version, QRecLevel level);
};
