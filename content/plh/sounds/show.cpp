// What goes round the game: money picked up and targets scored, the crowd, the clock and the camera, and the loop
// of music that plays while the crew wait and choose.
#include "content/kit/audio/music.h"
#include "content/kit/audio/score.h"
#include "content/kit/audio/synth.h"
#include "content/plh/sounds/samples.h"

namespace heist {

using namespace kit;

namespace {

Sound chime(double frequency, double halfLife) {
    return fmTone(frequency, 8 * halfLife, 1.41, {3, 0.5}).decaying(halfLife);
}

// Coins into a tray, and the till's bell.
Sound cashTill() {
    Sound coins;
    for (int coin = 0; coin < 6; ++coin)
        coins.add(chime(3100 + 420 * ((coin * 3) % 5), 0.03), 0.035 * coin, 1 - 0.1 * coin);
    return (coins * 0.6).add(chime(2093, 0.2), 0.22, 0.9).reverberant(0.5, 0.2);
}

Sound coin() { return (chime(2637, 0.06) + chime(3951, 0.08) * 0.7).add(chime(5274, 0.1), 0.08).reverberant(0.4, 0.2); }

Sound targetBell() { return (chime(1568, 0.25) + chime(2349, 0.2) * 0.6).reverberant(0.7, 0.25); }

Sound pop() {
    const Sound burst = noise(0.15, 91).bandPass({2500, 900}, 1.2).decaying(0.015).normalized();
    return (burst + tone(Wave::Sine, {300, 90}, 0.1).decaying(0.02) * 0.6).reverberant(0.4, 0.2);
}

// Many voices at once: a band of noise whose formants wander, with hands clapping under it.
Sound crowd(double seconds, const Curve& shout, std::uint64_t seed) {
    const Sound voices = noise(seconds, seed).bandPass({650, 900, 800}, 1.2).fluttering({5, 7, 4}, 0.4).shaped(shout);
    const Sound edge = noise(seconds, seed + 1).bandPass({1900, 2400, 2100}, 2).fluttering(6, 0.5).shaped(shout);
    return (voices + edge * 0.5).reverberant(1.2, 0.3);
}

Sound applause(double seconds, std::uint64_t seed) {
    const Sound claps = crackle(seconds, {40, 90, 90, 30}, seed).bandPass(1800, 1).normalized();
    return (claps + noise(seconds, seed + 2).bandPass(2500, 1).shaped({0, 0.3, 0.3, 0}) * 0.3).reverberant(1.0, 0.3);
}

Sound cheer() { return crowd(2.6, {0, 1, 0.9, 0.5, 0}, 92) + applause(2.6, 93) * 0.5; }

// A groan: voices sliding down together.
Sound groan() {
    Sound voices;
    for (int voice = 0; voice < 6; ++voice) {
        const double pitch = 170 + 23 * voice;
        voices.add(tone(Wave::Saw, {pitch, pitch * 0.7}, 1.6, {5.0 + voice, 0.3}).bandPass({700, 500}, 3),
                   0.03 * voice);
    }
    return (voices.shaped({0, 1, 0.8, 0}) + crowd(1.6, {0, 0.4, 0}, 94) * 0.4).reverberant(1.0, 0.3);
}

Sound click() { return noise(0.03, 95).bandPass(3500, 3).decaying(0.004).normalized() + chime(1200, 0.01) * 0.3; }

Sound tick() { return tone(Wave::Square, 1320, 0.12).lowPass(5000).decaying(0.03) + chime(2640, 0.02) * 0.3; }

// The press camera: the flash's whine as it charges, and its pop.
Sound flash() {
    const Sound charge = tone(Wave::Sine, {1800, 7000}, 0.35).shaped({0, 0.3, 0.6}) * 0.3;
    const Sound shutter = noise(0.1, 96).highPass(2000).decaying(0.01).normalized();
    return charge.then(shutter + pop() * 0.6).reverberant(0.5, 0.2);
}

// Played round and round by the card, so the end runs into the start, and nothing is trimmed or faded.
Sound prowlLoop(const std::string& text) {
    constexpr double kHighestPeak = 0.88;
    const Sound loop = perform(parseScore("prowl.txt", text), 0.5).mono().looped(0.5).levelled(kMusicLoudness);
    return loop.peak() > kHighestPeak ? loop.normalized(kHighestPeak) : loop;
}

}  // namespace

Samples showSounds(const std::string& prowlScore) {
    return {
        {74, "coin", 110, finished(coin(), loudness::kModest)},
        {90, "pop", 115, finished(pop(), loudness::kStrong)},
        {94, "target", 115, finished(targetBell(), loudness::kStrong)},
        {95, "cheer", 110, finished(cheer(), loudness::kStrong)},
        {99, "prowl", 90, prowlLoop(prowlScore)},
        {108, "flash", 110, finished(flash(), loudness::kModest)},
        {110, "click", 100, finished(click(), loudness::kFaint)},
        {116, "till", 115, finished(cashTill(), loudness::kStrong)},
        {118, "groan", 110, finished(groan(), loudness::kStrong)},
        {119, "applause", 110, finished(applause(3.5, 98), loudness::kStrong)},
        {120, "tick", 100, finished(tick(), loudness::kModest)},
    };
}

}  // namespace heist
