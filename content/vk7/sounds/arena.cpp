// The temple and its sky: the wyvorn, the doors, the pits and the storm.
#include "content/vk7/sounds/ingredients.h"
#include "content/vk7/sounds/sample.h"

namespace temple {

using namespace kit;

namespace {

// A hawk's screech over a growl. The two screeching tones are a sour interval apart.
Sound wyvornCry() {
    constexpr double kSeconds = 1.3;
    const Sound screech = tone(Wave::Saw, {430, 900, 960, 860, 700, 380}, kSeconds, {11, 0.3}) +
                          tone(Wave::Saw, {600, 1260, 1370, 1190, 960, 500}, kSeconds, {14, 0.4}) * 0.4;
    const Sound throat = (screech + noise(kSeconds, 1) * 0.2).fluttering({95, 60, 34}, 0.35);
    const Sound beak = throat.bandPass({900, 1900, 1700, 700}, 3) + throat.bandPass({2400, 3300, 2100}, 4);
    const Sound growl = tone(Wave::Saw, {85, 135, 120, 60}, kSeconds, {9, 1}).fluttering(29, 0.8).lowPass(800, 2);
    return (beak.driven(1.5) + growl * 0.35).shaped({0.5, 1, 1, 0.9, 0.5, 0}).faded(0.05, 0).reverberant(1, 0.25);
}

// The air gathers, and the membrane snaps taut.
Sound wingBeat() {
    const Sound snap = noise(0.2, 6).lowPass({1400, 200}).fluttering(42, 0.7).decaying(0.04).normalized();
    return whoosh({220, 620, 300, 130}, 0.55, 5).add(snap, 0.2, 0.7).add(thud(58, 0.04), 0.2, 0.45);
}

Sound fall() {
    const Sound whistle = tone(Wave::Triangle, {1300, 700, 170}, 1.4, {9, 0.7}).shaped({0.6, 1, 0.7, 0});
    const Sound rings = whoosh({2600, 1100, 250}, 1.5, 9).fluttering({7, 20}, 0.6);
    return (whistle * 0.35 + rings).faded(0.03, 0).echoing(0.13, 0.3);
}

Sound beacon() {
    const Sound hum = fmTone(frequencyOf("d3"), 0.7, 1, {0.3, 2.4, 0.8, 0.2}) + tone(Wave::Sine, 222, 0.7) * 0.5;
    return hum.fluttering(15, 0.4).shaped({0, 1, 0.55, 0.2, 0});
}

// Stone dragged over stone, with the rattle of the chain.
Sound grinding(const Curve& winch, std::uint64_t seed) {
    constexpr double kSeconds = 0.95;
    const Sound stone = crackle(kSeconds, 500, seed).lowPass(900, 1.5).normalized();
    const Sound chain = clang(1250, 0.008).repeated(12, 0.075);
    const Sound motor = tone(Wave::Saw, winch, kSeconds).lowPass(600, 3);
    return (stone + motor * 0.25 + chain * 0.2).faded(0.08, 0.15);
}

Sound opening() {
    Sound latch = clang(330, 0.04) * 0.8;
    return latch.add(grinding({65, 100, 135}, 35), 0.05).add(chime("a5", 0.07), 0.85, 0.2).reverberant(0.4, 0.15);
}

Sound closing() {
    const Sound slam = thud(60, 0.07) + clang(175, 0.08) * 0.5 + noise(0.3, 34).lowPass({2500, 200}).decaying(0.05);
    return grinding({130, 90, 55}, 34).add(slam, 0.85, 0.9).reverberant(0.5, 0.15);
}

// Two cracks, half a second apart like the flashes, and a long roll.
Sound thunder() {
    const auto crack = [](std::uint64_t seed) {
        return crackle(1.2, {2500, 300, 40}, seed).lowPass({7000, 1500, 500}).decaying(0.2).normalized();
    };
    const Sound roll = crackle(4, {260, 90, 30}, 38).lowPass({520, 200, 90}).lowPass(700).normalized();
    Sound storm = roll.shaped({0.6, 1, 0.7, 0.9, 0.5, 0.55, 0.25, 0});
    return storm.add(crack(36), 0, 0.9).add(crack(37), 0.5, 0.7).driven(1.5).reverberant(1.2, 0.35);
}

}  // namespace

Samples arenaSounds() {
    using enum vk7::Sound;
    return {
        {WyvornCry, "wyvcry", finished(wyvornCry(), loudness::kStrong)},
        {WingBeat, "wingbeat", finished(wingBeat(), loudness::kModest)},
        {Fall, "fall", finished(fall(), loudness::kStrong)},
        {Beacon, "beacon", finished(beacon(), loudness::kModest)},
        {Opening, "open", finished(opening(), loudness::kModest)},
        {Closing, "close", finished(closing(), loudness::kModest)},
        {Thunder, "thunder", finished(thunder(), loudness::kModest)},
    };
}

}  // namespace temple
