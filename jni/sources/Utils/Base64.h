#pragma once

// Base64 of RFC 4648 in the standard alphabet. Every operation answers 1, or 0 when it fails. Line ends
// (LF or CR LF) in a text are skipped, and none is written.
class Base64 {
public:
    // Sets `decodedLength` to a capacity that is enough to decode the text. Fails on an empty text, on a
    // byte beyond ASCII and on more than two '='; the alphabet is not checked.
    static int Evaluate(int& decodedLength, const unsigned char* text, int textLength);

    // Writes the padded text and a terminator. `length` is the capacity on entry and the text's length
    // on return; when the capacity is too small it becomes the capacity needed. Fails on empty data.
    static int Encode(unsigned char* target, int& length, const unsigned char* data, int dataLength);

    // Padding is optional. `length` is the capacity on entry and the whole decoded length on return, also
    // when it fails because only a part fitted. A malformed text leaves `length` as it is.
    static int Decode(unsigned char* target, int& length, const unsigned char* text, int textLength);
};
