// When swaps take effect: on a field boundary, and no sooner than a frame's worth of fields after the one before.
#pragma once

#include <algorithm>

#include "pc/machine/clock.h"

namespace boards::graphics {

class FieldTimer {
public:
    FieldTimer(pc::Clock& clock, int fieldsPerFrame) : clock_(clock), fieldsPerFrame_(fieldsPerFrame) {}

    void bookSwap(bool ntsc) {
        using namespace std::chrono_literals;
        constexpr pc::Duration kPalField = 20ms, kNtscField = 16'683'333ns;
        const pc::Duration field = ntsc ? kNtscField : kPalField;
        swapAt_ = std::max((clock_.now() / field + 1) * field, (swapAt_ / field + fieldsPerFrame_) * field);
    }

    // Holds the host up until the last swap booked has happened.
    void awaitSwap() { clock_.runUntil(swapAt_); }

private:
    pc::Clock& clock_;
    int fieldsPerFrame_;
    pc::Duration swapAt_{};
};

}  // namespace boards::graphics
