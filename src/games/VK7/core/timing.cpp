#include "games/VK7/core/timing.h"

#include "games/shared/interval_average.h"
#include "timer.h"

namespace vk7 {
namespace {

// A float of a day's seconds is too coarse to time a pass, so the timer is put back by this much every so often.
constexpr float kLapSeconds = 256;

games::IntervalAverage passes;
games::IntervalAverage renders;

QrcTimer& frameTimer() {
    static QrcTimer timer(0, COUNT_UP, STOPPED);
    return timer;
}

}  // namespace

void TIME_start() { frameTimer() = QrcTimer(0, COUNT_UP, RUNNING); }

void TIME_read_timer() {
    frameNow = frameTimer().time();
    if (frameNow < 2 * kLapSeconds) return;
    frameNow -= kLapSeconds;
    frameTimer().time(frameNow);
    passes.putBack(kLapSeconds);
    renders.putBack(kLapSeconds);
}

void TIME_frame_average() {
    if (passes.add(frameNow)) frameTime = passes.mean();
}

void TIME_count_render() {
    if (renders.add(frameNow)) frameRate = 1 / renders.mean();
    frameRendered = true;
}

UINT32 TIME_render_count() { return renders.count(); }

void TIME_resume() {
    TIME_read_timer();
    passes.skipTo(frameNow);
    renders.skipTo(frameNow);
}

}  // namespace vk7
