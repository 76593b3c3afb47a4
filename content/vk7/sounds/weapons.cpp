// The two guns, and what their shots do to stone and brass.
#include "content/vk7/sounds/ingredients.h"
#include "content/vk7/sounds/sample.h"

namespace temple {

using namespace kit;

namespace {

Sound shot() {
    const Sound bolt = tone(Wave::Saw, {2400, 620, 300, 190}, 0.4) + tone(Wave::Square, {1750, 480, 240, 140}, 0.4);
    const Sound crack = noise(0.08, 21).highPass(1500).decaying(0.012);
    return (bolt.lowPass({7000, 900}, 2).decaying(0.07) * 0.5 + crack + thud(140, 0.025) * 0.7).echoing(0.11, 0.2);
}

Sound powerShot() {
    const Sound bolt = fmTone({1500, 260, 130, 80}, 0.6, 0.5, {6, 2}).fluttering({60, 25}, 0.6).decaying(0.12);
    const Sound blast = noise(0.6, 32).lowPass({8000, 900, 250}, 1.5).decaying(0.09);
    return (bolt + blast + thud(75, 0.07)).driven(1.8).reverberant(0.5, 0.2);
}

Sound stoneBurst() {
    const Sound blast = noise(0.7, 19).lowPass({6000, 700, 200}).decaying(0.08).normalized();
    const Sound chips = crackle(0.7, {160, 40, 5}, 19).bandPass(2400, 1).shaped({1, 0.5, 0}).normalized();
    return (blast + thud(85, 0.05) * 0.45).driven(1.6).add(chips, 0.06, 0.45).reverberant(0.5, 0.2);
}

Sound ricochet() {
    const Sound blast = noise(0.3, 20).lowPass({8000, 600}).decaying(0.04).normalized();
    const Sound whine = tone(Wave::Sine, {3300, 1900, 1300}, 0.5, {38, 0.5}).decaying(0.1);
    return (blast + clang(410, 0.08) * 0.8 + thud(120, 0.03) * 0.6).add(whine, 0.03, 0.3).reverberant(0.5, 0.2);
}

}  // namespace

Samples weaponSounds() {
    using enum vk7::Sound;
    return {
        {Shot, "shot", finished(shot(), loudness::kStrong)},
        {PowerShot, "powshot", finished(powerShot(), loudness::kStrong)},
        {Impact1, "stonehit", finished(stoneBurst(), loudness::kStrong)},
        {Impact2, "ricochet", finished(ricochet(), loudness::kStrong)},
    };
}

}  // namespace temple
