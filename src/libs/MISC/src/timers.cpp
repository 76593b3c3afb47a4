#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "misc_errors.h"
#include "misc_time.h"
#include "pc/timing.h"
#include "timer_pool.h"

namespace {

constexpr INT32 kMostTimers = 1'000'000;  // more would not fit in a pod's memory
constexpr double kQuarterCycle = 0.25;

// Times are doubles here: a float loses the clock's hundredths after a day or two.
double now() { return static_cast<double>(pc::processClock()) / pc::kClockTicksPerSecond; }

struct TIMEI_TIMER {
    double offset = 0;  // stopped: the reading; running: the moment at which it reads zero
    INT32 direction = TIME_UP;
    bool stopped = false;

    double reading(double moment) const { return stopped ? offset : (moment - offset) * sign(); }
    void set(double seconds, double moment) { offset = stopped ? seconds : moment - seconds * sign(); }
    double sign() const { return direction == TIME_UP ? 1 : -1; }
};

std::vector<TIMEI_TIMER> TIMEI_timer;

bool inPool(INT32 timer) { return timer >= 0 && timer < std::ssize(TIMEI_timer); }
bool isAddress(INT32 timer) { return timer == TIME_ALL_TIMERS || inPool(timer); }

// Calls change(timer, reading) for each timer addressed, which then goes on from that reading.
INT32 changeTimers(INT32 address, auto change) {
    if (!isAddress(address)) return TIME_ERR_TIMER;
    const std::span<TIMEI_TIMER> all = TIMEI_timer;
    const double moment = now();
    for (TIMEI_TIMER& timer : address == TIME_ALL_TIMERS ? all : all.subspan(address, 1)) {
        double reading = timer.reading(moment);
        change(timer, reading);
        timer.set(reading, moment);
    }
    return 0;
}

// shape takes the position in the cycle, from 0 up to 1.
FLOAT32 wave(INT32 timer, FLOAT32 period, double phase, double (*shape)(double)) {
    if (period == 0 || (timer != TIME_PROCESS_CLOCK && !inPool(timer))) return 0;
    const double seconds = timer == TIME_PROCESS_CLOCK ? now() : TIMEI_timer[timer].reading(now());
    const double cycles = seconds / period + phase;
    return static_cast<FLOAT32>(shape(cycles - std::floor(cycles)));
}

}  // namespace

INT32 TIMEI_SetNumTimers(INT32 count) {
    if (count < 0 || count > kMostTimers) return MISC_ERR_MEMORY;
    TIMEI_timer.resize(count, {.offset = now()});
    return 0;
}

FLOAT32 TIME_GetTime(INT32 timer) {
    return inPool(timer) ? static_cast<FLOAT32>(TIMEI_timer[timer].reading(now())) : 0;
}

INT32 TIME_StopTimer(INT32 timer) {
    return changeTimers(timer, [](TIMEI_TIMER& each, double) { each.stopped = true; });
}

INT32 TIME_StartTimer(INT32 timer) {
    return changeTimers(timer, [](TIMEI_TIMER& each, double) { each.stopped = false; });
}

INT32 TIME_SetTimer(INT32 timer, FLOAT32 seconds) {
    return changeTimers(timer, [=](TIMEI_TIMER&, double& reading) { reading = seconds; });
}

INT32 TIME_SetTimerDirection(INT32 timer, INT32 direction) {
    if (isAddress(timer) && direction != TIME_UP && direction != TIME_DOWN) return TIME_ERR_DIRECTION;
    return changeTimers(timer, [=](TIMEI_TIMER& each, double) { each.direction = direction; });
}

FLOAT32 TIME_GetTriangleWave(INT32 timer, FLOAT32 period, FLOAT32 phase) {
    return wave(timer, period, phase + kQuarterCycle, [](double x) { return x < 0.5 ? 4 * x - 1 : 3 - 4 * x; });
}

FLOAT32 TIME_GetSawtoothWave(INT32 timer, FLOAT32 period, FLOAT32 phase) {
    return wave(timer, period, phase + kQuarterCycle, [](double x) { return 2 * x - 1; });
}

FLOAT32 TIME_GetSinWave(INT32 timer, FLOAT32 period, FLOAT32 phase) {
    return wave(timer, period, phase, [](double x) { return std::sin(2 * std::numbers::pi * x); });
}

FLOAT32 TIME_GetSquareWave(INT32 timer, FLOAT32 period, FLOAT32 phase) {
    return wave(timer, period, phase, [](double x) { return x < 0.5 ? 1.0 : -1.0; });
}
