#include "content/kit/audio/sound.h"

#include "content/kit/base/numbers.h"

namespace kit {
namespace {

constexpr double kSilence = 0.004;  // of the peak: about one step of an 8-bit sample
constexpr double kCeiling = 0.95;

double timeOf(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

Sound withGain(Sound sound, auto gainAtTime) {
    for (std::size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] *= gainAtTime(timeOf(i));
    return sound;
}

// Turns the level down just before each peak that would pass the ceiling, and slowly up again after it.
void limit(std::initializer_list<Sound*> channels, double gain) {
    constexpr double kAttackStep = 1.0 / samplesIn(0.004), kReleaseStep = 1.0 / samplesIn(0.08);
    const std::size_t length = (*channels.begin())->samples.size();
    std::vector<double> allowed(length, 1);
    for (const Sound* channel : channels) {
        for (std::size_t i = 0; i < length; ++i) {
            allowed[i] = std::min(allowed[i], kCeiling / std::max(std::abs(channel->samples[i] * gain), kCeiling));
        }
    }
    for (std::size_t i = 1; i < length; ++i) allowed[i] = std::min(allowed[i], allowed[i - 1] + kReleaseStep);
    for (std::size_t i = length; i > 1; --i) allowed[i - 2] = std::min(allowed[i - 2], allowed[i - 1] + kAttackStep);
    for (Sound* channel : channels) {
        for (std::size_t i = 0; i < length; ++i) channel->samples[i] *= gain * allowed[i];
    }
}

double gainFrom(double level, double wanted) { return level > 0 ? wanted / level : 1; }

double interpolate(const std::vector<double>& values, double progress, auto between) {
    const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return index + 1 < values.size() ? between(values[index], values[index + 1], place - std::floor(place))
                                     : values.back();
}

}  // namespace

double Curve::at(double progress) const {
    return interpolate(values_, progress, [](double from, double to, double t) { return mix(from, to, t); });
}

double Curve::pitchAt(double progress) const {
    return interpolate(values_, progress,
                       [](double from, double to, double t) { return from * std::pow(to / from, t); });
}

double Sound::peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Sound::loudness() const {
    constexpr std::size_t kBlock = samplesIn(0.05);
    constexpr double kPause = 0.03;  // of the peak
    const double pausePower = std::pow(peak() * kPause, 2);
    double energy = 0, counted = 0;
    for (std::size_t start = 0; start < samples.size(); start += kBlock) {
        const std::size_t length = std::min(kBlock, samples.size() - start);
        double blockEnergy = 0;
        for (std::size_t i = start; i < start + length; ++i) blockEnergy += samples[i] * samples[i];
        if (blockEnergy <= pausePower * length) continue;
        energy += blockEnergy;
        counted += length;
    }
    return counted > 0 ? std::sqrt(energy / counted) : 0;
}

Sound& Sound::add(const Sound& other, double start, double gain) {
    const std::size_t offset = samplesIn(start), length = other.samples.size();
    samples.resize(std::max(samples.size(), offset + length));
    for (std::size_t i = length; i-- > 0;) samples[offset + i] += other.samples[i] * gain;  // `other` may be this
    return *this;
}

Sound Sound::then(const Sound& next, double pause) const { return Sound(*this).add(next, seconds() + pause); }

Sound Sound::repeated(int times, double interval) const {
    Sound result;
    for (int i = 0; i < times; ++i) result.add(*this, i * interval);
    return result;
}

Sound Sound::lasting(double seconds) const {
    Sound result = *this;
    result.samples.resize(samplesIn(seconds));
    return result;
}

Sound Sound::trimmed() const {
    const auto audible = [floor = peak() * kSilence](float sample) { return std::abs(sample) > floor; };
    const auto first = std::ranges::find_if(samples, audible);
    if (first == samples.end()) return {};
    return {{first, std::find_if(samples.rbegin(), samples.rend(), audible).base()}};
}

Sound Sound::reversed() const { return {{samples.rbegin(), samples.rend()}}; }

Sound Sound::looped(double overlap) const {
    const std::size_t shared = std::min(samplesIn(overlap), samples.size() / 2), length = samples.size() - shared;
    Sound result = lasting(timeOf(length));
    for (std::size_t i = 0; i < shared; ++i) {
        const double angle = 90.0 * i / shared;
        result.samples[i] = samples[i] * sine(angle) + samples[length + i] * cosine(angle);
    }
    return result;
}

Sound Sound::atSpeed(double factor) const {
    Sound result;
    for (double place = 0; place + 1 < samples.size(); place += factor) {
        const auto index = static_cast<std::size_t>(place);
        result.samples.push_back(mix(samples[index], samples[index + 1], place - index));
    }
    return result;
}

Sound Sound::shaped(const Curve& gain) const {
    return withGain(*this, [&](double time) { return gain.at(time / seconds()); });
}

Sound Sound::faded(double in, double out) const {
    const auto rise = [](double time, double span) { return time < span ? time / span : 1; };
    return withGain(*this, [&](double time) { return rise(time, in) * rise(seconds() - time, out); });
}

Sound Sound::decaying(double halfLife) const {
    constexpr double kClickFree = 0.002;
    return withGain(*this, [&](double time) { return std::exp2(-time / halfLife); }).faded(kClickFree, 4 * kClickFree);
}

Sound Sound::fluttering(const Curve& frequency, double depth) const {
    double angle = 0;
    return withGain(*this, [&](double time) {
        angle += kFullTurn * frequency.pitchAt(time / seconds()) / kSampleRate;
        return 1 - depth * (1 - cosine(angle)) / 2;
    });
}

Sound Sound::normalized(double newPeak) const { return shaped(gainFrom(peak(), newPeak)); }

Sound Sound::levelled(double newLoudness) const {
    Sound result = *this;
    limit({&result}, gainFrom(loudness(), newLoudness));
    return result;
}

Stereo Stereo::lasting(double seconds, double fadeOut) const {
    return {left.lasting(seconds).faded(0, fadeOut), right.lasting(seconds).faded(0, fadeOut)};
}

Stereo Stereo::levelled(double newLoudness) const {
    Stereo result = lasting(std::max(left.seconds(), right.seconds()), 0);
    limit({&result.left, &result.right}, gainFrom(mono().loudness(), newLoudness));
    return result;
}

Stereo& Stereo::voiceOver(const Sound& speech, double start, double duck) {
    constexpr double kDip = 0.25;
    const double end = start + speech.seconds();
    const auto gainAtTime = [&](double time) {
        return mix(1, duck, smoothRamp(start - kDip, start, time) - smoothRamp(end, end + kDip, time));
    };
    *this = lasting(std::max({left.seconds(), right.seconds(), end}), 0);
    for (Sound* channel : {&left, &right})
        *channel = withGain(*channel, gainAtTime).add(speech, start).lasting(seconds());
    limit({&left, &right}, 1);
    return *this;
}

Sound finishedSample(const Sound& sound, double loudness) {
    constexpr double kRumbleBelow = 35;    // hertz
    constexpr double kHighestPeak = 0.88;  // -1.1 dB of full scale
    Sound ready = sound.highPass(kRumbleBelow).trimmed().faded(0.002, 0.02).levelled(loudness);
    if (ready.peak() > kHighestPeak) ready = ready.normalized(kHighestPeak);
    return ready;
}

}  // namespace kit
