/*
 * Replaces the plain global operator new and delete so that, while a HeapPeak lives, the usable
 * sizes of blocks taken and freed move one running total, whose highest value is the answer.
 */
#include "HeapPeak.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

bool isMeasuring = false;
std::ptrdiff_t held = 0;
std::ptrdiff_t peak = 0;

}  // namespace

HeapPeak::HeapPeak() {
    held = 0;
    peak = 0;
    isMeasuring = true;
}

HeapPeak::~HeapPeak() {
    isMeasuring = false;
}

std::ptrdiff_t HeapPeak::bytes() const {
    return peak;
}

void* operator new(std::size_t size) {
    void* const block = std::malloc(std::max<std::size_t>(size, 1));
    if (block == nullptr) throw std::bad_alloc();
    if (isMeasuring) {
        held += malloc_usable_size(block);
        peak = std::max(peak, held);
    }
    return block;
}

void operator delete(void* block) noexcept {
    // Freeing a block from before the measurement counts too, so `held` can go below zero while
    // `peak` stays at 0.
    if (isMeasuring) held -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    operator delete(block);
}
