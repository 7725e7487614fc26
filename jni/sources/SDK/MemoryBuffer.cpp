#include "SDK/MemoryBuffer.h"

#include <algorithm>
#include <cstring>

namespace SDK {

MEMORY_BUFFER::MEMORY_BUFFER(const void* data, unsigned long size, unsigned long elementSize)
    : OBJECT(kTypeNumber, this) {
    MEMORY_BUFFER::Open(data, size, elementSize);
}

bool MEMORY_BUFFER::Open(const void* data, unsigned long size, unsigned long elementSize) {
    const bool provided = Block.Reallocate(size, const_cast<void*>(data));
    INPUT_STREAM::Pos = 0;
    OUTPUT_STREAM::Pos = 0;
    Handle = Block.Pointer;
    Size = Block.Size;
    ElementSize = elementSize;
    return provided && Handle != nullptr;
}

bool MEMORY_BUFFER::Open(void* arguments) {
    const auto* given = static_cast<const OPEN_ARGUMENTS*>(arguments);
    return given != nullptr && Open(given->Data, given->Size, given->ElementSize);
}

void MEMORY_BUFFER::Close() {
    Block.Reallocate(0, nullptr);
    Handle = nullptr;
}

long MEMORY_BUFFER::Write(const void* data, unsigned long count) {
    if (IsClosed() || data == nullptr) return kRefused;
    unsigned long& position = OUTPUT_STREAM::Pos;
    if (position > Size) return 0;

    count = std::min(count, WholeElements(Size - position));
    std::memmove(At(position), data, count * ElementSize);
    position += count * ElementSize;
    return static_cast<long>(count);
}

long MEMORY_BUFFER::Read(void* destination, unsigned long count) {
    if (IsClosed() || destination == nullptr) return kRefused;
    unsigned long& position = INPUT_STREAM::Pos;
    const unsigned long end = OUTPUT_STREAM::Pos;
    if (position > end || end > Size) return 0;

    count = std::min(count, WholeElements(end - position));
    std::memmove(destination, At(position), count * ElementSize);
    position += count * ElementSize;
    return static_cast<long>(count);
}

bool MEMORY_BUFFER::IsEmpty() const {
    return IsClosed() || INPUT_STREAM::Pos == OUTPUT_STREAM::Pos;
}

MEMORY_BUFFER* MEMORY_BUFFER::Clear() {
    Block.Clear();
    INPUT_STREAM::Pos = 0;
    return this;
}

unsigned long MEMORY_BUFFER::WholeElements(unsigned long bytes) const {
    return ElementSize != 0 ? bytes / ElementSize : 0;
}

CIRCULAR_BUFFER::CIRCULAR_BUFFER(const void* data, unsigned long size, unsigned long elementSize)
    : OBJECT(kTypeNumber, this), MEMORY_BUFFER(data, size, elementSize) {}

bool CIRCULAR_BUFFER::Open(const void* data, unsigned long size, unsigned long elementSize) {
    // The indexes of an earlier block may lie outside the new one.
    Clear();
    return MEMORY_BUFFER::Open(data, size, elementSize);
}

long CIRCULAR_BUFFER::Write(const void* data, unsigned long count) {
    if (IsClosed() || data == nullptr) return kRefused;

    count = std::min(count, Available());
    const unsigned long bytes = count * ElementSize;
    const unsigned long beforeWrap = std::min(bytes, Size - WriteIndex);
    std::memmove(At(WriteIndex), data, beforeWrap);
    std::memmove(At(0), static_cast<const unsigned char*>(data) + beforeWrap, bytes - beforeWrap);
    WriteIndex = (WriteIndex + bytes) % Size;
    OUTPUT_STREAM::Pos += bytes;
    return static_cast<long>(count);
}

long CIRCULAR_BUFFER::Read(void* destination, unsigned long count) {
    if (IsClosed() || destination == nullptr) return kRefused;

    count = std::min(count, WholeElements(Length()));
    const unsigned long bytes = count * ElementSize;
    const unsigned long beforeWrap = std::min(bytes, Size - ReadIndex);
    std::memmove(destination, At(ReadIndex), beforeWrap);
    std::memmove(static_cast<unsigned char*>(destination) + beforeWrap, At(0), bytes - beforeWrap);
    ReadIndex = (ReadIndex + bytes) % Size;
    INPUT_STREAM::Pos += bytes;
    return static_cast<long>(count);
}

bool CIRCULAR_BUFFER::IsEmpty() const {
    return IsClosed() || ReadIndex == WriteIndex;
}

CIRCULAR_BUFFER* CIRCULAR_BUFFER::Clear() {
    ReadIndex = 0;
    WriteIndex = 0;
    return nullptr;
}

unsigned long CIRCULAR_BUFFER::Available() const {
    return IsClosed() ? 0 : WholeElements(Size - 1 - Length());
}

unsigned long CIRCULAR_BUFFER::Length() const {
    return WriteIndex >= ReadIndex ? WriteIndex - ReadIndex : Size - ReadIndex + WriteIndex;
}

}  // namespace SDK
