#pragma once

namespace SDK {

// What a hash needs of a file: to read it once from its first byte to its last.
class FILE {
public:
    virtual ~FILE() = default;

    // Makes the next Read start at the first byte.
    virtual void BeginRead() = 0;
    // Reads at most `capacity` bytes and answers their number; 0 or less at the end.
    virtual long Read(void* destination, unsigned long capacity) = 0;
    // Called once after the last Read.
    virtual void EndRead() = 0;
};

}  // namespace SDK
