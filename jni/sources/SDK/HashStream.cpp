#include "SDK/HashStream.h"

#include <algorithm>
#include <cstring>

namespace SDK {

bool HASH_STREAM::Open(void* hash) {
    Handle = hash;
    Hash = static_cast<HASH*>(hash);
    if (Hash == nullptr) return false;
    Hash->Start();
    return true;
}

long HASH_STREAM::Write(const void* data, unsigned long size) {
    if (IsClosed() || data == nullptr) return kRefused;
    Hash->Update(data, size);
    return static_cast<long>(size);
}

long HASH_STREAM::Read(void* destination, unsigned long capacity) {
    constexpr int kBitsPerDigit = 4;
    if (IsClosed() || destination == nullptr) return kRefused;
    const unsigned long digits = Hash->DigestBits() / kBitsPerDigit;
    if (capacity < digits) return kRefused;

    const unsigned long size = std::min(digits + 1, capacity);
    std::memcpy(destination, static_cast<char*>(*Hash), size);
    return static_cast<long>(size);
}

bool HASH_STREAM::Clear() {
    if (IsClosed()) return true;
    Hash->Start();
    return false;
}

}  // namespace SDK
