// The games of a pod pair, their seats and the state that every part of the game reads.
//
// Games 0 and 1 are the master pod's, 2 and 3 the slave's; a pod without a link is a master. The seat of
// game g is g & 1: control-board player seat + 1, sound card seat, video channel seat + 1, and CD drive 1 for
// the pod's first game and 2 for its second.
#pragma once

#include <array>
#include <string_view>

#include "qrctypes.h"
#include "timer.h"

namespace korva {

inline constexpr int kGames = 4;
inline constexpr int kSeats = 2;
inline constexpr int kCartSlots = 2;  // of a game's four setup slots, only the first two serve a cart

template <class T>
using PerGame = std::array<T, kGames>;
template <class T>
using PerSeat = std::array<T, kSeats>;

enum class GameMode : INT16 {
    Attract = 0,
    Play = 1,
    GameEnd = 2,
    Waiting = 3,
    Init = 4,  // never set, as PlayOnOther
    Start = 5,
    PlayOnOther = 6,
    CheckHi = 7,
    Tutorial = 8,
    TutorialChoice = 9,
};

// What the status screen prints for the mode; empty for a value that is no mode.
std::string_view labelOf(GameMode mode);

enum class CartMode : INT8 {
    Rider = 1,           // the game's own rider
    Driven = 2,          // the game drives the cart itself
    Partner = 5,         // the rider of the paired game on the other pod
    OtherSeat = 9,       // the pod's other rider, in a game of both seats
    FollowedRider = 17,  // what a camera build follows
    FollowedDriven = 18,
};

inline constexpr INT8 kNoOwner = 4;  // the owner of a driven cart

struct GAMESLOT {
    CartMode mode;
    INT8 owner;  // a game number, or kNoOwner
};

struct GAMESETUP {
    std::array<GAMESLOT, 4> slot;
    INT8 view;         // the seats that show the game: 1 the first, 2 the second, 3 both
    INT8 player_slot;  // of the game's own rider, -1 none
    INT16 demo;        // the attract ride
    INT16 linked;      // both seats of the pod ride it
    INT16 netlinked;   // paired with a game of the other pod
};

// A start request stays open, with this bit, until the game starts.
inline constexpr UINT32 kRequestOpen = 0x80000000;
enum : UINT32 {
    kStartAlone = kRequestOpen | 1,
    kStartTogether = kRequestOpen | 2,  // with the pod's other seat
    kStartPaired = kRequestOpen | 4,    // with a game of the other pod
};

struct CART;  // the carts are the ride's

// The pod.
inline INT8 first_game = 0;  // 2 on the slave
inline INT32 pod_games = 1;  // 1 or 2
inline INT32 channel_mask = 1;
inline INT16 single_channel = 0;  // then the second seat has no credits, buttons or lights
inline INT32 console_type = 0;    // the tracking library's: 0 BR, 1 SV
inline constexpr INT32 kConsoleSV = 1;

// The games, indexed by game number.
inline PerGame<GameMode> game_mode{};
inline PerGame<GameMode> mode_entered{};  // whose entry step ran last
inline INT16 current_game = 0;            // the one that the main loop is running
inline PerGame<GAMESETUP> game_setup{};
inline PerGame<UINT32> start_request{};
inline PerGame<FLOAT32> wait_time{};  // seconds left of the countdown before a start
inline PerGame<INT16> partner_game{-1, -1, -1, -1};
inline PerSeat<INT32> credits{};  // -1 is free play
inline std::array<CART*, kGames * kCartSlots> game_carts{};
inline PerGame<FLOAT32> music_delay{};  // seconds until the ride's music, once it is at most 10
inline PerGame<FLOAT32> tick_time{};    // until the clock's next tick
inline PerGame<INT16> hi_entry_active{};
inline INT8 pending_game_end = 0;  // a game just ended on a linked pod, plus 1
inline INT16 hiscore_rows_to_send = 0;

// The main loop.
inline constexpr FLOAT32 kFrameTimeAtStart = 0.01f;
inline FLOAT32 frame_time = kFrameTimeAtStart;  // seconds a pass, averaged: every timer counts with it
inline INT16 paused = 0;
inline INT16 frame_rendered = 0;    // a frame has gone to the boards in this pass
inline FLOAT32 auto_play_time = 0;  // seconds of unattended play since the last game
inline FLOAT32 start_lock = 0;      // seconds before a linked pod takes another start

// Counts up from the end of library opening: it times the loading, the frames, the credits and the whole run.
inline QrcTimer& run_timer() {
    static QrcTimer timer(0, COUNT_UP, RUNNING);
    return timer;
}

constexpr int seatOf(int game) { return game & 1; }
constexpr UINT32 playerMaskOf(int seat) { return 1u << seat; }
inline int gameOfSeat(int seat) { return first_game + seat; }
inline int otherGameOf(int game) { return first_game + ((game + 1) & 1); }
inline bool isLocal(int game) { return game >= first_game && game < first_game + pod_games; }
inline CART*& cartOf(int game, int slot) { return game_carts[game * kCartSlots + slot]; }

}  // namespace korva
