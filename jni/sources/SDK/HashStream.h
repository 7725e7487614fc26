#pragma once

#include "SDK/Hash.h"
#include "SDK/Stream.h"

namespace SDK {

// A stream in front of a hash that it does not own: the message goes in, the hex digest comes out.
class HASH_STREAM : public STREAM {
public:
    HASH_STREAM() : OBJECT(0, this) {}

    const char* NameOf() override { return "HASH STREAM OBJECT"; }

    // Begins a new message on `hash`, a HASH*. A null pointer leaves the stream closed.
    bool Open(void* hash) override;
    // Extends the message, and answers `size`.
    virtual long Write(const void* data, unsigned long size);
    // Copies the digits, and their terminator when there is room; answers the bytes copied. Refused
    // when the digits do not fit.
    virtual long Read(void* destination, unsigned long capacity);
    // Begins a new message. Answers whether the stream is closed, in which case nothing happens.
    virtual bool Clear();

    HASH* Hash = nullptr;
};

}  // namespace SDK
