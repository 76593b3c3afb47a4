// The developers' switches of the rendering, view and enemy code, each flipped by an operator key.
#pragma once

namespace plh {

inline bool ViewHouseKeepingOn = true;
inline bool DoViewUpdatesOn = true;
inline bool StandardClipping = true;
inline bool ModelViewCheck = true;
inline bool AICompass = true;
inline bool BodgeViewUpdate = true;

}  // namespace plh
