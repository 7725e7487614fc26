#pragma once

#include <vector>

// Holds the two tables of code page 850. Both are empty until they are loaded.
class ConversorPC850 {
public:
    void carregarDataTable();

    // The upper half of the code page, 80 to FF, without EE.
    const std::vector<unsigned char>& byteTable() const { return byteTable_; }
    const std::vector<int>& integerTable() const { return integerTable_; }

private:
    std::vector<unsigned char> byteTable_;
    std::vector<int> integerTable_;
};
