#include "SDK/Hash.h"

#include <algorithm>
#include <cstring>

namespace SDK {
namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "words are read in memory order, low byte first");

constexpr unsigned char kEndOfMessage = 0x80;
constexpr std::size_t kFilePieceSize = 16384;

// The compiler may drop a plain fill of an object that is about to end.
void wipe(void* memory, std::size_t size) {
    std::fill_n(static_cast<volatile unsigned char*>(memory), size, 0);
}

}  // namespace

HASH::HASH() {
    HASH::Start();
}

HASH::~HASH() {
    wipe(&state_, sizeof state_);
    wipe(hexText_.data(), hexText_.size());
}

const char* HASH::NameOf() {
    return "";
}

void HASH::Start() {
    layout_.digestBits = 0;
    digest_ = {};
    state_ = {};
}

void HASH::Update(const void* data, unsigned long length) {
    const auto* input = static_cast<const unsigned char*>(data);
    const std::size_t blockSize = layout_.blockSize;
    std::size_t waiting = state_.byteCount % blockSize;
    state_.byteCount += static_cast<std::uint32_t>(length);

    if (const std::size_t missing = blockSize - waiting; waiting > 0 && length >= missing) {
        std::copy_n(input, missing, state_.pending.begin() + waiting);
        Process(state_.pending.data());
        input += missing;
        length -= missing;
        waiting = 0;
    }
    for (; length >= blockSize; input += blockSize, length -= blockSize) Process(input);
    std::copy_n(input, length, state_.pending.begin() + waiting);
}

void HASH::Finish() {
    const State unfinished = state_;

    const std::uint64_t bitCount = std::uint64_t{state_.byteCount} * 8;
    std::array<unsigned char, sizeof bitCount> length;
    std::memcpy(length.data(), &bitCount, length.size());

    Update(kEndOfMessage);
    PadUntilBlockLacks(layout_.lengthFieldSize);
    // In a field wider than the count, the zeros go to the high end.
    if (layout_.bigEndian) {
        std::reverse(length.begin(), length.end());
        PadUntilBlockLacks(length.size());
    }
    Update(length.data(), length.size());
    PadUntilBlockLacks(0);
    UpdateHash();

    state_ = unfinished;
}

HASH::operator char*() {
    constexpr char kDigits[] = "0123456789abcdef";
    Finish();
    char* text = hexText_.data();
    for (std::size_t i = 0; i < DigestSize(); ++i) {
        *text++ = kDigits[digest_[i] >> 4];
        *text++ = kDigits[digest_[i] & 0x0F];
    }
    *text = '\0';
    return hexText_.data();
}

HASH::operator void*() {
    Finish();
    return digest_.data();
}

HASH& HASH::operator<<(const void* text) {
    if (text != nullptr) Update(text, std::strlen(static_cast<const char*>(text)));
    return *this;
}

HASH& HASH::operator<<(FILE& file) {
    unsigned char piece[kFilePieceSize];
    file.BeginRead();
    for (long count; (count = file.Read(piece, sizeof piece)) > 0;) Update(piece, count);
    file.EndRead();
    return *this;
}

HASH& HASH::operator<<(char byte) {
    Update(byte);
    return *this;
}

HASH& HASH::operator<<(unsigned char byte) {
    Update(byte);
    return *this;
}

void HASH::Process(const unsigned char* /*block*/) {}

int HASH::UpdateHash() {
    // The word size is a power of two, so this mask mirrors an offset within its word.
    const std::size_t mirror = layout_.bigEndian ? layout_.wordSize - 1 : 0;
    const auto* chain = reinterpret_cast<const unsigned char*>(state_.chain.data());
    for (std::size_t i = 0; i < DigestSize(); ++i) digest_[i] = chain[i ^ mirror];
    return static_cast<int>(DigestSize());
}

HASH& HASH::HashOf(const void* data, unsigned long length) {
    Start();
    Update(data, length);
    Finish();
    return *this;
}

HASH& HASH::HashOf(const void* text) {
    Start();
    *this << text;
    Finish();
    return *this;
}

HASH& HASH::HashOf(FILE& file) {
    Start();
    *this << file;
    Finish();
    return *this;
}

void HASH::PadUntilBlockLacks(unsigned bytes) {
    while ((state_.byteCount + bytes) % layout_.blockSize != 0) Update('\0');
}

std::size_t HASH::DigestSize() const {
    return std::min<std::size_t>(layout_.digestBits / 8, kMaxBytes);
}

}  // namespace SDK
