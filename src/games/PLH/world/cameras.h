// A camera machine follows one player of one game through the level's security cameras. These choose which
// game and seat it follows, and which camera covers the followed body's cell.
#pragma once

#include "games/PLH/core/game_data.h"

namespace plh {

inline constexpr FLOAT32 kFollowSeconds = 10;  // a followed player is kept at least this long

// How a camera view looks at the followed body: chosen by the view itself, or forced by the operator's keys.
enum CameraViewTypes : INT32 { AutoView, FixedCameraView, PlayersView, CloseUpView, TeleportView, SpinView };
inline INT32 CameraViewType = AutoView;
// The camera machine chooses by itself which game and which player it follows.
inline bool AutoCamera = true;

// The followed body, DebugEntity, seen by a camera for the seat's view: 1 when the view's cell changed, else 0.
int CameraView(int seat);

// The first step of a camera view: the camera that covers the followed body's cell, when it changed. A cell off
// the grid, or a camera the level does not have, keeps the camera it had.
void ChooseCamera(int seat);

// Each returns the game that is followed afterwards.
INT32 FollowGame(INT32 following);
INT32 SwitchCameraGame(INT32 following, INT32 game);
// Follows another seat of CurGame whose cell a camera covers.
void SwitchCameraPlayer(int seat);
// Every cell that display unit 0 shows is hidden from the followed seat of CurGame.
void HideFollowedCells();

}  // namespace plh
