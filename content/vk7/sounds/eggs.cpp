// Eggs and points. The chimes keep to the notes D, E, G and A, which suit the music in minor and major alike.
#include "content/vk7/sounds/ingredients.h"
#include "content/vk7/sounds/sample.h"

namespace temple {

using namespace kit;

namespace {

Sound eggTaken() {
    Sound pop = tone(Wave::Sine, {260, 900}, 0.08).faded(0.005, 0.02) * 0.7;
    return pop.add(chimes({"a5", "d6"}, 0.08, 0.07), 0.06).reverberant(0.4, 0.15);
}

Sound goldenEggTaken() {
    const Sound run = chimes({"d5", "a5", "d6", "e6", "a6", "d7"}, 0.06, 0.16);
    return (run + clang(frequencyOf("d4"), 0.2) * 0.5).add(sparkle(0.9, 48), 0.3, 0.35).reverberant(0.7, 0.25);
}

// The egg drops into the cup, and the temple rings.
Sound eggDelivered() {
    const Sound chord = chimes({"d5", "a5", "d6"}, 0, 0.16);
    Sound cup = thud(180, 0.025) * 0.8;
    cup.add(chimes({"d5", "g5", "a5"}, 0.09, 0.06), 0.05, 0.7).add(chord, 0.32);
    return cup.add(sparkle(0.5, 40), 0.35, 0.2).reverberant(0.6, 0.2);
}

// It slips away, cracks and splashes.
Sound eggDropped() {
    const Sound shell = crackle(0.09, 350, 38).highPass(1800).normalized();
    const Sound yolk = noise(0.35, 39).bandPass({1900, 600, 300}, 4).fluttering({45, 18}, 0.8).decaying(0.08);
    Sound slip = tone(Wave::Triangle, {1150, 900, 330}, 0.36).faded(0.01, 0.08) * 0.35;
    return slip.add(shell, 0.36).add(yolk.normalized(), 0.39).add(thud(125, 0.02), 0.37, 0.6);
}

Sound goldenEggBounce() { return clang(frequencyOf("a5"), 0.07) + thud(210, 0.012) * 0.6; }

Sound scoreTick() { return chime("a6", 0.01); }

}  // namespace

Samples eggSounds() {
    using enum vk7::Sound;
    return {
        {EggTaken, "eggtake", finished(eggTaken(), loudness::kStrong)},
        {GoldenEggTaken, "goldtake", finished(goldenEggTaken(), loudness::kStrong)},
        {EggDelivered, "egghome", finished(eggDelivered(), loudness::kModest)},
        {EggDropped, "eggdrop", finished(eggDropped(), loudness::kModest)},
        {GoldenEggBounce, "goldbump", finished(goldenEggBounce(), loudness::kModest)},
        {ScoreTick, "tick", finished(scoreTick(), loudness::kFaint)},
    };
}

}  // namespace temple
