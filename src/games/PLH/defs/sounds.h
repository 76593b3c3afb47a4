// The sounds and the CD tracks that the game and the sound generator agree on: the event each piece of game
// code names, the sound number it maps to in the sound script, and the logical tracks of the disc.
#pragma once

#include <array>
#include <cstdint>

namespace plh {

inline constexpr char kSoundScript[] = "runfiles\\sound.dbs";

inline constexpr int kSoundEventCount = 138;
inline constexpr int kSoundNumberTable = 256;  // the script's numbers; the cards play those below 128
inline constexpr int kPlayableSounds = 128;
inline constexpr int kSpokenLines = 74;       // line n is event n - 1, and so sound n - 1
inline constexpr int kDuckingSound = 0x1000;  // added to a sound number: the other channels of its card duck

// The events that the code names itself; the rest are spoken lines or belong to their callers.
enum SoundEvent : int {
    EventDoorSlides = 115,
    EventFootstepLeft = 111,
    EventFootstepRight = 112,
    EventAttractCrowd = 114,
    EventAttractMusic = 118,
    EventFlicCue = 119,
    EventFirstPlace = 125,  // of the finale, and the three places after it
    EventHighScore = 129,
    EventLessonOver = 132,  // the host's last word to a beginner
};

// The sound number of each event. Events 84, 94 and 104 to 108 keep sound 0.
constexpr std::array<std::uint8_t, kSoundEventCount> defaultSoundNumbers() {
    std::array<std::uint8_t, kSoundEventCount> table{};
    auto set = [&table](int first, int last, int sound) {
        for (int event = first; event <= last; ++event) table[event] = static_cast<std::uint8_t>(sound);
    };
    for (int event = 0; event <= 79; ++event) table[event] = static_cast<std::uint8_t>(event);
    set(80, 80, 91), set(83, 83, 91), set(90, 90, 91), set(93, 93, 91);
    set(81, 81, 111);
    set(82, 82, 113), set(91, 91, 113);
    for (int event = 85; event <= 89; ++event) table[event] = static_cast<std::uint8_t>(event);
    set(92, 92, 115);
    set(95, 95, 80);
    set(96, 103, 121);
    for (int event = 109; event <= 124; ++event) table[event] = static_cast<std::uint8_t>(event - 19);
    for (int event = 125; event <= 129; ++event) table[event] = static_cast<std::uint8_t>(event - 96);
    set(130, 130, 110);
    for (int event = 131; event <= 134; ++event) table[event] = static_cast<std::uint8_t>(event - 15);
    set(135, 135, 120);
    set(136, 136, 108);
    set(137, 137, 106);
    return table;
}

inline constexpr int kLoopingSound = 99;  // event 118, the attract and select music

// The disc's logical tracks and their built-in lengths in seconds. A play runs to the whole second after it.
inline constexpr int kLogicalTracks = 65;
inline constexpr std::array<float, kLogicalTracks> kTrackLength{
    102, 312.1, 344, 350.4, 299.4, 38.5, 16.1, 5.3, 5,    13.7, 8.6,  13,   4.8, 2.6, 5,   3,   2.4,
    2.6, 2.4,   4,   4.2,   3.8,   4.2,  4.7,  8.8, 3.7,  9.6,  82.3, 11.4, 9.6, 1.2, 2,   1.5, 1.5,
    1.7, 1.5,   1.5, 1.5,   1.5,   1.5,  1.5,  1.5, 3.5,  4.8,  6.8,  5.1,  6.5, 4.8, 5.6, 5.8, 9.2,
    2.2, 2.3,   2.1, 2.1,   2,     1.9,  1.9,  2,   14.5, 4,    5.3,  4,    8.8, 18.2};

// The tracks that the game asks for by name, beside attract's (films.h) and the end-of-level comments (below).
enum DiscTrack : int {
    TuneLobby = 1,
    TuneVaults = 2,
    TuneOffices = 3,
    TuneDucts = 4,
    HostWelcome = 5,  // while the crew gathers in the start room
    HostChoose = 11,
    PresentedClaudia = 15,
    PresentedEddy = 16,
    PresentedHoagie = 17,
    PresentedJim = 18,
    HostBlueTargets = 19,
    HostGreenTargets = 20,
    HostRedTargets = 21,
    HostYellowTargets = 22,
    HostPractice = 23,
    HostFindMe = 24,
    HostOverHere = 25,
    HostWalk = 26,
    HostGoodLuck = 28,
    HostNotShy = 29,
    TrackTimeUp = 30,
    BriefingStrongroomWing = 42,
    BriefingDepositClosets = 43,
    BriefingCountingHouse = 44,
    BriefingBackOffices = 50,
    LevelWinnerHoagie = 51,
    LevelWinnerClaudia = 52,
    LevelWinnerJim = 53,
    LevelWinnerEddy = 54,
    NightWinnerHoagie = 55,
    NightWinnerJim = 56,
    NightWinnerEddy = 57,
    NightWinnerClaudia = 58,
    HostSigns = 59,
    TrackFarewell = 60,  // at the game's end, and to a player knocked out
    TrackHeistDone = 61,
    TrackLevelCleared = 62,
    BriefingCornerVaults = 64,
};
// Level n's own track as it starts, n from 1.
constexpr int levelStartTrack(int level) { return 31 + level; }

// The end-of-level comments, by score.
enum ScoreCommentTrack : int {
    CommentSuperb = 45,
    CommentGood = 47,
    CommentFair = 49,
    CommentPoor = 46,
    CommentBad = 48
};

}  // namespace plh
