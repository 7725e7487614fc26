#pragma once

#include <climits>
#include <string_view>

#include "TQ880.h"

// The output-buffer rule. `*ioSize` is the capacity of `out`. A job that fits is copied, without a
// terminator; otherwise nothing is copied and `*ioSize` becomes RET_BUFFER_INSUFICIENTE. The result
// is the job's length either way.
inline int copyToCaller(std::string_view job, char* out, int* ioSize) {
    if (job.size() > INT_MAX) return RET_ERRO_GENERICO;
    const int length = static_cast<int>(job.size());
    if (*ioSize < length) {
        *ioSize = RET_BUFFER_INSUFICIENTE;
    } else {
        job.copy(out, job.size());
    }
    return length;
}

// For an answer of a known, short length, for which the caller gives room and no capacity.
inline int copyToCaller(std::string_view answer, char* out) {
    return static_cast<int>(answer.copy(out, answer.size()));
}
