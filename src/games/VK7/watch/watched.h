// What the spectator knows of the site's machines, and which of their games it is showing.
// Whichever that is, it is mirrored in slot 0, with its players in the first rows, and seen in the first window.
#pragma once

#include "games/VK7/core/atoms.h"

namespace vk7 {

inline constexpr int kCameraView = 0;
inline constexpr UINT32 kAudienceView = windowView[0];
inline constexpr int kAudienceSeat = 0;
inline constexpr int kAudienceCard = cardOfSeat(kAudienceSeat);

struct Machine {
    int curGames = 0;
    int playersPerGame = 0;
    PerRow<Character> rxCharacter{};  // as of its last game starts
    PerSlot<bool> easyGame{};
};
inline games::EnumArray<Role, Machine, 3> machines{};

// The site's games: 0 and 1 are an unlinked pod's or the master's slots, 2 and 3 the slave's.
inline constexpr int kSiteGames = 2 * kSlots;
constexpr int firstGameOf(Role machine) { return machine == Role::Slave ? kSlots : 0; }

inline std::array<bool, kSiteGames> activeGames{};
inline std::array<GameMode, kSiteGames> machine_game_mode{};

inline Role machine_id = Role::Unlinked;  // the sender of the packet being processed
inline bool rx_waiting = true;            // for an unlinked pod, or both of a pair, to announce themselves
inline bool rx_announced = false;         // during this pass's wait

inline Role rx_machine = Role::Unlinked;
inline int rx_game = 0;
inline bool fourPlayerGame = false;
inline int humanPlayers = 0;
inline int watchedPlayer = 0;   // the row that the camera follows
inline float holdTime = 0;      // seconds before another game may be chosen
inline float clockSilence = 0;  // seconds since the watched game's clock was heard

inline int watchedSlot() { return rx_game % kSlots; }  // in its own machine

// Whether the packet being processed comes from a machine that takes part in the watched game.
inline bool WATCH_is_watched() { return fourPlayerGame ? machine_id != Role::Unlinked : machine_id == rx_machine; }

void WATCH_on_announcement(const MachineAtom& atom);

// A game of two seats or of four has started: it is taken at once, unless one as good is being shown.
void WATCH_on_two_player_start();
void WATCH_on_four_player_start();

void WATCH_switch_game();  // at the end of every packet

void WATCH_mark_humans();
int WATCH_top_scorer();  // the first row with the best score

}  // namespace vk7
