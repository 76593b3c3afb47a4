// The title, the demo's cards, and the fanfares that open and close a game.
#include "content/kit/audio/music.h"
#include "content/vk7/sounds/ingredients.h"
#include "content/vk7/sounds/sample.h"
#include "content/vk7/voices/voices.h"

namespace temple {

using namespace kit;

namespace {

constexpr double kTitleLandsAt = 4.9;
constexpr double kLogoFliesAt = 3.5;
constexpr double kRankingAt = 2;

constexpr std::string_view kOrchestra = R"(
    voice brass   62 volume=125 reverb=70
    voice horns   61 volume=95 octave=3 reverb=70
    voice strings 49 volume=75 reverb=80
    voice choir   53 volume=70 reverb=90
    voice basses  44 octave=2
    voice timpani 48 octave=2 volume=115
    voice harp    47 volume=80 reverb=80
    section all
)";

// Climbs to the dominant, which the landing resolves.
constexpr std::string_view kSwell = R"(
    tempo 98
    chords  Dm Bb | Gm Asus4 - A
    strings * * | * * - *
    basses  1 1 | 1 1
    horns   d4 f4 | g4 a4
    harp    1 3 5 8 10 8 5 3 1 3 5 8 10 8 5 3 | 1 3 5 8 1 3 5 8 1 5 8 10 5 8 10 12
    timpani . | [d2? d2? d2? d2?] [a2? a2? a2? a2?] [a2 a2 a2 a2] [a2 a2 a2! a2!]
)";

constexpr std::string_view kLanding = R"(
    tempo 120
    chords  D5
    brass   d4+a4+d5! - . .
    horns   *! - - .
    choir   d4+a4+d5
    basses  1!
    timpani 1!
)";

// Under the title's name, and on after it: the first phrase of the main theme.
constexpr std::string_view kMotto = R"(
    tempo 132
    chords  Dm | Dm | Dm | Bb C | D
    strings *? | - | * | * * | *
    basses  1? | - | 1 | 1 1 | 1
    horns   . | . | d4 - - a4 - - d5 - | bb4 - f4 - c5 - e5 - | d5
    choir   . | . | . | * * | *
    timpani . | . . . [a2? a2] | 1 | 1 1 | 1!
)";

constexpr std::string_view kFinish = R"(
    tempo 160
    chords  Bb C D -
    brass   [f4+bb4+d5 f4+bb4+d5 f4+bb4+d5] [g4+c5+e5 g4+c5+e5 g4+c5+e5] a4+d5+f#5! -
    horns   * * *! -
    basses  1 1 1! -
    timpani 1 1 1! -
)";

Sound orchestra(std::string_view name, std::string_view bars, double tail) {
    const std::string score = std::string(kOrchestra) + std::string(bars) + "play all";
    return perform(parseScore(name, score), tail).mono().normalized();
}

Sound titleSwell() {
    const Sound riser = noise(kTitleLandsAt, 23).bandPass({200, 500, 5000}, 3).shaped({0, 0.05, 0.2, 1}).normalized();
    Sound swell = orchestra("swell", kSwell, 0.1).shaped({0.35, 0.6, 1}) + riser * 0.25;
    return swell.add(whoosh({2500, 1200, 400}, 1, 24), kLogoFliesAt - 0.4, 0.3).faded(0.3, 0.1);
}

Sound titleLands() {
    const Sound blast = noise(1.8, 25).lowPass({7000, 900, 200}).decaying(0.2).normalized();
    const Sound blow = thud(52, 0.2) * 0.3 + blast * 0.4 + clang(frequencyOf("d3"), 0.3) * 0.3;
    return (orchestra("landing", kLanding, 1) + blow).decaying(0.6);
}

// A blade drawn.
Sound subtitleLands() {
    const Sound scrape = noise(0.3, 26).bandPass({2500, 7000}, 5).shaped({0.3, 1, 0}).normalized();
    return (scrape * 0.6).add(clang(frequencyOf("d6"), 0.12), 0.05).reverberant(0.6, 0.25);
}

Sound titleCall() {
    const Sound name = say(Voice::Guide, "Wyvorn Rumble Two! The Nest Raid!", 3.4).atSpeed(0.9);
    Sound call = orchestra("motto", kMotto, 0.6).levelled(loudness::kModest);
    return call.add(name.reverberant(1.2, 0.18), 0.2);
}

Sound cardLands() {
    const Sound air = noise(0.5, 27).lowPass({6000, 300}).decaying(0.06).normalized();
    return (thud(70, 0.07) + air * 0.6 + clang(frequencyOf("a3"), 0.12) * 0.6).reverberant(0.7, 0.25);
}

// One note for each of the four.
Sound charactersAppear() {
    Sound shimmer = whoosh({400, 2500, 6000}, 0.8, 41) * 0.4;
    return shimmer.add(chimes({"d5", "g5", "a5", "d6"}, 0.11, 0.09), 0.1).add(sparkle(0.4, 41), 0.45, 0.25);
}

// Two blasts of an alarm, and the warning in words.
Sound tenSecondsLeft() {
    const Sound blast = (tone(Wave::Square, 880, 0.13) + tone(Wave::Saw, 587, 0.13)).lowPass(3000).faded(0.005, 0.03);
    return (blast.repeated(2, 0.18) * 0.16).then(say(Voice::Announcer, "Ten seconds!", 1.5), 0.08);
}

Sound gameOver() { return orchestra("finish", kFinish, 1).lasting(kRankingAt - 0.05).faded(0, 0.4); }

}  // namespace

Samples showSounds() {
    using enum vk7::Sound;
    return {
        {TitleSwell, "swell", finished(titleSwell(), loudness::kStrong)},
        {TitleLands, "title", finished(titleLands(), loudness::kGrand)},
        {SubtitleLands, "subtitle", finished(subtitleLands(), loudness::kFaint)},
        {TitleCall, "call", finished(titleCall(), loudness::kGrand)},
        {CardLands, "card", finished(cardLands(), loudness::kGrand)},
        {CharactersAppear, "appear", finished(charactersAppear(), loudness::kStrong)},
        {TenSecondsLeft, "tenleft", finished(tenSecondsLeft(), loudness::kGrand)},
        {GameOver, "gameover", finished(gameOver(), loudness::kGrand)},
    };
}

}  // namespace temple
