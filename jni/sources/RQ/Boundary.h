#pragma once

#include "TQ880.h"

// Runs the body of an exported function. No exception may reach the application: memory that cannot be
// had is RET_ERRO_GENERICO.
template <typename Body>
int guarded(Body body) noexcept {
    try {
        return body();
    } catch (...) {
        return RET_ERRO_GENERICO;
    }
}
