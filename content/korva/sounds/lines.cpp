// All that is said from the sound card: the ride's narrator, and the rider's own cries when something strikes.
#include <span>

#include "content/kit/audio/speech.h"
#include "content/kit/base/require.h"
#include "content/korva/sounds/samples.h"
#include "content/korva/voices/voices.h"
#include "games/KORVA/defs/sounds.h"

namespace ride {

using namespace kit;

namespace {

struct Line {
    int number;
    const char* name;
    double longest;  // seconds: a rider hears one line at a time, and the next waits for it
    const char* words;
};

using voices::kNarrator;
const Speaker kRider{.voice = "en-us+m2", .wordsPerMinute = 170, .pitch = 55, .liveliness = 90};

using namespace korva::sound;

constexpr Line kNarration[] = {
    {kRideBegins, "begin", 4, "Hold on tight. The dark ride begins!"},
    {kGameOver, "gameover", 3, "Game over."},
    {kRideDone, "done", 6, "You made it! You have ridden the dark ride to its end."},
    {kInitials, "initials", 5, "A high score! Enter your initials."},
    {kPowerGunLine, "power", 2.5, "Power gun!"},
    {kShield, "shield", 2.5, "Shield!"},
    {kExtraTime, "extra", 2.5, "Extra time!"},
    {kIntoTheCrypt, "crypt", 3, "Into the crypt!"},
    {kWellDone, "welldone", 2.5, "Well done!"},
    {kKeepGoing, "keepon", 2.5, "Keep going!"},
    {kOnward, "onward", 2.5, "Onward!"},
    {kMindTheChasm, "chasm", 3, "Mind the chasm!"},
    {kGotOne, "gotone", 2, "Got one!"},
    {kTime, "time", 2.5, "More time!"},
};

constexpr Line kRiderCries[] = {
    {kCryLow, "cry1", 1.5, "Argh!"},    {kCryLower, "cry2", 1.5, "Oof!"},        {kCries, "cry3", 1.5, "Ouch!"},
    {kCries + 1, "cry4", 1.5, "Help!"}, {kCries + 2, "cry5", 1.5, "Watch out!"}, {kCryHigh, "cry6", 1.5, "Aaah!"},
};

Sound said(const std::string& words, const Speaker& speaker, double longest) {
    const Sound line = speak(words, speaker);
    require(line.seconds() <= longest, words, "too long for its time");
    return line;
}

void record(Samples& samples, std::span<const Line> lines, const Speaker& speaker, double room) {
    for (const Line& line : lines) {
        const Sound words = said(line.words, speaker, line.longest).reverberant(room, 0.12);
        samples.push_back({line.number, line.name, finished(words, loudness::kSpeech)});
    }
}

}  // namespace

Samples spokenLines(bool stickConsole) {
    Samples samples;
    record(samples, kNarration, kNarrator, voices::kNarratorRoom);
    record(samples, kRiderCries, kRider, 0.2);
    // The sit-down console moves the cart with the stick, the stand-up one with the top button.
    const char* prompt = stickConsole ? "Push the joystick forward to ride!" : "Press the top button to ride!";
    samples.push_back(
        {kIdlePrompt, stickConsole ? "idlesv" : "idlebr", finished(voices::narrate(prompt, 4), loudness::kSpeech)});
    return samples;
}

}  // namespace ride
