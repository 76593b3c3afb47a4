// The bank's guards: the walking robots, the flyers and the spinning drones, the bats of the old vaults, and the
// crew's own cries when a shot finds them.
#include "content/kit/audio/speech.h"
#include "content/kit/audio/synth.h"
#include "content/plh/sounds/samples.h"

namespace heist {

using namespace kit;

namespace {

Sound clank(double frequency, double halfLife) {
    return fmTone(frequency, 10 * halfLife, 3.5, {6, 0}).decaying(halfLife);
}

// A servo whirring up, and a steel foot set down.
Sound robotStep() {
    const Sound servo = tone(Wave::Square, {180, 420, 300}, 0.35).lowPass(1800, 2).shaped({0, 1, 0.4}) * 0.4;
    return (servo + silence(0.25).then(clank(240, 0.05))).reverberant(0.6, 0.2);
}

Sound robotHit() {
    const Sound buzz = tone(Wave::Saw, 95, 0.5).fluttering(28, 0.8).lowPass(3000).decaying(0.12) * 0.6;
    return (clank(330, 0.08) + clank(505, 0.05) * 0.5 + buzz).reverberant(0.6, 0.2);
}

Sound flyerHit() {
    const Sound sputter = noise(0.6, 81).bandPass({1200, 500}, 2).fluttering({22, 9}, 1).decaying(0.15);
    return (sputter + tone(Wave::Saw, {800, 200}, 0.5).lowPass(2000).decaying(0.1) * 0.5).reverberant(0.5, 0.2);
}

Sound spinner() {
    const Sound blades = noise(1.0, 82).bandPass({700, 1100, 700}, 3).fluttering(36, 0.9);
    return (blades + tone(Wave::Triangle, {200, 330, 200}, 1.0) * 0.3).shaped({0, 1, 1, 0});
}

// A squeak high above the voice, and wings that beat.
Sound batScreech() {
    Sound squeaks;
    for (int call = 0; call < 3; ++call)
        squeaks.add(tone(Wave::Sine, {7200, 9400, 6100}, 0.07, {60, 1.5}).decaying(0.02), 0.09 * call, 1 - 0.2 * call);
    return squeaks.reverberant(0.9, 0.3);
}

Sound batWings() {
    Sound flaps;
    for (int beat = 0; beat < 12; ++beat)
        flaps.add(noise(0.06, 83 + beat).bandPass(900, 1.5).decaying(0.015), 0.085 * beat, 1 - 0.04 * beat);
    return (flaps + batScreech() * 0.4).reverberant(0.8, 0.3);
}

Sound cry(const std::string& words, const Speaker& speaker) { return speak(words, speaker).reverberant(0.5, 0.15); }

}  // namespace

Samples enemySounds() {
    const Speaker man{.voice = "en-us+m2", .wordsPerMinute = 180, .pitch = 40, .liveliness = 90};
    const Speaker woman{.voice = "en-us+f3", .wordsPerMinute = 180, .pitch = 60, .liveliness = 90};
    return {
        {88, "robohit", 115, finished(robotHit(), loudness::kStrong)},
        {89, "flyhit", 110, finished(flyerHit(), loudness::kModest)},
        {91, "robostep", 100, finished(robotStep(), loudness::kModest)},
        {101, "bats", 100, finished(batWings(), loudness::kModest)},
        {103, "ugh", 120, finished(cry("Ugh!", man), loudness::kStrong)},
        {104, "oof", 120, finished(cry("Oof!", man), loudness::kStrong)},
        {105, "ow", 120, finished(cry("Ow!", woman), loudness::kStrong)},
        {111, "spinner", 95, finished(spinner(), loudness::kFaint)},
        {115, "screech", 100, finished(batScreech(), loudness::kModest)},
    };
}

}  // namespace heist
