#include "content/vk7/sounds/ingredients.h"

#include "content/kit/base/random.h"

namespace temple {

using namespace kit;

namespace {

constexpr double kHalfLivesToSilence = 7;

}  // namespace

// Overdriven, so that it has overtones that a small loudspeaker can play.
Sound thud(double frequency, double halfLife) {
    const Curve drop{2.2 * frequency, frequency, 0.85 * frequency, 0.8 * frequency, 0.75 * frequency};
    return tone(Wave::Sine, drop, kHalfLivesToSilence * halfLife).decaying(halfLife).driven(2);
}

Sound clang(double frequency, double halfLife) {
    Sound bar;
    for (const double partial : {1.0, 1.51, 2.76, 4.07, 5.4}) {
        const Sound ring = tone(Wave::Sine, frequency * partial, kHalfLivesToSilence * halfLife);
        bar.add(ring.decaying(halfLife * 2 / (1 + partial)), 0, 1 / (1 + partial));
    }
    return bar.normalized();
}

Sound chime(std::string_view note, double halfLife) {
    return fmTone(frequencyOf(note), kHalfLivesToSilence * halfLife, 2, {1.4, 0.4, 0.1, 0}).decaying(halfLife);
}

Sound chimes(std::initializer_list<std::string_view> notes, double interval, double halfLife) {
    Sound run;
    int played = 0;
    for (const std::string_view note : notes) run.add(chime(note, halfLife), played++ * interval);
    return run.normalized();
}

Sound whoosh(const Curve& centre, double seconds, std::uint64_t seed) {
    return noise(seconds, seed).bandPass(centre).shaped({0, 0.5, 1, 0.5, 0.15, 0}).normalized();
}

Sound sparkle(double seconds, std::uint64_t seed) {
    constexpr std::string_view kNotes[] = {"d7", "e7", "a7", "d8", "a6"};
    constexpr double kInterval = 0.045;
    Random random(seed);
    Sound glints;
    for (double time = 0; time < seconds; time += kInterval) {
        const double frequency = frequencyOf(kNotes[random.below(std::size(kNotes))]);
        glints.add(tone(Wave::Sine, frequency, 0.2).decaying(0.03), time, 1 - time / seconds);
    }
    return glints.normalized();
}

Sound finished(const Sound& sound, double loudness) {
    constexpr double kInaudible = 30;  // hertz
    return sound.highPass(kInaudible).trimmed().faded(0.001, 0.01).levelled(loudness);
}

}  // namespace temple
