// The guns: the crew's pistols, the robots' cannons, the flyers' blasters, the lasers across the halls, and what a
// shot does where it lands.
#include "content/kit/audio/synth.h"
#include "content/plh/sounds/samples.h"

namespace heist {

using namespace kit;

namespace {

Sound thud(double frequency, double halfLife) {
    return tone(Wave::Sine, {frequency * 1.8, frequency, frequency * 0.8}, 8 * halfLife).decaying(halfLife);
}

Sound clang(double frequency, double halfLife) {
    return fmTone(frequency, 10 * halfLife, 3.5, {5, 0}).decaying(halfLife);
}

// A sharp crack that the marble halls throw back.
Sound pistol() {
    const Sound crack = noise(0.3, 71).lowPass({9000, 1500}).decaying(0.018).normalized();
    return (crack + thud(150, 0.03) * 0.8).driven(1.6).reverberant(1.0, 0.3);
}

Sound cannon() {
    const Sound blast = noise(0.8, 72).lowPass({5000, 500, 150}).decaying(0.07).normalized();
    const Sound servo = tone(Wave::Square, {400, 900}, 0.15).lowPass(2000) * 0.25;
    return (blast + thud(70, 0.08)).driven(1.8).add(servo, 0.25, 1).reverberant(0.9, 0.25);
}

Sound blaster() {
    const Sound zap = tone(Wave::Saw, {2600, 300}, 0.3).lowPass({8000, 1200}, 3).decaying(0.07);
    return (zap + noise(0.1, 73).highPass(3000).decaying(0.01) * 0.5).echoing(0.09, 0.25);
}

Sound punch() { return (noise(0.15, 74).lowPass(1800).decaying(0.02).normalized() + thud(100, 0.04)).driven(1.3); }

// The beam warming: a hum that rises into a whine.
Sound laserWarm() {
    const Sound hum = tone(Wave::Saw, {110, 220, 880}, 1.0).lowPass({600, 4000}, 2).shaped({0, 0.6, 1});
    return (hum + tone(Wave::Sine, {440, 1760}, 1.0) * 0.3).fluttering(30, 0.3);
}

Sound sizzle() {
    const Sound burn = noise(0.6, 75).bandPass({5000, 3000}, 1.5).fluttering({40, 20}, 0.6).decaying(0.15);
    return burn + tone(Wave::Saw, {900, 400}, 0.4).lowPass(2500).decaying(0.08) * 0.4;
}

Sound ricochet() {
    const Sound hit = noise(0.25, 76).lowPass({8000, 700}).decaying(0.03).normalized();
    const Sound whine = tone(Wave::Sine, {3600, 1800, 1200}, 0.45, {35, 0.4}).decaying(0.1);
    return (hit + clang(520, 0.05) * 0.6).add(whine, 0.02, 0.35).reverberant(0.8, 0.25);
}

Sound explosion() {
    const Sound blast = noise(1.6, 77).lowPass({7000, 600, 120}).decaying(0.25).normalized();
    const Sound debris = crackle(1.4, {250, 60, 6}, 78).bandPass(2200, 1).shaped({1, 0.6, 0}).normalized();
    return (blast + thud(45, 0.2)).driven(2).add(debris, 0.08, 0.35).reverberant(1.3, 0.3);
}

Sound metalHit() { return (clang(380, 0.08) + clang(610, 0.05) * 0.6 + thud(120, 0.03) * 0.6).reverberant(0.7, 0.2); }

Sound bodyHit(double pitch) {
    return (noise(0.2, 79).lowPass(1200 * pitch).decaying(0.03).normalized() + thud(90 * pitch, 0.05)).driven(1.3);
}

}  // namespace

Samples gunSounds() {
    return {
        {75, "pistol", 120, finished(pistol(), loudness::kStrong)},
        {76, "punch", 110, finished(punch(), loudness::kModest)},
        {77, "laserwrm", 100, finished(laserWarm(), loudness::kModest)},
        {78, "cannon", 120, finished(cannon(), loudness::kStrong)},
        {79, "blaster", 115, finished(blaster(), loudness::kStrong)},
        {80, "thud", 110, finished(bodyHit(0.8), loudness::kModest)},
        {85, "hit", 110, finished(bodyHit(1), loudness::kModest)},
        {86, "hitsoft", 100, finished(bodyHit(1.3), loudness::kModest)},
        {87, "sizzle", 110, finished(sizzle(), loudness::kModest)},
        {98, "ricochet", 105, finished(ricochet(), loudness::kModest)},
        {113, "clang", 115, finished(metalHit(), loudness::kStrong)},
        {121, "explode", 127, finished(explosion(), loudness::kStrong)},
    };
}

}  // namespace heist
