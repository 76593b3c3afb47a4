// What the stages sound like around the track, and what breaks in them: stone, bone, timber and web.
#include "content/kit/audio/synth.h"
#include "content/korva/sounds/samples.h"
#include "games/KORVA/defs/sounds.h"

namespace ride {

using namespace kit;

namespace {

Sound boom(double frequency, double halfLife) {
    return tone(Wave::Sine, {frequency * 2, frequency, frequency * 0.7}, 7 * halfLife).decaying(halfLife).driven(2);
}

// Stone: a dull blow with grit in it, and chips that fall after.
Sound stoneCrash(double size, std::uint64_t seed) {
    const Sound blow = noise(0.8 * size, seed).lowPass({5000, 600, 150}).decaying(0.08 * size).normalized();
    const Sound grit = crackle(0.9 * size, {200, 60, 8}, seed + 1).bandPass(2600, 1).shaped({1, 0.6, 0}).normalized();
    return (blow + boom(70 / size, 0.06 * size) * 0.6).add(grit, 0.05, 0.5).reverberant(0.7, 0.22);
}

// Dry bones knocked together: hollow, high clicks.
Sound boneClicks(int clicks, double spacing, std::uint64_t seed) {
    Sound run;
    for (int click = 0; click < clicks; ++click) {
        const double pitch = 1 + 0.15 * ((click * 7 + static_cast<int>(seed)) % 5);
        run.add(noise(0.06, seed + click).bandPass(1700 * pitch, 9).decaying(0.008).normalized(), click * spacing,
                1 - 0.05 * click);
    }
    return run.reverberant(0.4, 0.2);
}

Sound boneCrack(std::uint64_t seed) {
    const Sound snap = noise(0.15, seed).bandPass(2200, 2).decaying(0.012).normalized();
    return (snap + boneClicks(5, 0.035, seed + 3) * 0.6 + boom(120, 0.02) * 0.4).reverberant(0.4, 0.2);
}

Sound burst() {
    const Sound blast = noise(0.9, 40).lowPass({6000, 500, 120}).decaying(0.1).normalized();
    return (blast + boom(55, 0.09) + boneClicks(8, 0.05, 41) * 0.4).driven(1.5).reverberant(0.8, 0.25);
}

Sound rumble(double seconds, std::uint64_t seed) {
    return noise(seconds, seed).lowPass(160, 1.4).fluttering({3, 7, 2}, 0.5).shaped({0, 1, 0.8, 1, 0}).normalized();
}

Sound quake() { return (rumble(3, 42) + stoneCrash(1.4, 43) * 0.3).driven(1.4); }

Sound waterfall() {
    const Sound roar = noise(4, 44).lowPass(2500).normalized() * 0.7 + noise(4, 45).bandPass(600, 1).normalized() * 0.4;
    return roar.shaped({0, 1, 1, 1, 1, 0}).reverberant(0.6, 0.2);
}

Sound splash() {
    const Sound hit = noise(0.7, 46).bandPass({1500, 800}, 1).decaying(0.09).normalized();
    return (hit + crackle(0.8, {300, 50}, 47).bandPass(3500, 2) * 0.4).reverberant(0.5, 0.2);
}

Sound thunder() {
    Sound crack = noise(0.3, 48).highPass(900).decaying(0.05).normalized();
    const Sound roll =
        noise(4, 49).lowPass({900, 300, 120}).fluttering({6, 2}, 0.6).shaped({1, 0.9, 0.5, 0}).normalized();
    return crack.add(roll, 0.08, 0.9).reverberant(2, 0.4);
}

Sound owl() {
    const Sound hoot = tone(Wave::Sine, {370, 400, 340}, 0.35, {6, 0.2}).shaped({0, 1, 0.8, 0});
    Sound call = hoot;
    return call.add(hoot.atSpeed(0.95), 0.55, 0.8).add(hoot.atSpeed(0.9), 0.85, 0.6).reverberant(1.5, 0.35);
}

Sound caveMoan() {
    const Sound wind = noise(3.5, 50).bandPass({220, 340, 260, 200}, 9).shaped({0, 1, 0.7, 0}).normalized();
    return (wind + wind.atSpeed(1.5) * 0.4).reverberant(2, 0.45);
}

Sound caveGrowl() {
    const Sound growl = tone(Wave::Saw, {55, 62, 48}, 2.2).lowPass(400, 3).fluttering({28, 34}, 0.7);
    return growl.shaped({0, 1, 0.6, 0}).reverberant(2.2, 0.55);
}

Sound fallingStones() {
    Sound fall;
    for (int stone = 0; stone < 5; ++stone) fall.add(stoneCrash(0.35, 60 + stone), stone * 0.23, 1 - 0.15 * stone);
    return fall.reverberant(1.6, 0.45);
}

Sound deepRumble() { return (rumble(3.5, 66) + boom(40, 0.3) * 0.5).reverberant(1.8, 0.4); }

Sound lever() {
    const Sound clunk = noise(0.3, 70).bandPass(500, 3).decaying(0.03).normalized();
    Sound squeal = tone(Wave::Saw, {900, 1200, 1050}, 0.35).bandPass(1100, 6).shaped({0, 1, 0}).normalized();
    return squeal.add(clunk + boom(140, 0.03), 0.3, 1).add(fmTone(300, 0.6, 3.5, {3, 0}).decaying(0.1), 0.3, 0.4);
}

Sound whoosh(double seconds, std::uint64_t seed) {
    return noise(seconds, seed).bandPass({400, 1600, 500}, 2).shaped({0, 1, 0.3, 0}).normalized();
}

Sound sizzle() {
    return (crackle(1, {900, 300}, 72).highPass(3000) + noise(1, 73).highPass(5000) * 0.3).shaped({1, 0.5, 0});
}

Sound tear() {
    Sound rip = noise(0.5, 74).bandPass({2500, 4000}, 2).fluttering({90, 40}, 0.8).shaped({0.4, 1, 0.3, 0});
    return rip.normalized().reverberant(0.3, 0.15);
}

Sound blow() {
    const Sound smack = noise(0.2, 75).bandPass(900, 1.5).decaying(0.02).normalized();
    return (smack + boom(90, 0.04)).driven(1.6).reverberant(0.3, 0.15);
}

}  // namespace

Samples worldSounds() {
    using namespace korva::sound;
    return {
        {kBurst, "burst", finished(burst(), loudness::kStrong)},
        {kRockmanHit, "crunch", finished(stoneCrash(0.8, 1) + blow() * 0.6, loudness::kStrong)},
        {kRockHit, "rockhit", finished(stoneCrash(1.2, 2), loudness::kStrong)},
        {kSkeletonHit, "bones1", finished(boneCrack(3), loudness::kStrong)},
        {kSkeletonHitToo, "bones2", finished(boneCrack(9), loudness::kStrong)},
        {kOwl, "owl", finished(owl(), loudness::kFaint)},
        {kQuake, "quake", finished(quake(), loudness::kStrong)},
        {kFallingStones, "stones", finished(fallingStones(), loudness::kFaint)},
        {kDeepRumble, "deep", finished(deepRumble(), loudness::kFaint)},
        {kCaveMoan, "moan", finished(caveMoan(), loudness::kFaint)},
        {kCaveGrowl, "growl", finished(caveGrowl(), loudness::kFaint)},
        {kWaterfall, "falls", finished(waterfall(), loudness::kModest)},
        {kRockRumble, "rumble", finished(rumble(1.5, 80), loudness::kModest)},
        {kRockCrash, "crash", finished(stoneCrash(1.5, 81), loudness::kStrong)},
        {kRubble, "rubble", finished(stoneCrash(0.6, 82), loudness::kModest)},
        {kStoneChips, "chips", finished(stoneCrash(0.4, 83), loudness::kModest)},
        {kBoneClack, "clack", finished(boneClicks(3, 0.09, 84), loudness::kModest)},
        {kBoneRattle, "rattle", finished(boneClicks(14, 0.06, 85), loudness::kFaint)},
        {kSwitch, "lever", finished(lever(), loudness::kModest)},
        {kThrownRock, "throw", finished(whoosh(0.8, 86), loudness::kModest)},
        {kSizzle, "sizzle", finished(sizzle(), loudness::kModest)},
        {kSplash, "splash", finished(splash(), loudness::kModest)},
        {kThunder, "thunder", finished(thunder(), loudness::kModest)},
        {kCobweb, "cobweb", finished(tear(), loudness::kModest)},
        {kBlow, "blow", finished(blow(), loudness::kStrong)},
    };
}

}  // namespace ride
