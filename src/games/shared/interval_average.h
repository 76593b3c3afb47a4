// The mean of the last twenty intervals between readings of a timer: the length of a pass, or of a frame.
#pragma once

#include <array>

#include "qrctypes.h"

namespace games {

class IntervalAverage {
public:
    bool add(float now);  // false while there is no mean yet
    void skipTo(float now) { last_ = now; }
    void putBack(float seconds);  // as the timer has been
    float mean() const;
    UINT32 count() const { return count_; }

private:
    std::array<float, 20> intervals_{};
    float sum_ = 0;
    float last_ = 0;
    UINT32 count_ = 0;
};

}  // namespace games
