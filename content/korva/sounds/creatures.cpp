// The voices of what lives along the track, from the bats' squeaks to the dragon's roar, and the sounds of their ends.
#include "content/kit/audio/synth.h"
#include "content/korva/sounds/samples.h"
#include "games/KORVA/defs/sounds.h"

namespace ride {

using namespace kit;

namespace {

// The resonances of an open throat, in hertz; a bigger beast scales them down.
struct Throat {
    double first, second, third;
};
constexpr Throat kAh{760, 1150, 2500}, kOh{520, 860, 2450}, kOo{340, 800, 2300}, kEe{330, 2200, 2900};

struct Call {
    double size;  // 1 a man; above 1 larger and lower
    Throat from, to;
    Curve pitch;
    double seconds;
    double rasp;  // 0 clean to 1 a snarl
};

// Cords through a throat: a saw with breath, filtered by three resonances that move from one vowel to the next.
Sound voice(const Call& call, std::uint64_t seed) {
    const Sound cords = tone(Wave::Saw, call.pitch, call.seconds, {5, 0.4}).fluttering({40, 60, 35}, call.rasp);
    const Sound source = cords + noise(call.seconds, seed).shaped({0.3, 0.15, 0.4}) * (0.3 + call.rasp);
    const auto band = [&](double Throat::*which, double sharpness) {
        return source.bandPass({call.from.*which / call.size, call.to.*which / call.size}, sharpness);
    };
    const Sound sung = band(&Throat::first, 4) + band(&Throat::second, 6) * 0.8 + band(&Throat::third, 8) * 0.4;
    return sung.normalized().driven(1 + call.rasp).shaped({0, 1, 1, 0.7, 0}).faded(0.03, 0.05);
}

Sound roar(const Call& call, std::uint64_t seed, double room) { return voice(call, seed).reverberant(room, 0.3); }

Sound squeak(double pitch, std::uint64_t seed) {
    Sound run;
    for (int chirp = 0; chirp < 3; ++chirp)
        run.add(tone(Wave::Sine, {pitch * 1.2, pitch, pitch * 1.4}, 0.06).shaped({0, 1, 0}), chirp * 0.09, 1);
    return (run + noise(0.3, seed).highPass(6000).decaying(0.03) * 0.2).reverberant(0.3, 0.15);
}

Sound wings() {
    Sound beat;
    for (int flap = 0; flap < 6; ++flap) {
        beat.add(noise(0.14, 90 + flap).bandPass({500, 1300}, 1.5).shaped({0, 1, 0.2, 0}).normalized(), flap * 0.16,
                 flap % 2 ? 0.7 : 1);
    }
    return beat.add(squeak(4200, 97) * 0.25, 0.3);
}

Sound stoneShatter(std::uint64_t seed) {
    Sound crack = noise(0.6, seed).lowPass({7000, 800}).decaying(0.06).normalized();
    const Sound shards = crackle(0.9, {260, 40, 4}, seed + 1).bandPass(3200, 1).shaped({1, 0.5, 0}).normalized();
    return crack.add(shards, 0.03, 0.7).reverberant(0.8, 0.25);
}

Sound dragonDeath() {
    Sound fall = roar({3.2, kAh, kOo, {120, 150, 60, 35}, 2.4, 0.8}, 100, 1.6);
    const Sound crash = noise(1.2, 101).lowPass({3000, 200}).decaying(0.2).normalized();
    return fall.add(crash, 1.9, 0.9);
}

Sound demonHum() {
    const Sound drone = tone(Wave::Saw, {73, 78, 73}, 2.4, {3, 0.5}) + tone(Wave::Saw, 110, 2.4, {4, 0.3}) * 0.5;
    return drone.lowPass(700, 2).fluttering({7, 11}, 0.5).shaped({0, 1, 1, 0}).reverberant(1.2, 0.35);
}

Sound devilLaugh(double pitch, std::uint64_t seed) {
    Sound laugh;
    for (int ha = 0; ha < 4; ++ha)
        laugh.add(voice({1.15, kAh, kAh, {pitch, pitch * 0.85}, 0.17, 0.5}, seed + ha), ha * 0.2, 1 - 0.12 * ha);
    return laugh.reverberant(1.1, 0.3);
}

Sound goblinCackle(double pitch, std::uint64_t seed) {
    Sound cackle;
    for (int hee = 0; hee < 6; ++hee)
        cackle.add(voice({0.7, kEe, kEe, {pitch * 1.1, pitch}, 0.08, 0.3}, seed + hee), hee * 0.1, 1 - 0.08 * hee);
    return cackle.reverberant(0.6, 0.2);
}

Sound howl() {
    const Sound rise = voice({1.1, kOo, kOh, {330, 480, 520, 500, 380}, 2.6, 0.05}, 110);
    return rise.reverberant(2.2, 0.45);
}

}  // namespace

Samples creatureSounds() {
    using namespace korva::sound;
    return {
        {kBatDeath, "batdie", finished(squeak(3000, 1), loudness::kModest)},
        {kPain, "pain1", finished(roar({1.6, kAh, kOh, {150, 180, 110}, 0.45, 0.7}, 2, 0.6), loudness::kStrong)},
        {kPainToo, "pain2", finished(roar({1.8, kOh, kOo, {130, 160, 90}, 0.5, 0.8}, 3, 0.6), loudness::kStrong)},
        {kHowl, "howl", finished(howl(), loudness::kModest)},
        {kDragonRoar, "dragon", finished(roar({3, kAh, kOh, {90, 140, 120, 70}, 1.8, 0.9}, 4, 1.4), loudness::kStrong)},
        {kDragonDeath, "dragdie", finished(dragonDeath(), loudness::kStrong)},
        {kDemonHum, "demon", finished(demonHum(), loudness::kModest)},
        {kDemonDeath, "demdie", finished(roar({2, kEe, kOo, {260, 200, 70}, 1.4, 0.6}, 5, 1.5), loudness::kStrong)},
        {kWings, "wings", finished(wings(), loudness::kModest)},
        {kGargoyleCall, "garg1", finished(roar({0.9, kEe, kAh, {700, 900, 600}, 0.6, 0.9}, 6, 0.8), loudness::kModest)},
        {kGargoyleCallToo, "garg2", finished(roar({0.8, kAh, kEe, {800, 650}, 0.5, 1}, 7, 0.8), loudness::kModest)},
        {kGargoyleDeath, "gargdie", finished(stoneShatter(8), loudness::kStrong)},
        {kGoblinCackle, "goblin1", finished(goblinCackle(520, 9), loudness::kModest)},
        {kGoblinCackleToo, "goblin2", finished(goblinCackle(610, 20), loudness::kModest)},
        {kGoblinDeath, "gobdie",
         finished(roar({0.7, kEe, kOo, {800, 900, 300}, 0.9, 0.5}, 31, 0.8), loudness::kStrong)},
        {kGhoulGroan, "ghoul1", finished(roar({1.5, kOh, kOo, {95, 105, 85}, 1.3, 0.6}, 32, 1), loudness::kModest)},
        {kGhoulGroanToo, "ghoul2", finished(roar({1.6, kAh, kOh, {85, 100, 75}, 1.1, 0.7}, 33, 1), loudness::kModest)},
        {kGhoulDeath, "ghouldie",
         finished(roar({1.5, kAh, kOo, {140, 110, 50}, 1.6, 0.5}, 34, 1.2), loudness::kStrong)},
        {kDevilLaugh, "devil1", finished(devilLaugh(160, 35), loudness::kModest)},
        {kDevilLaughToo, "devil2", finished(devilLaugh(130, 45), loudness::kModest)},
        {kDevilDeath, "devdie", finished(roar({1.4, kAh, kEe, {180, 300, 90}, 1.5, 0.8}, 55, 1.3), loudness::kStrong)},
    };
}

}  // namespace ride
