#include "Utils/ConversorPC850.h"

void ConversorPC850::carregarDataTable() {
    constexpr int kLeftOut = 0xEE;
    byteTable_.clear();
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (byte != kLeftOut) byteTable_.push_back(byte);
    }
    integerTable_ = {53, 51, 52, 70, 14, 15, 18, 0, 82, 16, 80};
}
