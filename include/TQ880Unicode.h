/* Conversions between the three Unicode encoding forms, exported by libTQ880DLL.so. */
#ifndef TQ880_UNICODE_H
#define TQ880_UNICODE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Results. */
enum {
    UNICODE_CONVERTED = 0,   /* the whole source */
    UNICODE_CUT_OFF = 1,     /* the source ends inside a sequence */
    UNICODE_TARGET_FULL = 2, /* the next character does not fit */
    UNICODE_ILLEGAL = 3      /* the source holds an illegal value, or a cursor's address is null */
};

/* Modes. */
enum { UNICODE_STRICT = 0, UNICODE_LENIENT = 1 };

/* Each conversion moves *source and *target past what it has read and written. When it stops early,
 * *source is at the start of the sequence that was not converted, and no part of that was written. */

/* Ill-formed UTF-8 stops these two in either mode. */
int ConvertUTF8toUTF16(const uint8_t** source, const uint8_t* sourceEnd, uint16_t** target,
                       uint16_t* targetEnd, int mode);
int ConvertUTF8toUTF32(const uint8_t** source, const uint8_t* sourceEnd, uint32_t** target,
                       uint32_t* targetEnd, int mode);

/* An unpaired surrogate stops these two when strict, and is passed on when lenient. A high surrogate as
 * the last unit is UNICODE_CUT_OFF in either mode. */
int ConvertUTF16toUTF8(const uint16_t** source, const uint16_t* sourceEnd, uint8_t** target,
                       uint8_t* targetEnd, int mode);
int ConvertUTF16toUTF32(const uint16_t** source, const uint16_t* sourceEnd, uint32_t** target,
                        uint32_t* targetEnd, int mode);

/* A surrogate stops it when strict, and is passed on when lenient. In either mode a value above 10FFFF
 * becomes U+FFFD, and the conversion goes on to end in UNICODE_ILLEGAL. */
int ConvertUTF32toUTF8(const uint32_t** source, const uint32_t* sourceEnd, uint8_t** target,
                       uint8_t* targetEnd, int mode);

/* When strict, a surrogate stops it; a value above 10FFFF is skipped, and the conversion goes on to end
 * in UNICODE_ILLEGAL. When lenient, both become U+FFFD. */
int ConvertUTF32toUTF16(const uint32_t** source, const uint32_t* sourceEnd, uint16_t** target,
                        uint16_t* targetEnd, int mode);

/* Nonzero when the one sequence at `source` is well-formed and lies wholly before `sourceEnd`. */
int isLegalUTF8Sequence(const uint8_t* source, const uint8_t* sourceEnd);

#ifdef __cplusplus
}
#endif

#endif
