// The cart on its rails, the rider's gun, the clock and the coin, and the pick-ups along the track.
#include "content/kit/audio/synth.h"
#include "content/korva/sounds/samples.h"
#include "games/KORVA/defs/sounds.h"

namespace ride {

using namespace kit;

namespace {

// Iron on iron: a short knock with the ring of the wheel in it.
Sound wheelKnock(double pitch, std::uint64_t seed) {
    const Sound knock = noise(0.12, seed).bandPass(700 * pitch, 2).decaying(0.014).normalized();
    const Sound ring = fmTone(540 * pitch, 0.25, 2.7, {3, 0}).decaying(0.04);
    return (knock + ring * 0.35 + tone(Wave::Sine, {150 * pitch, 90 * pitch}, 0.12).decaying(0.02) * 0.8);
}

// The grind of the wheels, with a knock at each rail joint, two joints a second. The ride starts it again as it
// ends, so it begins and ends at full strength.
Sound rolling() {
    constexpr double kSeconds = 2.0;
    Sound grind = noise(kSeconds, 3).lowPass(380, 1.2).normalized() * 0.6;
    grind.add(noise(kSeconds, 4).bandPass({1900, 2300, 1900}, 6).normalized() * 0.12);
    for (double at = 0.1; at < kSeconds; at += 0.5) grind.add(wheelKnock(1, 5).add(wheelKnock(0.96, 6), 0.09), at, 0.7);
    return grind.lasting(kSeconds);
}

Sound clatter() {
    Sound run;
    for (int knock = 0; knock < 6; ++knock) run.add(wheelKnock(1 + 0.03 * (knock % 2), 10 + knock), knock * 0.07);
    return run.reverberant(0.3, 0.15);
}

Sound landing() {
    const Sound slam = noise(0.6, 12).lowPass({3000, 300}).decaying(0.09).normalized();
    const Sound boom = tone(Wave::Sine, {110, 50}, 0.7).decaying(0.12).driven(2);
    return (slam + boom + wheelKnock(0.8, 13) * 0.8).reverberant(0.6, 0.2);
}

// A wooden escapement in a great clock.
Sound tick() {
    const Sound tock = noise(0.1, 14).bandPass(1300, 4).decaying(0.01).normalized();
    return (tock + tone(Wave::Sine, 880, 0.1).decaying(0.012) * 0.4).reverberant(0.5, 0.25);
}

Sound gun() {
    const Sound zap = tone(Wave::Saw, {2600, 700, 240}, 0.3).lowPass({8000, 1200}, 2).decaying(0.06);
    const Sound snap = noise(0.05, 15).highPass(2500).decaying(0.008);
    return (zap * 0.6 + snap).echoing(0.09, 0.25);
}

Sound powerGun() {
    const Sound bolt = fmTone({1400, 320, 110}, 0.5, 0.5, {6, 1}).fluttering({50, 20}, 0.6).decaying(0.1);
    const Sound blast = noise(0.5, 16).lowPass({7000, 400}, 1.5).decaying(0.07);
    return (bolt + blast + gun() * 0.6).driven(1.7).reverberant(0.5, 0.2);
}

Sound coin() {
    Sound first = fmTone(1568, 0.5, 3.5, {4, 0}).decaying(0.09);
    const Sound second = fmTone(2093, 0.8, 3.5, {4, 0}).decaying(0.16);
    return first.add(second, 0.08);
}

// A struck bell, low, the way a dark ride marks its moments.
Sound bell(double frequency, double halfLife) {
    Sound bell = fmTone(frequency, 7 * halfLife, 1.4, {5, 1.2, 0.3}).decaying(halfLife);
    bell.add(fmTone(frequency * 2.01, 5 * halfLife, 1.4, {3, 0}).decaying(halfLife * 0.6), 0, 0.4);
    return bell;
}

Sound title() {
    const Sound swell = noise(3, 17).bandPass({180, 260, 400}, 3).shaped({0, 1, 0.6, 0}).normalized() * 0.5;
    return (bell(65.4, 0.7) + swell).add(bell(98, 0.6), 0.6, 0.6).reverberant(1.8, 0.35);
}

Sound bonusChime() {
    Sound run;
    int step = 0;
    for (const double note : {523.3, 659.3, 784.0, 1046.5}) run.add(bell(note, 0.18), step++ * 0.09, 0.8);
    return run.reverberant(0.8, 0.25);
}

Sound korvaCall() {
    const Sound choir =
        tone(Wave::Triangle, {220, 233, 220}, 2.2, {5, 0.2}) + tone(Wave::Triangle, 330, 2.2, {4.5, 0.2});
    return choir.lowPass(1500).shaped({0, 1, 0.8, 0}).add(bell(440, 0.4), 0.1, 0.5).reverberant(1.5, 0.4);
}

}  // namespace

Samples rideSounds() {
    using namespace korva::sound;
    return {
        {kBonusChime, "bonus", finished(bonusChime(), loudness::kStrong)},
        {kTitle, "title", finished(title(), loudness::kStrong)},
        {kRolling, "rolling", finished(rolling(), loudness::kFaint)},
        {kClatter, "clatter", finished(clatter(), loudness::kModest)},
        {kLanding, "landing", finished(landing(), loudness::kStrong)},
        {kTick, "tick", finished(tick(), loudness::kModest)},
        {kGun, "gun", finished(gun(), loudness::kModest)},
        {kPowerGun, "powergun", finished(powerGun(), loudness::kStrong)},
        {kCoin, "coin", finished(coin(), loudness::kModest)},
        {kKorvaCall, "korva", finished(korvaCall(), loudness::kModest)},
    };
}

}  // namespace ride
