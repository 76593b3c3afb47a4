// What the seats' trackers and joysticks last said, as the input module or the network left it.
#pragma once

#include "ctrl.h"
#include "games/VK7/core/game.h"
#include "matrix.h"

namespace vk7 {

inline bool trackersOpen = false;  // the tracking library is open...
inline int trackerCards = 0;       // ...with this many cards
inline bool trackingOn = true;     // an operator's key
inline bool isTracking() { return trackersOpen && trackingOn; }

// Azimuths are in the arena's frame: bodyHeading has been added.
inline PerRow<TRKREC> headRec{};
inline PerRow<TRKREC> handRec{};
inline PerRow<QRCVEC> headPrev{};
inline PerRow<float> bodyHeading{};  // the arena's heading of the pod's front
inline PerRow<float> walkX{};        // the head's own step in this pass, in the arena
inline PerRow<float> walkY{};
inline PerRow<float> standHeight{};  // of the head, taken in the ready count-down
inline float handScale = 4;          // of the hand's reach from the head
inline float handLift = 0;

constexpr QRCVEC positionOf(const TRKREC& sensor) { return {sensor.x, sensor.y, sensor.z}; }

// By seat: this pod's two, then the other's.
inline std::array<CTRLJOYDATA, 2 * kSeats> joy{};
inline std::array<bool, 2 * kSeats> creditWaiting{};

inline bool triggerDown(int seat) { return joy[seat].buttons & CTRL_JOY_TRIGGER; }
inline bool walkDown(int seat) { return joy[seat].buttons & CTRL_JOY_TOP; }

// Turns the pod under the row's player, so that he now looks along his figure's heading.
void PLAYER_set_heading(int row);

}  // namespace vk7
