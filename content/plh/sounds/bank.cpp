// The bank at night: its doors and its vault, shoes on its marble floors, its alarm bells and its glass.
#include "content/kit/audio/synth.h"
#include "content/plh/sounds/samples.h"

namespace heist {

using namespace kit;

namespace {

Sound thud(double frequency, double halfLife) {
    return tone(Wave::Sine, {frequency * 1.8, frequency, frequency * 0.8}, 8 * halfLife).decaying(halfLife);
}

// A hard heel on polished stone: a click with a short hollow ring from the hall.
Sound step(double pitch, std::uint64_t seed) {
    const Sound heel = noise(0.05, seed).bandPass(2600 * pitch, 3).decaying(0.006).normalized();
    const Sound body = thud(160 * pitch, 0.015) * 0.5;
    return (heel + body).reverberant(1.2, 0.28);
}

// A bell hammered fast by its striker: a bright metal tone that rattles.
Sound alarmBell(double seconds, double pitch) {
    const Sound ring = fmTone(1250 * pitch, seconds, 1.41, {4, 3}) + fmTone(2030 * pitch, seconds, 1.41, 2) * 0.4;
    return ring.fluttering(18, 0.85).shaped({0, 1, 1, 1, 0.7}).reverberant(0.8, 0.25);
}

// A heavy steel door on rollers: a grinding rumble that ends in a clank.
Sound slidingDoor() {
    const Sound grind = noise(1.1, 61).bandPass({300, 420, 260}, 1.5).fluttering({11, 14}, 0.5).shaped({0, 1, 1, 0.6});
    const Sound motor = tone(Wave::Saw, {70, 92, 70}, 1.1).lowPass(400).shaped({0, 0.6, 0.6, 0}) * 0.5;
    const Sound latch = fmTone(330, 0.5, 3.5, {5, 0}).decaying(0.06) + thud(90, 0.05);
    return (grind + motor).add(latch, 1.0, 0.9).reverberant(0.9, 0.25);
}

// The vault swinging shut: a boom under a long bell, and the alarm starting up.
Sound vaultCue() {
    const Sound boom = (thud(48, 0.25) + noise(1.5, 62).lowPass({900, 120}).decaying(0.2)).driven(1.5);
    const Sound bolts = fmTone(210, 0.6, 3.5, {6, 0}).decaying(0.08).repeated(3, 0.16);
    return (boom + bolts * 0.5).add(alarmBell(1.6, 1), 0.7, 0.45).reverberant(1.4, 0.3);
}

Sound glass() {
    const Sound smash = noise(0.5, 63).highPass(2500).decaying(0.05).normalized();
    Sound shards;
    for (int piece = 0; piece < 14; ++piece) {
        const double pitch = 3000 + 350 * ((piece * 5) % 9);
        shards.add(fmTone(pitch, 0.25, 1.41, {3, 0}).decaying(0.03), 0.05 + 0.045 * piece, 0.9 - 0.05 * piece);
    }
    return (smash + shards * 0.5 + thud(110, 0.04) * 0.5).reverberant(0.7, 0.25);
}

}  // namespace

Samples bankSounds() {
    return {
        {92, "stepl", 90, finished(step(1.0, 64), loudness::kFaint)},
        {93, "stepr", 90, finished(step(0.93, 65), loudness::kFaint)},
        {96, "door", 115, finished(slidingDoor(), loudness::kStrong)},
        {97, "bell", 100, finished(alarmBell(1.5, 1), loudness::kModest)},
        {100, "vault", 127, finished(vaultCue(), loudness::kStrong)},
        {102, "alarm", 100, finished(alarmBell(2.5, 0.84), loudness::kModest)},
        {106, "glass", 115, finished(glass(), loudness::kStrong)},
    };
}

}  // namespace heist
