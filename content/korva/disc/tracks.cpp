#include "content/korva/disc/tracks.h"

#include "games/KORVA/defs/disc.h"

namespace disc {
namespace {

using enum korva::Music;

constexpr double kForeground = 0.14;
constexpr double kBehindPlay = 0.08;  // leaves room for the ride's effects and the narrator on the sound card
constexpr double kBed = 0.06;         // under the tutorial's spoken instructions

// The longest game of the operator's settings: four minutes with every bonus, then the finale's five, with the 5 s
// before the music starts and the game-over sequence after it.
constexpr double kLongestRide = 700;
// The title of a seat holds its music while the other seat plays a whole game.
constexpr double kLongestAttract = 800;

// The tutorial's music runs on under its instructions. Each comes when the text before it has rolled in, stood for 3 s
// and flown off, about 4.5 s after it, so each track begins where the music would be by then.
constexpr double kFirstInstruction = 3;
constexpr double kBetweenInstructions = 4.5;
// Its clock at the play's music: the tutorial's 30 s and the 5 s before the ride's music, with time to spare.
constexpr double kLessonHeard = 42;

constexpr double instructionAt(int index) { return kFirstInstruction + index * kBetweenInstructions; }

Track instruction(korva::Music music, const char* name, int index, const char* words) {
    return {static_cast<int>(music), name, "lesson", kLessonHeard - instructionAt(index), instructionAt(index), words};
}

}  // namespace

std::vector<Piece> pieces() {
    return {
        {"descent", kBehindPlay, true},  {"vigil", kForeground, true},      {"crowning", kForeground, false},
        {"hall", kForeground, false},    {"countdown", kBehindPlay, false}, {"lesson", kBed, false},
        {"toccata", kForeground, false}, {"march", kForeground, false},
    };
}

// The game never asks for tracks 12 and 13. They hold an organ piece and a march, for an operator who tests the drive.
// The words are those that the rider reads; track 8 has no counterpart on the stand-up console, which says nothing.
std::vector<Track> audioTracks() {
    return {
        {static_cast<int>(Play), "descent", "descent", kLongestRide},
        {static_cast<int>(Attract), "vigil", "vigil", kLongestAttract},
        {static_cast<int>(Initials), "crowning", "crowning", 31},
        {static_cast<int>(HiScores), "hall", "hall", 75},
        {static_cast<int>(Waiting), "countdown", "countdown", 30},
        instruction(JoystickMoves, "stickgo", 0, "Push joystick forward, to move."),
        instruction(ButtonMoves, "buttongo", 0, "Press top button, to move."),
        instruction(JoystickStops, "stickstp", 4, "Pull joystick back, to stop."),
        instruction(PullTrigger, "trigger", 2, "Pull trigger, to fire!"),
        instruction(AimAtSkeleton, "aim", 1, "Aim target at skeleton."),
        instruction(ShootAll, "shootall", 3, "Shoot as much as possible!"),
        {12, "toccata", "toccata", 20},
        {13, "march", "march", 20},
        instruction(GetReady, "ready", 5, "Get ready for KORVA!"),
        {static_cast<int>(Tutorial), "lesson", "lesson", kLessonHeard},
    };
}

}  // namespace disc
