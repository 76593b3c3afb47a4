#include "content/kit/audio/synth.h"

#include "content/kit/audio/pitch.h"
#include "content/kit/base/numbers.h"
#include "content/kit/base/random.h"

namespace kit {
namespace {

// sampleAt(progress) is called for each sample in turn.
Sound synthesize(double seconds, auto sampleAt) {
    Sound sound = silence(seconds);
    double index = 0;
    for (float& sample : sound.samples) sample = sampleAt(index++ / sound.samples.size());
    return sound;
}

// The jump is rounded over a sample on either side, or high notes would alias.
double saw(double cycles, double step) {
    const double phase = cycles - std::floor(cycles);
    const double after = std::max(1 - phase / step, 0.0), before = std::max(1 - (1 - phase) / step, 0.0);
    return 2 * phase - 1 + after * after - before * before;
}

double waveAt(Wave wave, double cycles, double step) {
    switch (wave) {
        case Wave::Sine: return sine(kFullTurn * cycles);
        case Wave::Triangle: return degrees(std::asin(sine(kFullTurn * cycles))) / 90;
        case Wave::Square: return saw(cycles + 0.5, step) - saw(cycles, step);
        default: return saw(cycles, step);
    }
}

}  // namespace

Sound silence(double seconds) { return Sound().lasting(seconds); }

Sound tone(Wave wave, const Curve& frequency, double seconds, Vibrato vibrato) {
    double cycles = 0;
    return synthesize(seconds, [&](double progress) {
        const double bend = vibrato.semitones * sine(kFullTurn * vibrato.frequency * progress * seconds);
        const double step = frequency.pitchAt(progress) * std::exp2(bend / kOctave) / kSampleRate;
        return waveAt(wave, cycles += step, step);
    });
}

Sound noise(double seconds, std::uint64_t seed) {
    Random random(seed);
    return synthesize(seconds, [&](double) { return random.between(-1, 1); });
}

Sound crackle(double seconds, const Curve& clicksPerSecond, std::uint64_t seed) {
    constexpr double kClickDecay = 0.97;
    Random random(seed);
    double level = 0;
    return synthesize(seconds, [&](double progress) {
        level = random.unit() * kSampleRate < clicksPerSecond.at(progress) ? random.unit() : level * kClickDecay;
        return level * random.between(-1, 1);
    });
}

Sound fmTone(const Curve& frequency, double seconds, double ratio, const Curve& depth) {
    double angle = 0;
    return synthesize(seconds, [&](double progress) {
        angle += radians(kFullTurn) * frequency.pitchAt(progress) / kSampleRate;
        return std::sin(angle + depth.at(progress) * std::sin(angle * ratio));
    });
}

double frequencyOf(std::string_view note) {
    constexpr double kConcertPitch = 440, kConcertKey = 69;
    int octave = 4;
    return kConcertPitch * std::exp2((keyOf(note, octave) - kConcertKey) / kOctave);
}

}  // namespace kit
