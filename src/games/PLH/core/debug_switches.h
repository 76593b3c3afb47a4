// The developers' switches of the rendering, view and enemy code, each flipped by an operator key.
#pragma once

namespace plh {

inline bool ViewHouseKeepingOn = true;
inline bool DoViewUpdatesOn = true;
inline bool StandardClipping = true;
inline bool ModelViewCheck = true;
inline bool AICompass = true;
inline bool BodgeViewUpdate = true;

// How a player's walk finds its direction, and how fast the body turns towards the head while walking
// (0 not at all, else by 1/ViewAlign of the angle a tick).
enum MoveMethods : int { AlongVision, AlongVisionAligned, TowardsHand, AlongGun, AlongGunAligned, HeadAndGun };
inline int MoveMethod = HeadAndGun;
inline int ViewAlign = 0;

}  // namespace plh
