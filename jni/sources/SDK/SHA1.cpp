#include "SDK/SHA1.h"

namespace SDK {
namespace {

using Word = std::uint32_t;

constexpr int kBlockWords = 16;
constexpr int kRounds = 80;
constexpr int kRoundsPerStage = 20;

constexpr Word rotateLeft(Word word, int bits) {
    return word << bits | word >> (32 - bits);
}

constexpr Word bigEndianWord(const unsigned char* bytes) {
    return Word{bytes[0]} << 24 | Word{bytes[1]} << 16 | Word{bytes[2]} << 8 | Word{bytes[3]};
}

// The standard's function f of a round, plus its constant K.
constexpr Word roundTerm(int round, Word b, Word c, Word d) {
    switch (round / kRoundsPerStage) {
        case 0:
            return ((b & c) ^ (~b & d)) + 0x5A827999;
        case 1:
            return (b ^ c ^ d) + 0x6ED9EBA1;
        case 2:
            return ((b & c) ^ (b & d) ^ (c & d)) + 0x8F1BBCDC;
        default:
            return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

}  // namespace

SHA1::SHA1() {
    SHA1::Start();
}

SHA1::SHA1(const void* text) {
    HashOf(text);
}

SHA1::SHA1(const void* data, unsigned long length) {
    HashOf(data, length);
}

SHA1::SHA1(FILE& file) {
    HashOf(file);
}

const char* SHA1::NameOf() {
    return "SHA-1";
}

void SHA1::Start() {
    HASH::Start();
    state_.chain = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    layout_.digestBits = 160;
    layout_.bigEndian = true;
    layout_.blockSize = kBlockWords * sizeof(Word);
    layout_.lengthFieldSize = 8;
    layout_.wordSize = sizeof(Word);
}

void SHA1::Process(const unsigned char* block) {
    Word schedule[kRounds];
    for (int t = 0; t < kBlockWords; ++t) schedule[t] = bigEndianWord(block + t * sizeof(Word));
    for (int t = kBlockWords; t < kRounds; ++t) {
        schedule[t] = rotateLeft(schedule[t - 3] ^ schedule[t - 8] ^ schedule[t - 14] ^ schedule[t - 16], 1);
    }

    auto& chain = state_.chain;
    Word a = chain[0], b = chain[1], c = chain[2], d = chain[3], e = chain[4];
    for (int t = 0; t < kRounds; ++t) {
        const Word next = rotateLeft(a, 5) + roundTerm(t, b, c, d) + e + schedule[t];
        e = d;
        d = c;
        c = rotateLeft(b, 30);
        b = a;
        a = next;
    }
    chain[0] += a;
    chain[1] += b;
    chain[2] += c;
    chain[3] += d;
    chain[4] += e;
}

}  // namespace SDK
