#include "games/KORVA/scene/timing.h"

#include <cmath>
#include <optional>

#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/sound.h"
#include "pix.h"
#include "txt.h"

namespace korva {
namespace {

// The mean of the last twenty intervals between readings. They are read from a clock of the ring's own, which starts
// again before its FLOAT32 seconds lose the microseconds: read from the run's clock, the intervals of a pod that has
// run since the morning would be whole milliseconds by evening, and every speed of the game comes from this mean.
class Ring {
public:
    // False while there is no mean; the first reading after a restart only marks the time.
    bool add() {
        const FLOAT32 now = stopwatch().time();
        if (!marked_) {
            intervals_ = {};
            sum_ = 0;
            count_ = 0;
        } else {
            FLOAT32& oldest = intervals_[count_++ % intervals_.size()];
            sum_ -= oldest;
            oldest = now - last_;
            sum_ += oldest;
        }
        mark(now);
        return sum_ > 0;
    }
    void restart() { marked_ = false; }
    void skip() { mark(stopwatch().time()); }
    FLOAT32 mean() const { return count_ < intervals_.size() ? sum_ / count_ : sum_ * (1.0f / intervals_.size()); }
    UINT32 count() const { return count_; }

private:
    static constexpr FLOAT32 kLongestReading = 100;  // seconds

    // Made at the first reading, as the clocks are not set up before.
    QrcTimer& stopwatch() {
        if (!stopwatch_) stopwatch_.emplace(0, COUNT_UP, RUNNING);
        return *stopwatch_;
    }

    void mark(FLOAT32 now) {
        last_ = now;
        marked_ = true;
        if (now < kLongestReading) return;
        stopwatch_->time(0);
        last_ = 0;
    }

    std::optional<QrcTimer> stopwatch_;
    std::array<FLOAT32, 20> intervals_{};
    FLOAT32 sum_ = 0;
    FLOAT32 last_ = 0;
    UINT32 count_ = 0;
    bool marked_ = false;
};

constexpr UINT32 kQuietEvery = 50;   // the rates are printed on the other passes only
constexpr FLOAT32 kFadeSteps = 512;  // colour steps a second
constexpr FLOAT32 kSteadyRate = 50;  // a clip that starts slower than this keeps the frame time saved before

Ring passes;
Ring renders;
FLOAT32 saved_frame_time = kFrameTimeAtStart;

// True if the channel's colour moved.
bool fade(std::array<FLOAT32, 3>& colour, const std::array<INT16, 3>& target) {
    bool moved = false;
    const FLOAT32 step = kFadeSteps / render_rate;
    for (std::size_t k = 0; k < colour.size(); ++k) {
        const auto goal = static_cast<FLOAT32>(target[k]);
        if (goal < colour[k]) {
            colour[k] = std::max(colour[k] - step, goal);
            moved = true;
        } else if (goal > colour[k]) {
            colour[k] = std::min(colour[k] + step, goal);
            moved = true;
        }
    }
    return moved;
}

void sendClearColour(int channel) {
    const auto& colour = background_colour[channel];
    const auto byte = [](FLOAT32 value) { return static_cast<UINT8>(std::lround(value)); };
    const PIXCOL clear{byte(colour[0]), byte(colour[1]), byte(colour[2]), 0};
    PIX_SelectChannels(1u << channel);
    PIX_SetBufferClearMode(1, &clear);
    PIX_SelectChannels(channel_mask);
}

}  // namespace

void TIME_frame() {
    if (passes.add()) frame_time = passes.mean();
    if (passes.count() % kQuietEvery != 0 && status_screen_on) TXT_PrintAt(7, 22, "%.1f   ", 1 / frame_time);
}

void TIME_render() {
    if (renders.add()) render_rate = 1 / renders.mean();
    for (int channel = 0; channel < pod_games; ++channel) {
        if (fade(background_colour[channel], background_target[channel])) sendClearColour(channel);
    }
    frame_rendered = 1;
    if (renders.count() % kQuietEvery != 0 && status_screen_on) TXT_PrintAt(27, 22, "%.1f   ", render_rate);
    SOUND_update();
}

void TIME_save_frame() {
    if (1 / frame_time > kSteadyRate) saved_frame_time = frame_time;
}

void TIME_restore_frame() {
    frame_time = saved_frame_time;
    passes.restart();
}

void TIME_skip_pause() {
    passes.skip();
    renders.skip();
}

void TIME_restart() {
    passes = {};
    renders = {};
    saved_frame_time = kFrameTimeAtStart;
    render_rate = kRenderRateAtStart;
}

}  // namespace korva
