// The state of the pod's games, and who plays in which.
//
// A pod has two seats (0 and 1; each has a window, a sound card and a CD drive) and two game slots. A player is a row:
//   a game on each seat   slot g has the human of seat g in row 2g and his computer opponent in row 2g + 1
//   one game of two seats slot 0 has rows 0 and 1
//   a linked game         the same, and the other pod's seats are rows 2 and 3
#pragma once

#include <array>
#include <span>

#include "qrctypes.h"

namespace vk7 {

inline constexpr int kSeats = 2;
inline constexpr int kSlots = 2;
inline constexpr int kRows = 4;

template <class T>
using PerSeat = std::array<T, kSeats>;
template <class T>
using PerSlot = std::array<T, kSlots>;
template <class T>
using PerRow = std::array<T, kRows>;

enum class GameMode : INT32 {
    Play = 0,
    Attract = 2,
    GameEnd = 3,
    LeaveAttract = 4,
    ReadyCountdown = 5,
    GameStart = 6,
    PostGame = 7,
    CharacterSetup = 8,
    CharacterChoice = 9,
    DifficultySetup = 10,
    DifficultyChoice = 11,
    LessonSetup = 12,
    Lesson = 13,
    SpectatorIntro = 14,
};

// This pod's two slots, then the other pod's as last heard.
inline std::array<GameMode, 2 * kSlots> game_mode{};

inline int currentGames = 2;  // 1 while both seats share a game, and during a pass of the demo
inline int numPlayers = 2;    // in each game: 2 or 4
inline int slotsToRun = 2;
inline int seatsInPlay = 0;  // 4 in a linked game
inline int curGame = 0;      // the slot being run
inline int curPlayer = 0;    // its first row
inline int gamesPlayed = 0;

inline constexpr int kLongestClock = 599;  // seconds: the display has one digit for the minutes

inline PerSlot<int> gameTimeLeft{};      // whole seconds
inline PerSlot<float> secondFraction{};  // how much of the next second has gone
inline PerSlot<float> introClock{};
inline PerSlot<float> introLength{};
inline PerSlot<bool> playStarted{};  // the intro is over; also set for as long as the demo is on
inline PerSlot<bool> demoRunning{};
inline PerSlot<int> demoStartPoint{};

inline PerSlot<bool> advancedGame{};
inline PerSlot<bool> difficultyChosen{};  // advancedGame as first chosen
inline PerSlot<int> ccpSkill{};           // 0 or 1
inline PerSlot<bool> guideFlag{true, true};

inline PerRow<int> playerScore{};

inline bool paused = false;
inline bool autoPlay = false;  // the soak test: the pod plays itself

inline bool isSharedGame() { return currentGames == 1; }
inline bool isFourPlayerGame() { return numPlayers > 2; }

constexpr int firstRowOf(int slot) { return 2 * slot; }
constexpr int otherSeat(int seat) { return 1 - seat; }

// The seat that hears and sees for a row. Only meaningful for a human of this pod.
constexpr int seatOfRow(int row) { return row == 0 ? 0 : 1; }

// The row of a seat's own player.
inline int rowOfSeat(int seat) { return isSharedGame() ? seat : firstRowOf(seat); }

// Whether this pod moves the row, rather than hearing of it.
inline bool isLocalRow(int row) { return !isFourPlayerGame() || row < kSeats; }

// A row of the other pod's numbering in ours, and the other way round.
constexpr int mirroredRow(int row) { return (row + kSeats) % kRows; }

// A seat's CTRL player mask, its video channel's mask and its sound card's and CD drive's number.
constexpr UINT32 maskOfSeat(int seat) { return seat + 1; }
constexpr int cardOfSeat(int seat) { return seat + 1; }

std::span<const int> rowsOf(int slot);
std::span<const int> seatsOf(int slot);  // both, in a shared game

// A pick-up and its delivery together. The displays count eggs by it.
inline constexpr int kPointsPerEgg = 1000;

// The score at which a player gets the power gun.
constexpr int powerGunScore(bool advanced) { return advanced ? 4000 : 2000; }

}  // namespace vk7
