#include "boards/format/interval_timer.h"

#include <utility>

#include "registers/format_card.h"

namespace boards {

namespace card = reg::format_card;

void IntervalTimer::command(std::uint8_t byte) {
    switch (byte) {
        case card::ProgramLow: counter(Half::Low) = {}; break;
        case card::ProgramHigh: counter(Half::High) = {}; break;
        case card::LatchBoth: latch(); break;
    }
}

void IntervalTimer::load(Half half, std::uint8_t byte) {
    Counter& loaded = counter(half);
    const bool highByte = std::exchange(loaded.loadsHighByte, !loaded.loadsHighByte);
    loaded.reload = highByte ? loaded.reload | byte << 8 : byte;
    loadedAt_ = clock_.now();
}

std::uint8_t IntervalTimer::read(Half half) {
    Counter& asked = counter(half);
    const bool highByte = std::exchange(asked.readsHighByte, !asked.readsHighByte);
    return static_cast<std::uint8_t>(highByte ? asked.latched >> 8 : asked.latched);
}

void IntervalTimer::latch() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, card::kTimerHertz>>;
    Counter& low = counter(Half::Low);
    Counter& high = counter(Half::High);

    const std::uint32_t start = std::uint32_t{high.reload} << 16 | low.reload;
    const auto count = static_cast<std::uint32_t>(start - duration_cast<Ticks>(clock_.now() - loadedAt_).count());
    low.latched = static_cast<std::uint16_t>(count);
    high.latched = static_cast<std::uint16_t>(count >> 16);
    low.readsHighByte = high.readsHighByte = false;
}

}  // namespace boards
