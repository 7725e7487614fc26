#pragma once

#include "SDK/Object.h"

namespace SDK {

// Something with a position, closed until an Open succeeds. Any number can be open at once.
class STREAM : public virtual OBJECT {
public:
    // What Seek, Read and Write answer when they are refused, as on a closed stream.
    static constexpr long kRefused = -1;

    enum SEEK_MODE : int { FROM_START = 0, FROM_LAST_SEEK = 1, BACK_FROM_END = 2 };

    STREAM(const STREAM&) = delete;
    STREAM& operator=(const STREAM&) = delete;
    virtual ~STREAM() = default;

    // What `source` points at is up to the subclass. This base opens nothing.
    virtual bool Open(void* /*source*/) { return false; }
    virtual bool IsClosed() const { return Handle == nullptr; }
    virtual void Close() { Handle = nullptr; }
    // Answers the new position, which may lie beyond Size. An unknown mode leaves it where it is.
    virtual long Seek(unsigned long offset, int mode);

    int OnError(void* arg) { return OnEvent(EVENT_ERROR, arg); }

    unsigned long Size = 0;
    unsigned long Position = 0;

protected:
    // The most derived class builds the shared OBJECT.
    STREAM() {}

    // What the stream works on; null while it is closed.
    void* Handle = nullptr;
};

// True for a null pointer too.
bool IsClosed(const STREAM* stream);

// The reading layer: a stream with a read position.
class INPUT_STREAM : public virtual STREAM {
public:
    INPUT_STREAM() {}

    virtual long Read(void* destination, unsigned long count) = 0;
    long Seek(unsigned long offset, int mode) override;
    // Rewinds the read position, and answers the stream.
    virtual INPUT_STREAM* Clear();
    virtual void Flush() {}
    void Close() override;

    // Raises EVENT_READ, unless `size` is 0, with a MEMORY_BUFFER whose Block borrows these bytes.
    int OnRead(const void* data, unsigned long size);

    unsigned long Pos = 0;
};

// The writing layer: a stream with a write position.
class OUTPUT_STREAM : public virtual STREAM {
public:
    OUTPUT_STREAM() {}

    virtual long Write(const void* data, unsigned long count) = 0;
    long Seek(unsigned long offset, int mode) override;
    // Rewinds the write position, and answers the stream.
    virtual OUTPUT_STREAM* Clear();
    virtual void Flush() {}
    void Close() override;

    // As OnRead, with EVENT_WRITE.
    int OnWrite(const void* data, unsigned long size);

    unsigned long Pos = 0;
};

// Both layers over one stream. Seek, Clear and Close act on both positions.
class IO_STREAM : public INPUT_STREAM, public OUTPUT_STREAM {
public:
    IO_STREAM() {}

    long Seek(unsigned long offset, int mode) override;
    IO_STREAM* Clear() override;
    using INPUT_STREAM::Flush;
    void Close() override;
};

}  // namespace SDK
