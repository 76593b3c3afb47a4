#include "content/vk7/disc/tracks.h"

#include <algorithm>

#include "games/VK7/defs/layout.h"

namespace temple {
namespace {

constexpr double kLongestGame = std::ranges::max(vk7::kGameLengths);

constexpr double kForeground = 0.16;
constexpr double kBehindPlay = 0.08;  // leaves room for the effects and the announcer
constexpr double kBed = 0.09;         // and lower still while somebody speaks
constexpr double kLessonBed = 0.055;  // it can't dip for what the guide says from the sound card

// The first sentence is all that an impatient player hears, so it says what to do.
const std::vector<Cue> kReady = {
    {0.8, "Put on your headset, stand up straight, and pull the trigger."},
    {6, "Welcome to the temple in the sky."},
    {9.5, "Make sure that the picture is sharp, and take the gun in your hand."},
    {15.5, "The trigger is under your finger. The top button is under your thumb."},
    {22.5, "When you are ready, stand up straight, look ahead, and pull the trigger."},
};

const std::vector<Cue> kChooseCharacter = {
    {0.9, "Choose your raider."},
    {2.8, "Pull the trigger when the one you want is nearest."},
    {8, "Sting. Stealth. Vega. Or Blaize."},
    {14, "Time is short. Choose now!"},
};

const std::vector<Cue> kChooseDifficulty = {
    {0.5, "Beginner, or advanced?"},
    {2.9, "Pull the trigger when the sign you want is nearest."},
    {7.5, "If this is your first raid, choose beginner, and get a lesson."},
    {15, "The wyvorn is waiting. Choose now!"},
};

const std::vector<Cue> kAdvanced = {
    {0.3, "Advanced! Press the top button twice to sprint."},
    {4.4, "Keep out of the pits."},
    {6.4, "Shoot the targets to open the cages."},
    {10, "Pull the trigger to start."},
    {12.4, "Or press the top button for a lesson."},
};

const std::vector<Cue> kLessonGun = {
    {0.2, "This is your gun. It follows your hand."},
    {4.2, "Move it around. The sight shows where you are aiming."},
};

const std::vector<Cue> kLessonWalk = {
    {0.2, "Here is a nest, with an egg for you."},
    {3.3, "To walk, hold down the top button."},
    {6.3, "Look and point where you want to go."},
};

const std::vector<Cue> kBeginnerRules = {
    {1, "The raid begins! Four stairways lead to four nests."},
    {5.6, "Find an egg of your own color, and carry it back to the center."},
    {10.8, "The lamps over the stairs show which eggs are in each nest."},
    {15.4, "Shoot from close by, and your rival drops the egg."},
    {20, "The highest score wins."},
    {22.6, "Pull the trigger to start."},
    {27, "Get ready!"},
};

const std::vector<Cue> kAdvancedRules = {
    {1, "Raid the nests, and bring your eggs to the center."},
    {5.2, "There are no lamps to help you, and the pits are open."},
    {9.6, "The golden egg in the north scores triple."},
    {13.2, "Four thousand points win you the power gun."},
    {17.4, "Pull the trigger to start."},
    {22, "Get ready!"},
};

}  // namespace

// The game never asks for tracks 2, 5, 8 and 9. They hold a tune for each court, for an operator who tests the drive.
std::vector<Track> audioTracks() {
    using enum vk7::Music;
    using enum Voice;
    return {
        {2, "ember", kForeground, 10},
        {trackOf(GameDefault), "pursuit", kBehindPlay, kLongestGame},
        {trackOf(Game), "raid", kBehindPlay, kLongestGame},
        {5, "ice", kForeground, 10},
        {trackOf(Demo), "demo", kForeground, 36},
        {trackOf(HiScores), "champions", kForeground, 45},
        {8, "jade", kForeground, 10},
        {9, "amber", kForeground, 10},
        {trackOf(Ready), "ready", kBed, 31, Announcer, kReady},
        {trackOf(ChooseCharacter), "parade", kBed, 20, Announcer, kChooseCharacter},
        {trackOf(Stealth), "stealth", kForeground, 6, Announcer, {{0.1, "Stealth!"}}},
        {trackOf(Blaize), "blaize", kForeground, 6, Announcer, {{0.1, "Blaize!"}}},
        {trackOf(Vega), "vega", kForeground, 6, Announcer, {{0.1, "Vega!"}}},
        {trackOf(Sting), "sting", kForeground, 6, Announcer, {{0.1, "Sting!"}}},
        {trackOf(ChooseDifficulty), "crossroads", kBed, 20, Announcer, kChooseDifficulty},
        {trackOf(Beginner), "beginner", kBed, 5, Announcer, {{0.3, "Beginner! Your guide is waiting."}}},
        {trackOf(Advanced), "advanced", kBed, 17, Announcer, kAdvanced},
        {trackOf(LessonGun), "lesson_gun", kLessonBed, 9, Guide, kLessonGun},
        {trackOf(LessonBullet), "lesson_loaded", kLessonBed, 4, Guide, {{0.2, "Now it is loaded. It never runs out."}}},
        {trackOf(LessonWalk), "lesson_walk", kLessonBed, 10, Guide, kLessonWalk},
        {trackOf(BeginnerIntro), "gathering", kBed, 30, Announcer, kBeginnerRules},
        {trackOf(AdvancedIntro), "storm", kBed, 25, Announcer, kAdvancedRules},
    };
}

}  // namespace temple
