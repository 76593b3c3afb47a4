#include "games/KORVA/scene/timing.h"

#include <cmath>

#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/sound.h"
#include "pix.h"
#include "txt.h"

namespace korva {
namespace {

// The mean of the last twenty intervals between readings.
class Ring {
public:
    // False while there is no mean; the first reading after a restart only marks the time.
    bool add(FLOAT32 now) {
        if (last_ == 0) {
            *this = {};
        } else {
            FLOAT32& oldest = intervals_[count_++ % intervals_.size()];
            sum_ -= oldest;
            oldest = now - last_;
            sum_ += oldest;
        }
        last_ = now;
        return sum_ > 0;
    }
    void restart() { last_ = 0; }
    void skipTo(FLOAT32 now) { last_ = now; }
    FLOAT32 mean() const { return count_ < intervals_.size() ? sum_ / count_ : sum_ * (1.0f / intervals_.size()); }
    UINT32 count() const { return count_; }

private:
    std::array<FLOAT32, 20> intervals_{};
    FLOAT32 sum_ = 0;
    FLOAT32 last_ = 0;
    UINT32 count_ = 0;
};

constexpr UINT32 kQuietEvery = 50;   // the rates are printed on the other passes only
constexpr FLOAT32 kFadeSteps = 512;  // colour steps a second
constexpr FLOAT32 kSteadyRate = 50;  // a clip that starts slower than this keeps the frame time saved before

Ring passes;
Ring renders;
FLOAT32 saved_frame_time = 0.01f;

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
    if (passes.add(run_timer().time())) frame_time = passes.mean();
    if (passes.count() % kQuietEvery != 0 && status_screen_on) TXT_PrintAt(7, 22, "%.1f   ", 1 / frame_time);
}

void TIME_render() {
    if (renders.add(run_timer().time())) render_rate = 1 / renders.mean();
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
    const FLOAT32 now = run_timer().time();
    passes.skipTo(now);
    renders.skipTo(now);
}

}  // namespace korva
