// All that is said from the sound card.
#include <span>

#include "content/vk7/sounds/sample.h"
#include "content/vk7/voices/voices.h"

namespace temple {
namespace {

using enum vk7::Speech;

struct Line {
    vk7::Speech number;
    const char* name;
    double longest;  // seconds: the game drops a line that is due while the last one still plays
    const char* words;
};

constexpr Line kGuideLines[] = {
    {Welcome, "welcome", 6, "Welcome, raider. I am your guide. Turn your head to look around."},
    {FindMeLeft, "findleft", 3, "Now I am on your left. Find me."},
    {FoundMe, "found1", 2, "There you are."},
    {FindMeBehind, "findback", 3, "Now I am behind you."},
    {TurnAround, "turn", 2, "Turn around."},
    {FoundMeAgain, "found2", 2, "Well done."},
    {AimAtMe, "aim", 3, "Point your gun at me."},
    {PullTheTrigger, "trigger", 2, "Now pull the trigger."},
    {Missed, "missed", 2, "You missed. Aim at me."},
    {GoodShot, "goodshot", 3, "Ouch! Good shot."},
    {WalkToTheNest, "tonest", 3, "Now walk over to the nest."},
    {TurnLeft, "left", 2, "Turn left."},
    {TurnRight, "right", 2, "Turn right."},
    {BehindYou, "behind", 2, "It is behind you."},
    {LetMeHelp, "help", 2, "Let me help you."},
    {YouHaveAnEgg, "gotegg", 2, "You have an egg."},
    {CarryItToTheCentre, "carry", 3, "Carry it to the cups in the center."},
    {ThatScores, "scores", 3, "Every egg you bring home scores."},
    {LessonOver, "ready", 5, "You are ready. Take only eggs of your own color. Good luck!"},
    {HoldTheWalkButton, "walk", 2.5, "Hold the top button to walk."},
};

constexpr Line kAnnouncerLines[] = {
    {Sprinting, "sprint", 1, "Sprint!"},
    {GetMoving, "move", 3, "Get moving! Head for a nest."},
    {UseYourGun, "fire", 2.5, "Pull the trigger to fire."},
    {ShootYourOpponent, "shoot", 3.5, "Shoot your rival to stop the raid."},
    {TakeItHome, "takehome", 2.5, "Take the egg to the center."},
    {FetchAnother, "another", 2.5, "Well done! Get another one."},
    {NoEggsHere, "noeggs", 2.5, "No eggs of your color here."},
    {GoldenEgg, "golden", 3, "The golden egg! Triple points!"},
    {WyvornOverhead, "wyvorn", 2.5, "Look out! The wyvorn!"},
    {TargetOpen, "cageopen", 3, "The cage is open. Grab the egg."},
    {Falling, "falling", 1.5, "Down you go!"},
    {KnockedOut, "kayoed", 2, "You are knocked out."},
    {KnockedHimOut, "kayohim", 2, "You knocked him out!"},
    {KnockedHerOut, "kayoher", 2, "You knocked her out!"},
    {TrySprinting, "trysprnt", 3, "Press the top button twice to sprint."},
    {OpponentNear, "company", 2, "You have company."},
    {HeDroppedIt1, "hedrop1", 2, "He dropped it!"},
    {HeDroppedIt2, "hedrop2", 2, "There goes his egg!"},
    {SheDroppedIt1, "shedrop1", 2, "She dropped it!"},
    {SheDroppedIt2, "shedrop2", 2, "There goes her egg!"},
    {OpponentHasAnEgg, "rivalegg", 2, "Your rival has an egg."},
    {GotHim, "gothim", 1.5, "You got him!"},
    {GotHer, "gother", 1.5, "You got her!"},
    {YouAreHit, "hit", 1.5, "You are hit!"},
    {LostYourEgg1, "lostegg1", 2, "You lost your egg!"},
    {LostYourEgg2, "lostegg2", 2.5, "Scrambled! Get another."},
    {KeepThemComing, "keepon", 2, "Keep them coming!"},
    {PowerGun, "powergun", 2.5, "You have the power gun!"},
    {FirstPlace, "place1", 6, "You win! You are the champion of the temple!"},
    {SecondPlace, "place2", 6, "Second place. Next time, the temple is yours."},
    {ThirdPlace, "place3", 6, "Third place. A brave raid."},
    {FourthPlace, "place4", 6, "Fourth place. The wyvorn thanks you."},
    {EnterYourInitials, "initials", 5, "A high score! Point and fire to enter your initials."},
};

void record(Samples& samples, Voice voice, std::span<const Line> lines) {
    for (const Line& line : lines) {
        samples.push_back({vk7::asSound(line.number), line.name, say(voice, line.words, line.longest)});
    }
}

}  // namespace

Samples spokenLines() {
    Samples samples;
    record(samples, Voice::Guide, kGuideLines);
    record(samples, Voice::Announcer, kAnnouncerLines);
    return samples;
}

}  // namespace temple
