#pragma once

#include "SDK/MemoryBlock.h"
#include "SDK/Stream.h"

namespace SDK {

// A stream over one block of memory, written and read from front to back in elements of one size.
class MEMORY_BUFFER : public IO_STREAM {
public:
    static constexpr long kTypeNumber = 0x20000003;

    // What Open(void*) points at.
    struct OPEN_ARGUMENTS {
        const void* Data;
        unsigned long Size;
        unsigned long ElementSize;
    };

    // Both open the buffer.
    MEMORY_BUFFER(unsigned long size, unsigned long elementSize)
        : MEMORY_BUFFER(nullptr, size, elementSize) {}
    MEMORY_BUFFER(const void* data, unsigned long size, unsigned long elementSize);

    const char* NameOf() override { return "MEMORY STREAM"; }

    // Starts empty over `size` bytes, borrowed at `data` or else its own, as MEMORY_BLOCK::Reallocate
    // provides them. Borrowed bytes are written to. False for size 0, and when there is no memory.
    virtual bool Open(const void* data, unsigned long size, unsigned long elementSize);
    bool Open(void* arguments) override;
    // Lets go of the block.
    void Close() override;

    // Both move as many whole elements as they can, at most `count`, and answer their number: none when
    // the element size is 0 or a position lies beyond the block. A null pointer is refused.
    long Write(const void* data, unsigned long count) override;
    long Read(void* destination, unsigned long count) override;

    // Whether all that was written has been read. True when closed.
    virtual bool IsEmpty() const;
    // Zeroes the block and rewinds the read position. The write position stays.
    MEMORY_BUFFER* Clear() override;

    MEMORY_BLOCK Block{0};
    unsigned long ElementSize = 0;

protected:
    unsigned long WholeElements(unsigned long bytes) const;
    unsigned char* At(unsigned long offset) const { return static_cast<unsigned char*>(Handle) + offset; }
};

// A ring. One byte always stays free, to tell a full ring from an empty one. The read and write
// positions only count the bytes moved.
class CIRCULAR_BUFFER : public MEMORY_BUFFER {
public:
    static constexpr long kTypeNumber = 0x20000004;

    CIRCULAR_BUFFER(unsigned long size, unsigned long elementSize)
        : CIRCULAR_BUFFER(nullptr, size, elementSize) {}
    CIRCULAR_BUFFER(const void* data, unsigned long size, unsigned long elementSize);

    const char* NameOf() override { return "CIRCULAR BUFFER"; }

    using MEMORY_BUFFER::Open;
    bool Open(const void* data, unsigned long size, unsigned long elementSize) override;
    long Write(const void* data, unsigned long count) override;
    long Read(void* destination, unsigned long count) override;
    bool IsEmpty() const override;
    // Empties the ring, and answers null. The bytes and the positions stay.
    CIRCULAR_BUFFER* Clear() override;

    // The whole elements that still fit; 0 when closed.
    unsigned long Available() const;
    // The bytes stored.
    unsigned long Length() const;

    // Byte offsets in the block.
    unsigned long ReadIndex = 0;
    unsigned long WriteIndex = 0;
};

}  // namespace SDK
