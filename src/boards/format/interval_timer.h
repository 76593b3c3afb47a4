// The format card's two chained 16-bit counters, which together count down from their load value at 1 MHz.
#pragma once

#include <array>
#include <cstdint>

#include "pc/machine/clock.h"

namespace boards {

class IntervalTimer {
public:
    enum class Half { Low, High };

    explicit IntervalTimer(const pc::Clock& clock) : clock_(clock) {}

    void command(std::uint8_t byte);
    void load(Half half, std::uint8_t byte);
    std::uint8_t read(Half half);

private:
    // Each counter moves its 16 bits through an 8-bit port, low byte first.
    struct Counter {
        std::uint16_t reload = 0;
        std::uint16_t latched = 0;
        bool loadsHighByte = false;
        bool readsHighByte = false;
    };

    Counter& counter(Half half) { return counters_[static_cast<std::size_t>(half)]; }
    void latch();

    const pc::Clock& clock_;
    std::array<Counter, 2> counters_{};
    pc::Duration loadedAt_{};
};

}  // namespace boards
