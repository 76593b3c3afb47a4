// All that is said from the sound card: Orvel, the host who teaches beginners in the start room, and the announcer
// who talks each player through the heist. Line n is sound n - 1.
#include <span>

#include "content/plh/sounds/samples.h"
#include "content/plh/voices/voices.h"

namespace heist {

using namespace kit;

namespace {

constexpr double kLongest = 4.0;  // seconds: the announcer holds every other line back while one plays
// The last calls of the clock. Ten seconds is asked for from 10.9 s left, and starts only while it and 6.5 s more fit
// in the time left: short, it has about three seconds to find a gap between other lines. Five seconds is over well
// before the time is.
constexpr double kTenSecondsLongest = 1.5;
constexpr double kFiveSecondsLongest = 2.5;

struct Line {
    int number;
    const char* name;
    const char* words;
    double longest = kLongest;
};

constexpr Line kHostLines[] = {
    {1, "o_look", "Look at me! Put your sights right on my face."},
    {2, "o_fire", "That's it! Now pull the trigger, and shoot me!"},
    {3, "o_goon", "Go on, pull the trigger. I can take it!"},
    {4, "o_miss", "Missed me! Try again."},
    {5, "o_ouch", "Ouch! Good shot, partner."},
    {6, "o_wait", "Wait here for the others. Keep practising your aim!"},
    {7, "o_walk", "Press the top button, and you walk."},
    {8, "o_turn", "Turn your head, and you turn around."},
    {9, "o_good", "Nice shooting! Keep it up."},
    {10, "o_steady", "Steady now. Aim first, then squeeze."},
};

constexpr Line kAnnouncerLines[] = {
    {11, "follow", "Follow the arrows on the floor to find them."},
    {12, "arrows", "The arrows on the floor show the way."},
    {13, "facetgt", "Your target is right in front of you. Shoot it!"},
    {14, "findfin", "Now find the final target, and shoot it!"},
    {15, "notyet", "Not yet! Your own targets first. Follow the arrows."},
    {16, "robots", "Watch out for the robots!"},
    {17, "batsln", "Bats! Shoot them down!"},
    {18, "welcome", "Welcome to the vaults! Shoot the targets of your colour."},
    {19, "ontarget", "You're on target. Fire!"},
    {20, "stuck", "You're stuck on a wall. Turn and try another way."},
    {21, "bullseye", "Bullseye!"},
    {22, "keepmove", "Keep moving!"},
    {23, "great", "Great shooting!"},
    {24, "youhit", "You're hit!"},
    {25, "behind", "Look out behind you!"},
    {26, "finalnr", "The final target is close by. Find it, and shoot it!"},
    {27, "thirty", "Thirty seconds left!"},
    {28, "ten", "Ten seconds!", kTenSecondsLongest},
    {29, "five", "Five seconds!", kFiveSecondsLongest},
    {30, "first", "You're in first place!"},
    {31, "second", "Second place."},
    {32, "third", "Third place."},
    {33, "fourth", "Fourth place."},
    {34, "initials", "A high score! Enter your initials."},
    {35, "alarmln", "The alarm is ringing. Move fast!"},
    {36, "cash", "Grab the cash!"},
    {37, "guards", "The guards are coming!"},
    {38, "doors", "Don't shoot the doors! Walk up, and they open."},
    {39, "lasers", "Mind the lasers!"},
    {40, "balloon", "A balloon! Shoot it for a bonus!"},
    {41, "ownfirst", "Your own targets first, then the final one!"},
    {42, "cameras", "Smile! The cameras are watching."},
    {43, "crates", "Smash the crates. There's loot inside!"},
    {44, "coins", "Coins! Pick them up!"},
    {45, "lvldone", "Level complete!"},
    {46, "vaultopn", "The vault is open!"},
    {47, "getready", "Get ready for the next level!"},
    {48, "gameover", "The game is over."},
    {49, "onetgt", "One target left!"},
    {50, "twotgt", "Two targets left!"},
    {51, "threetgt", "Three targets to go!"},
    {52, "lead", "You're in the lead!"},
    {53, "catching", "Somebody's catching up!"},
    {54, "chasing", "A robot is on your tail!"},
    {55, "special", "The special guard is loose! Shoot him for big money!"},
    {56, "specgone", "The special guard got away."},
    {57, "duct", "Take the air duct!"},
    {58, "stairs", "Up the stairs!"},
    {59, "downstrs", "Down the stairs!"},
    {60, "thrudoor", "Through the door!"},
    {61, "deadend", "Dead end. Turn around!"},
    {62, "wrongway", "Wrong way!"},
    {63, "nottgt", "That's not your target!"},
    {64, "teammate", "Hey! Don't shoot your partner!"},
    {65, "jackpot", "Jackpot!"},
    {66, "bonus", "Bonus!"},
    {67, "extratm", "Extra time!"},
    {68, "already", "You've already shot that one!"},
    {69, "spgreen", "Green is carrying the loot! Shoot green for a bounty!"},
    {70, "spred", "Red is carrying the loot! Shoot red for a bounty!"},
    {71, "spblue", "Blue is carrying the loot! Shoot blue for a bounty!"},
    {72, "spyellow", "Yellow is carrying the loot! Shoot yellow for a bounty!"},
    {73, "nicejob", "Nice job, crew!"},
    {74, "goodluck", "Good luck out there!"},
};

// The host's last word to a beginner, as the lesson ends: his mouth moves for as long as it lasts. It is played
// without ducking, over the select music.
constexpr Line kLessonOver{118, "o_done", "Lesson over! Now let's go and rob a bank!"};

void record(Samples& samples, std::span<const Line> lines, voices::Who who) {
    for (const Line& line : lines)
        samples.push_back(
            {line.number - 1, line.name, 127, finished(voices::say(who, line.words, line.longest), loudness::kSpeech)});
}

}  // namespace

Samples spokenLines() {
    Samples samples;
    record(samples, kHostLines, voices::Who::Host);
    record(samples, kAnnouncerLines, voices::Who::Announcer);
    record(samples, {&kLessonOver, 1}, voices::Who::Host);
    return samples;
}

}  // namespace heist
