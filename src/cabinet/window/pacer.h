// Holds the simulated clock back to the wall's, by sleeping.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "pc/machine/clock.h"

namespace cabinet {

class Pacer {
public:
    // Time that the host has lost for good is not made up, so the pod never races afterwards.
    void waitFor(pc::Duration simulated) {
        const auto now = std::chrono::steady_clock::now();
        if (!started_ || now > origin_ + simulated + kLongestLag) origin_ = now - simulated;
        started_ = true;
        std::this_thread::sleep_until(origin_ + simulated);
    }

    // Slows down a little for a positive lead, and speeds up for a negative one.
    void trim(pc::Duration lead) { origin_ += std::clamp(lead / kTrimTicks, -kLargestTrim, kLargestTrim); }

private:
    static constexpr pc::Duration kLongestLag = std::chrono::milliseconds(100);
    static constexpr pc::Duration kLargestTrim = std::chrono::microseconds(500);
    static constexpr int kTrimTicks = 100;

    std::chrono::steady_clock::time_point origin_;
    bool started_ = false;
};

}  // namespace cabinet
