#include <cstddef>

#include "TQ880Unicode.h"

// Every conversion is one loop that decodes a character and encodes it again. The type of the code
// unit chooses the decoder and the encoder.
namespace {

constexpr uint32_t kHighSurrogates = 0xD800;
constexpr uint32_t kLowSurrogates = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr uint32_t kReplacement = 0xFFFD;
constexpr uint32_t kFirstSupplementary = 0x10000;
constexpr uint32_t kLastCodePoint = 0x10FFFF;

constexpr uint32_t kContinuations = 0x80;
constexpr int kContinuationBits = 6;

// The UTF-8 sequences of one to four bytes.
struct Utf8Form {
    uint32_t leadMark;
    int leadBits;
    uint32_t firstValue;
};
constexpr Utf8Form kUtf8Forms[] = {
    {0x00, 7, 0}, {0xC0, 5, 0x80}, {0xE0, 4, 0x800}, {0xF0, 3, kFirstSupplementary}};
constexpr int kLongestUtf8 = 4;

constexpr uint32_t lowBits(uint32_t value, int bits) {
    return value & ((1U << bits) - 1);
}

// Whether `unit` is `mark` with anything in its lowest bits.
constexpr bool hasMark(uint32_t unit, uint32_t mark, int payloadBits) {
    return unit >> payloadBits == mark >> payloadBits;
}

constexpr bool isSurrogate(uint32_t value) {
    return hasMark(value, kHighSurrogates, kSurrogateBits + 1);
}

struct Decoded {
    int result;
    uint32_t value = 0;
    int length = 0;
};

Decoded decode(const uint8_t* source, std::ptrdiff_t available) {
    const uint32_t lead = source[0];
    if (lead < kContinuations) return {UNICODE_CONVERTED, lead, 1};
    // These begin no well-formed sequence, whatever follows.
    if (lead < 0xC2 || lead > 0xF4) return {UNICODE_ILLEGAL};

    int length = kLongestUtf8;
    while (lead < kUtf8Forms[length - 1].leadMark) --length;
    if (available < length) return {UNICODE_CUT_OFF};

    const Utf8Form& form = kUtf8Forms[length - 1];
    uint32_t value = lowBits(lead, form.leadBits);
    for (int i = 1; i < length; ++i) {
        if (!hasMark(source[i], kContinuations, kContinuationBits)) return {UNICODE_ILLEGAL};
        value = value << kContinuationBits | lowBits(source[i], kContinuationBits);
    }
    if (value < form.firstValue || isSurrogate(value) || value > kLastCodePoint) return {UNICODE_ILLEGAL};
    return {UNICODE_CONVERTED, value, length};
}

// An unpaired surrogate comes out as its own value.
Decoded decode(const uint16_t* source, std::ptrdiff_t available) {
    const uint32_t first = source[0];
    if (!hasMark(first, kHighSurrogates, kSurrogateBits)) return {UNICODE_CONVERTED, first, 1};
    if (available < 2) return {UNICODE_CUT_OFF};
    const uint32_t second = source[1];
    if (!hasMark(second, kLowSurrogates, kSurrogateBits)) return {UNICODE_CONVERTED, first, 1};

    const uint32_t offset = (first - kHighSurrogates) << kSurrogateBits | (second - kLowSurrogates);
    return {UNICODE_CONVERTED, kFirstSupplementary + offset, 2};
}

Decoded decode(const uint32_t* source, std::ptrdiff_t /*available*/) {
    return {UNICODE_CONVERTED, source[0], 1};
}

// Each encoder writes the whole character and moves `target` on, or writes nothing and answers false.

bool encode(uint32_t value, uint8_t*& target, std::ptrdiff_t room) {
    int length = kLongestUtf8;
    while (value < kUtf8Forms[length - 1].firstValue) --length;
    if (room < length) return false;

    for (int i = length - 1; i > 0; --i, value >>= kContinuationBits) {
        target[i] = kContinuations | lowBits(value, kContinuationBits);
    }
    target[0] = kUtf8Forms[length - 1].leadMark | value;
    target += length;
    return true;
}

bool encode(uint32_t value, uint16_t*& target, std::ptrdiff_t room) {
    const bool isPair = value >= kFirstSupplementary;
    if (room < (isPair ? 2 : 1)) return false;

    if (isPair) *target++ = kHighSurrogates + ((value - kFirstSupplementary) >> kSurrogateBits);
    *target++ = isPair ? kLowSurrogates + lowBits(value, kSurrogateBits) : value;
    return true;
}

bool encode(uint32_t value, uint32_t*& target, std::ptrdiff_t room) {
    if (room < 1) return false;
    *target++ = value;
    return true;
}

// What becomes of a decoded value. The two "Report" ones go on, and make the result UNICODE_ILLEGAL.
enum class Action { Keep, Stop, Replace, ReplaceAndReport, SkipAndReport };

struct Policy {
    Action surrogate;
    Action tooHigh;
};

// The policy of every conversion but the one from UTF-32 to UTF-16.
Policy usualPolicy(int mode) {
    return {mode == UNICODE_STRICT ? Action::Stop : Action::Keep, Action::ReplaceAndReport};
}

Action actionFor(uint32_t value, Policy policy) {
    if (isSurrogate(value)) return policy.surrogate;
    return value > kLastCodePoint ? policy.tooHigh : Action::Keep;
}

template <typename From, typename To>
int convert(const From** source, const From* sourceEnd, To** target, To* targetEnd, Policy policy) {
    if (source == nullptr || target == nullptr) return UNICODE_ILLEGAL;

    int result = UNICODE_CONVERTED;
    while (*source < sourceEnd) {
        const Decoded next = decode(*source, sourceEnd - *source);
        if (next.result != UNICODE_CONVERTED) return next.result;

        const Action action = actionFor(next.value, policy);
        if (action == Action::Stop) return UNICODE_ILLEGAL;
        if (action == Action::ReplaceAndReport || action == Action::SkipAndReport) result = UNICODE_ILLEGAL;
        if (action != Action::SkipAndReport) {
            const uint32_t value = action == Action::Keep ? next.value : kReplacement;
            if (!encode(value, *target, targetEnd - *target)) return UNICODE_TARGET_FULL;
        }
        *source += next.length;
    }
    return result;
}

}  // namespace

int ConvertUTF8toUTF16(const uint8_t** source, const uint8_t* sourceEnd, uint16_t** target,
                       uint16_t* targetEnd, int mode) {
    return convert(source, sourceEnd, target, targetEnd, usualPolicy(mode));
}

int ConvertUTF8toUTF32(const uint8_t** source, const uint8_t* sourceEnd, uint32_t** target,
                       uint32_t* targetEnd, int mode) {
    return convert(source, sourceEnd, target, targetEnd, usualPolicy(mode));
}

int ConvertUTF16toUTF8(const uint16_t** source, const uint16_t* sourceEnd, uint8_t** target,
                       uint8_t* targetEnd, int mode) {
    return convert(source, sourceEnd, target, targetEnd, usualPolicy(mode));
}

int ConvertUTF16toUTF32(const uint16_t** source, const uint16_t* sourceEnd, uint32_t** target,
                        uint32_t* targetEnd, int mode) {
    return convert(source, sourceEnd, target, targetEnd, usualPolicy(mode));
}

int ConvertUTF32toUTF8(const uint32_t** source, const uint32_t* sourceEnd, uint8_t** target,
                       uint8_t* targetEnd, int mode) {
    return convert(source, sourceEnd, target, targetEnd, usualPolicy(mode));
}

int ConvertUTF32toUTF16(const uint32_t** source, const uint32_t* sourceEnd, uint16_t** target,
                        uint16_t* targetEnd, int mode) {
    constexpr Policy kStrict{Action::Stop, Action::SkipAndReport};
    // Two surrogates passed on could pair up into a character that the source never held.
    constexpr Policy kLenient{Action::Replace, Action::Replace};
    return convert(source, sourceEnd, target, targetEnd, mode == UNICODE_STRICT ? kStrict : kLenient);
}

int isLegalUTF8Sequence(const uint8_t* source, const uint8_t* sourceEnd) {
    return source != nullptr && source < sourceEnd &&
           decode(source, sourceEnd - source).result == UNICODE_CONVERTED;
}
