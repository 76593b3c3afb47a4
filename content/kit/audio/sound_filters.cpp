#include "content/kit/audio/sound.h"
#include "content/kit/base/numbers.h"
#include "content/kit/base/require.h"

namespace kit {
namespace {

enum class Band { Low, Middle, High };

// A state-variable filter with trapezoidal integrators, which stays stable while its cutoff sweeps.
Sound filtered(Sound sound, Band band, const Curve& cutoff, double resonance) {
    constexpr double kHighestCutoff = 0.48 * kSampleRate;
    const double damping = 1 / resonance;
    double middleState = 0, lowState = 0, index = 0;
    for (float& sample : sound.samples) {
        const double frequency = std::min(cutoff.pitchAt(index++ / sound.samples.size()), kHighestCutoff);
        const double step = std::tan(std::numbers::pi * frequency / kSampleRate);
        const double high = (sample - (damping + step) * middleState - lowState) / (1 + step * (damping + step));
        const double middle = middleState + step * high;
        const double low = lowState + step * middle;
        middleState = middle + step * high;
        lowState = low + step * middle;
        sample = band == Band::Low ? low : band == Band::High ? high : middle * damping;
    }
    return sound;
}

Sound fedBack(Sound sound, std::size_t delay, double feedback) {
    for (std::size_t i = delay; i < sound.samples.size(); ++i) sound.samples[i] += sound.samples[i - delay] * feedback;
    return sound;
}

// Smears a sound in time without colouring it.
Sound allPass(const Sound& sound, std::size_t delay) {
    constexpr double kGain = 0.6;
    const Sound ringing = fedBack(sound, delay, kGain);
    return (ringing * -kGain).add(ringing, static_cast<double>(delay) / kSampleRate).lasting(sound.seconds());
}

constexpr double kDiedAway = 0.002;

}  // namespace

Sound Sound::lowPass(const Curve& cutoff, double resonance) const {
    return filtered(*this, Band::Low, cutoff, resonance);
}

Sound Sound::highPass(const Curve& cutoff, double resonance) const {
    return filtered(*this, Band::High, cutoff, resonance);
}

Sound Sound::bandPass(const Curve& centre, double resonance) const {
    return filtered(*this, Band::Middle, centre, resonance);
}

Sound Sound::driven(double gain) const {
    Sound result = *this;
    for (float& sample : result.samples) sample = std::tanh(sample * gain);
    return result;
}

Sound Sound::echoing(double delay, double feedback) const {
    require(feedback > 0 && feedback < 1, "echo", "its feedback must lie between 0 and 1");
    const double echoes = std::ceil(std::log(kDiedAway) / std::log(feedback));
    return fedBack(lasting(seconds() + delay * echoes), samplesIn(delay), feedback);
}

Sound Sound::reverberant(double tail, double wet) const {
    constexpr std::size_t kWallDelays[] = {557, 593, 641, 677, 709, 743};
    constexpr std::size_t kScatterDelays[] = {277, 173, 113};
    constexpr double kWallCutoff = 4000;
    const Sound dull = lasting(seconds() + tail).lowPass(kWallCutoff);
    Sound room;
    for (const std::size_t delay : kWallDelays) {
        const double interval = static_cast<double>(delay) / kSampleRate;
        room.add(fedBack(dull, delay, std::pow(kDiedAway, interval / tail)), interval);
    }
    for (const std::size_t delay : kScatterDelays) room = allPass(room, delay);
    return room * (wet / std::sqrt(std::size(kWallDelays))) + *this;
}

}  // namespace kit
