// All that is said from the sound card: Orvel, the host who teaches beginners in the start room, and the announcer
// who talks each player through the heist. Each line's sound is the one its event leads to.
#include <span>

#include "content/plh/sounds/samples.h"
#include "content/plh/voices/voices.h"
#include "games/PLH/defs/lines.h"

namespace heist {

using namespace kit;

namespace {

constexpr double kLongest = 4.0;  // seconds: the announcer holds every other line back while one plays
// The last calls of the clock. Ten seconds is asked for from 10.9 s left, and starts only while it and 6.5 s more fit
// in the time left: short, it has about three seconds to find a gap between other lines. Five seconds is over well
// before the time is.
constexpr double kTenSecondsLongest = 1.5;
constexpr double kFiveSecondsLongest = 2.5;

struct Words {
    const char* name;
    const char* words;
    double longest = kLongest;
};

struct Line {
    int number;
    Words said;
};

constexpr Line kHostLines[] = {
    {plh::LineAimAtMe, {"o_look", "Look at me! Put your sights right on my face."}},
    {plh::LineNowShootMe, {"o_fire", "That's it! Now pull the trigger, and shoot me!"}},
    {plh::LineGoOnShoot, {"o_goon", "Go on, pull the trigger. I can take it!"}},
    {plh::LineMissed, {"o_miss", "Missed me! Try again."}},
    {plh::LineWellShot, {"o_ouch", "Ouch! Good shot, partner."}},
    {plh::LineWaitForOthers, {"o_wait", "Wait here for the others. Keep practising your aim!"}},
    {plh::LineHowToWalk, {"o_walk", "Press the top button, and you walk."}},
    {plh::LineHowToTurn, {"o_turn", "Turn your head, and you turn around."}},
    {plh::LineMoreHits, {"o_good", "Nice shooting! Keep it up."}},
    {plh::LineMoreMisses, {"o_steady", "Steady now. Aim first, then squeeze."}},
};

constexpr Line kAnnouncerLines[] = {
    {plh::LineFollowTheArrows, {"follow", "Follow the arrows on the floor to find them."}},
    {plh::LineArrowsShowTheWay, {"arrows", "The arrows on the floor show the way."}},
    {plh::LineFaceYourTarget, {"facetgt", "Your target is right in front of you. Shoot it!"}},
    {plh::LineFindTheFinalTarget, {"findfin", "Now find the final target, and shoot it!"}},
    {plh::LineOwnTargetsNotYet, {"notyet", "Not yet! Your own targets first. Follow the arrows."}},
    {plh::LineRobots, {"robots", "Watch out for the robots!"}},
    {plh::LineBats, {"batsln", "Bats! Shoot them down!"}},
    {plh::LineWelcome, {"welcome", "Welcome to the vaults! Shoot the targets of your colour."}},
    {plh::LineOnTarget, {"ontarget", "You're on target. Fire!"}},
    {plh::LineStuck, {"stuck", "You're stuck on a wall. Turn and try another way."}},
    {plh::LineBullseye, {"bullseye", "Bullseye!"}},
    {plh::LineKeepMoving, {"keepmove", "Keep moving!"}},
    {plh::LineGreatShooting, {"great", "Great shooting!"}},
    {plh::LineHit, {"youhit", "You're hit!"}},
    {plh::LineLookBehind, {"behind", "Look out behind you!"}},
    {plh::LineFinalTargetNear, {"finalnr", "The final target is close by. Find it, and shoot it!"}},
    {plh::LineThirtySeconds, {"thirty", "Thirty seconds left!"}},
    {plh::LineTenSeconds, {"ten", "Ten seconds!", kTenSecondsLongest}},
    {plh::LineFiveSeconds, {"five", "Five seconds!", kFiveSecondsLongest}},
    {plh::LineFirstPlace, {"first", "You're in first place!"}},
    {plh::LineSecondPlace, {"second", "Second place."}},
    {plh::LineThirdPlace, {"third", "Third place."}},
    {plh::LineFourthPlace, {"fourth", "Fourth place."}},
    {plh::LineHighScore, {"initials", "A high score! Enter your initials."}},
    {plh::LineAlarm, {"alarmln", "The alarm is ringing. Move fast!"}},
    {plh::LineGrabTheCash, {"cash", "Grab the cash!"}},
    {plh::LineGuardsComing, {"guards", "The guards are coming!"}},
    {plh::LineNotTheScenery, {"doors", "Don't shoot the doors! Walk up, and they open."}},
    {plh::LineMindTheLasers, {"lasers", "Mind the lasers!"}},
    {plh::LineBalloon, {"balloon", "A balloon! Shoot it for a bonus!"}},
    {plh::LineOwnTargetsFirst, {"ownfirst", "Your own targets first, then the final one!"}},
    {plh::LineCameras, {"cameras", "Smile! The cameras are watching."}},
    {plh::LineCrates, {"crates", "Smash the crates. There's loot inside!"}},
    {plh::LineCoins, {"coins", "Coins! Pick them up!"}},
    {plh::LineLevelComplete, {"lvldone", "Level complete!"}},
    {plh::LineVaultOpen, {"vaultopn", "The vault is open!"}},
    {plh::LineGetReady, {"getready", "Get ready for the next level!"}},
    {plh::LineGameOver, {"gameover", "The game is over."}},
    {plh::LineOneTargetLeft, {"onetgt", "One target left!"}},
    {plh::LineTwoTargetsLeft, {"twotgt", "Two targets left!"}},
    {plh::LineThreeTargetsLeft, {"threetgt", "Three targets to go!"}},
    {plh::LineInTheLead, {"lead", "You're in the lead!"}},
    {plh::LineCatchingUp, {"catching", "Somebody's catching up!"}},
    {plh::LineRobotOnYourTail, {"chasing", "A robot is on your tail!"}},
    {plh::LineSpecialGuard, {"special", "The special guard is loose! Shoot him for big money!"}},
    {plh::LineSpecialGuardGone, {"specgone", "The special guard got away."}},
    {plh::LineTakeTheDuct, {"duct", "Take the air duct!"}},
    {plh::LineUpTheStairs, {"stairs", "Up the stairs!"}},
    {plh::LineDownTheStairs, {"downstrs", "Down the stairs!"}},
    {plh::LineThroughTheDoor, {"thrudoor", "Through the door!"}},
    {plh::LineDeadEnd, {"deadend", "Dead end. Turn around!"}},
    {plh::LineWrongWay, {"wrongway", "Wrong way!"}},
    {plh::LineNotYourTarget, {"nottgt", "That's not your target!"}},
    {plh::LineNotYourPartner, {"teammate", "Hey! Don't shoot your partner!"}},
    {plh::LineJackpot, {"jackpot", "Jackpot!"}},
    {plh::LineBonus, {"bonus", "Bonus!"}},
    {plh::LineExtraTime, {"extratm", "Extra time!"}},
    {plh::LineAlreadyShot, {"already", "You've already shot that one!"}},
    {plh::LineGreenHasTheLoot, {"spgreen", "Green is carrying the loot! Shoot green for a bounty!"}},
    {plh::LineRedHasTheLoot, {"spred", "Red is carrying the loot! Shoot red for a bounty!"}},
    {plh::LineBlueHasTheLoot, {"spblue", "Blue is carrying the loot! Shoot blue for a bounty!"}},
    {plh::LineYellowHasTheLoot, {"spyellow", "Yellow is carrying the loot! Shoot yellow for a bounty!"}},
    {plh::LineNiceJob, {"nicejob", "Nice job, crew!"}},
    {plh::LineGoodLuck, {"goodluck", "Good luck out there!"}},
};

// The host's last word to a beginner, as the lesson ends: his mouth moves for as long as it lasts. It is played
// without ducking, over the select music.
constexpr Words kLessonOver{"o_done", "Lesson over! Now let's go and rob a bank!"};

Sample recorded(int event, const Words& said, voices::Who who) {
    return {plh::defaultSoundNumbers()[event], said.name, 127,
            finished(voices::say(who, said.words, said.longest), loudness::kSpeech)};
}

void record(Samples& samples, std::span<const Line> lines, voices::Who who) {
    for (const Line& line : lines) samples.push_back(recorded(plh::EventOfLine(line.number), line.said, who));
}

}  // namespace

Samples spokenLines() {
    Samples samples;
    record(samples, kHostLines, voices::Who::Host);
    record(samples, kAnnouncerLines, voices::Who::Announcer);
    samples.push_back(recorded(plh::EventLessonOver, kLessonOver, voices::Who::Host));
    return samples;
}

}  // namespace heist
