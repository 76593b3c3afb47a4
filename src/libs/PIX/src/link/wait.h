// Waiting for a board, which may be dead or missing.
#pragma once

#include "pc/timing.h"
#include "pix_errors.h"

namespace pix {

inline constexpr INT32 kPatienceTicks = 2 * pc::kClockTicksPerSecond;  // far more than any frame takes

// Polls until `ready`, or gives PIX_ERR_TIMEOUT.
INT32 waitUntil(auto ready) {
    if (ready()) return PIX_OK;
    const INT32 start = pc::processClock();
    while (!ready()) {
        if (pc::processClock() - start > kPatienceTicks) return PIX_ERR_TIMEOUT;
    }
    return PIX_OK;
}

}  // namespace pix
