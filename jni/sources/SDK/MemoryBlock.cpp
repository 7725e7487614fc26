#include "SDK/MemoryBlock.h"

#include <cstdlib>
#include <cstring>

namespace SDK {

bool MEMORY_BLOCK::Reallocate(unsigned long size, void* pointer) {
    if (size != 0 && Size >= size) return true;

    const bool allocates = size != 0 && pointer == nullptr;
    if (allocates) {
        pointer = std::calloc(size, 1);
        if (pointer == nullptr) return false;
        if (Pointer != nullptr) std::memcpy(pointer, Pointer, Size);
    }
    if (Owned) std::free(Pointer);
    Pointer = size != 0 ? pointer : nullptr;
    Size = size;
    Owned = allocates;
    return true;
}

void MEMORY_BLOCK::Clear() {
    if (Pointer != nullptr) std::memset(Pointer, 0, Size);
}

}  // namespace SDK
