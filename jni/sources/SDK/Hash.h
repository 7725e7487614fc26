#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "SDK/File.h"

namespace SDK {

// The engine of a block hash: buffering, padding, the length field, byte order and the hex text. A
// concrete hash supplies Start and Process. Nothing is allocated, and a message is shorter than 4 GiB.
class HASH {
public:
    HASH();
    // Wipes the running state and the hex text: the message may hold a secret.
    virtual ~HASH();

    virtual const char* NameOf();

    // Begins a new message.
    virtual void Start();
    // Extends the message.
    virtual void Update(const void* data, unsigned long length);
    void Update(char byte) { Update(&byte, 1); }
    void Update(unsigned char byte) { Update(&byte, 1); }
    // Computes the digest of the message so far, which can still be extended afterwards.
    virtual void Finish();

    // Finishes, and answers the digest as lower-case hex text or as bytes. Both belong to the object.
    virtual operator char*();
    virtual operator void*();

    // Extend the message by a text without its terminator, by a whole file, or by one byte.
    virtual HASH& operator<<(const void* text);
    virtual HASH& operator<<(FILE& file);
    HASH& operator<<(char byte);
    HASH& operator<<(unsigned char byte);

    // Compresses one block into the chaining value.
    virtual void Process(const unsigned char* block);
    // Writes the digest from the chaining value and answers its size in bytes.
    virtual int UpdateHash();

    // Start, the whole message, Finish.
    HASH& HashOf(const void* data, unsigned long length);
    HASH& HashOf(const void* text);
    HASH& HashOf(FILE& file);

    int DigestBits() const { return layout_.digestBits; }

protected:
    // The most bytes of a digest, of a chaining value and of a block.
    static constexpr std::size_t kMaxBytes = 128;

    struct Layout {
        int digestBits = 0;
        bool bigEndian = false;  // of the length field and of the digest's words
        unsigned blockSize = 64;
        unsigned lengthFieldSize = 8;
        unsigned wordSize = 4;  // 4 or 8
    };

    struct State {
        std::uint32_t byteCount;
        // Native integers; a word of 8 bytes takes two places.
        std::array<std::uint32_t, kMaxBytes / sizeof(std::uint32_t)> chain;
        std::array<unsigned char, kMaxBytes> pending;
    };

    Layout layout_;
    State state_{};

private:
    void PadUntilBlockLacks(unsigned bytes);
    std::size_t DigestSize() const;

    std::array<unsigned char, kMaxBytes> digest_{};
    std::array<char, 2 * kMaxBytes + 1> hexText_{};
};

}  // namespace SDK
