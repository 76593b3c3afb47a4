// What the raiders' own bodies sound like: steps, heart and cries.
#include "content/vk7/sounds/ingredients.h"
#include "content/vk7/sounds/sample.h"

namespace temple {

using namespace kit;

namespace {

// A boot on stone: the heel, then the scuff of the toe.
Sound footstep(double pitch, std::uint64_t seed) {
    const Sound heel = noise(0.1, seed).bandPass(950 * pitch, 1.5).decaying(0.012).normalized();
    const Sound toe = noise(0.1, seed + 1).bandPass(2300 * pitch, 1.2).decaying(0.018).normalized();
    return (thud(105 * pitch, 0.015) * 0.45 + heel).add(toe, 0.055, 0.45).reverberant(0.2, 0.12);
}

Sound heartbeat() { return thud(62, 0.028).add(thud(74, 0.02), 0.17, 0.7).lowPass(320); }

// The three lowest resonances of a man's mouth, in hertz.
struct Vowel {
    double first, second, third;
};
constexpr Vowel kAh{760, 1150, 2500}, kUh{620, 1200, 2400}, kOh{520, 860, 2450}, kOo{340, 800, 2300};
constexpr Vowel kEh{560, 1800, 2500}, kEe{330, 2200, 2900};

constexpr double kMan = 1, kWoman = 1.18;  // a shorter throat raises every resonance

struct Cry {
    double throat;
    Vowel from, to;
    Curve pitch;
    double seconds;
    double rasp;
};

Sound shout(const Cry& cry, std::uint64_t seed) {
    const Sound cords = tone(Wave::Saw, cry.pitch, cry.seconds, {23, 0.35}).fluttering({70, 45}, cry.rasp);
    const Sound source = cords + noise(cry.seconds, seed).shaped({0.5, 0.1, 0.1, 0.35});
    const auto resonance = [&](double Vowel::*which, double sharpness) {
        return source.bandPass({cry.from.*which * cry.throat, cry.to.*which * cry.throat}, sharpness);
    };
    const Sound voice =
        resonance(&Vowel::first, 5) + resonance(&Vowel::second, 8) * 0.9 + resonance(&Vowel::third, 10) * 0.6;
    return voice.normalized().driven(1.6).shaped({1, 1, 0.8, 0.45, 0}).faded(0.02, 0.02);
}

// The shot's smack, then the voice.
Sound hitCry(const Cry& cry, std::uint64_t seed) {
    Sound smack = thud(130, 0.02) * 0.6 + noise(0.1, seed).bandPass(1800, 1).decaying(0.015);
    return finished(smack.add(shout(cry, seed), 0.04).reverberant(0.4, 0.12), loudness::kStrong);
}

}  // namespace

Samples bodySounds() {
    using enum vk7::Sound;
    return {
        {RightStep, "stepr", finished(footstep(1, 1), loudness::kModest)},
        {LeftStep, "stepl", finished(footstep(0.86, 3), loudness::kModest)},
        {Heartbeat, "heart", finished(heartbeat(), loudness::kStrong)},
        {MaleCry1, "mcry1", hitCry({kMan, kAh, kUh, {190, 250, 215, 130}, 0.5, 0.5}, 11)},
        {MaleCry2, "mcry2", hitCry({kMan, kOh, kOo, {185, 150, 100}, 0.26, 0.3}, 12)},
        {MaleCry3, "mcry3", hitCry({kMan, kAh, kOo, {210, 275, 200, 140}, 0.44, 0.2}, 13)},
        {MaleCry4, "mcry4", hitCry({kMan, kUh, kUh, {150, 165, 95}, 0.3, 0.8}, 14)},
        {MaleCry5, "mcry5", hitCry({kMan, kEh, kAh, {230, 300, 285, 240, 150}, 0.62, 0.6}, 15)},
        {FemaleCry1, "fcry1", hitCry({kWoman, kAh, kUh, {400, 520, 450, 310}, 0.45, 0.2}, 16)},
        {FemaleCry2, "fcry2", hitCry({kWoman, kOh, kOo, {430, 390, 270}, 0.28, 0.15}, 17)},
        {FemaleCry3, "fcry3", hitCry({kWoman, kAh, kEe, {420, 600, 560, 380}, 0.52, 0.3}, 18)},
    };
}

}  // namespace temple
