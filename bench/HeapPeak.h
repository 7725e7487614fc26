#pragma once

#include <cstddef>

// Measures the most memory from operator new that is held at once while it lives, beyond what was held
// when it was made. One exists at a time.
class HeapPeak {
public:
    HeapPeak();
    HeapPeak(const HeapPeak&) = delete;
    HeapPeak& operator=(const HeapPeak&) = delete;
    ~HeapPeak();

    std::ptrdiff_t bytes() const;
};
