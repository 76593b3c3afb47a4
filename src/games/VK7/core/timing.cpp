#include "games/VK7/core/timing.h"

#include <algorithm>

#include "timer.h"

namespace vk7 {
namespace {

// A float of a day's seconds is too coarse to time a pass, so the timer is put back by this much every so often.
constexpr float kLapSeconds = 256;

IntervalAverage passes;
IntervalAverage renders;

QrcTimer& frameTimer() {
    static QrcTimer timer(0, COUNT_UP, STOPPED);
    return timer;
}

}  // namespace

bool IntervalAverage::add(float now) {
    if (last_ == 0) {
        *this = {};
    } else {
        float& oldest = intervals_[count_++ % intervals_.size()];
        sum_ -= oldest;
        oldest = now - last_;
        sum_ += oldest;
    }
    last_ = now;
    return sum_ > 0;
}

void IntervalAverage::putBack(float seconds) {
    if (last_ != 0) last_ -= seconds;
}

float IntervalAverage::mean() const { return sum_ / std::min<UINT32>(count_, intervals_.size()); }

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
