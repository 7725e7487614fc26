#pragma once

namespace SDK {

// A block of memory that is either owned, and freed here, or borrowed from the caller.
class MEMORY_BLOCK {
public:
    // Owns `size` zeroed bytes.
    explicit MEMORY_BLOCK(unsigned long size) { Reallocate(size, nullptr); }
    // Borrows; a null pointer makes an empty block.
    MEMORY_BLOCK(void* pointer, unsigned long size) { Reallocate(pointer != nullptr ? size : 0, pointer); }
    MEMORY_BLOCK(const MEMORY_BLOCK&) = delete;
    MEMORY_BLOCK& operator=(const MEMORY_BLOCK&) = delete;
    ~MEMORY_BLOCK() { Reallocate(0, nullptr); }

    // Size 0 lets go of the block. A block that is big enough stays, also when a pointer is given.
    // Otherwise `pointer` is borrowed or, without one, the content moves to a new block that is zero
    // beyond it. False, with nothing changed, when there is no memory.
    bool Reallocate(unsigned long size, void* pointer);
    // Zeroes the bytes.
    void Clear();

    void* Pointer = nullptr;
    unsigned long Size = 0;
    bool Owned = false;
};

}  // namespace SDK
