// How this pod stands to the other of a linked pair.
#pragma once

#include "games/VK7/core/game.h"
#include "games/VK7/core/settings.h"

namespace vk7 {

enum class Role : INT32 { Unlinked, Master, Slave };

inline Role role() { return !isLinked ? Role::Unlinked : isMaster ? Role::Master : Role::Slave; }

// From Linked to DifficultyChosen these are the steps of the pre-game, in order.
enum class LinkState : INT32 {
    None = 0,
    Linked = 4,
    Ready = 8,
    CharactersChosen = 10,
    DifficultyChosen = 12,
    Requested = 15,
};

inline LinkState linkState = LinkState::None;
inline LinkState otherLinkState = LinkState::None;
inline float linkWait = 0;         // seconds before the soak test may ask for another linked game
inline bool waitForFrame = false;  // in the linked pre-game, each pass waits for the other pod's
inline bool guruDone = false;      // the other pod's lesson is over
inline bool partnerLost = false;   // the other pod has fallen silent during this game

// Whether this pod runs the clock and the creature, and chooses which eggs come back.
inline bool runsTheGame() { return !isFourPlayerGame() || isMaster || partnerLost; }

// A row's start point and colour, which are the same on both pods.
inline int siteRow(int row) { return role() == Role::Slave ? mirroredRow(row) : row; }

}  // namespace vk7
