// Each seat looks into the level through one view and one window of its display unit. On a player PC the view
// follows the head tracker from the body; a hit seat drops into the teleport shaft for two seconds. The compass
// points along the route to the nearest target, and pop-up messages grow, blink and go.
#pragma once

#include <array>

#include "games/PLH/core/debug_switches.h"
#include "games/PLH/core/game_data.h"
#include "pix.h"

namespace plh {

inline constexpr FLOAT32 kStartFov = 60.0f;
inline constexpr FLOAT32 kTeleportSeconds = 2.0f;

enum PopUpType : INT32 { NoPopUp = -1, PopUpLevelComplete, PopUpGameOver, PopUpFlash, PopUpFlashSmall, PopUpFlashLine };
inline constexpr int kPopUpTypes = 5;

struct PopUp {
    INT32 type = NoPopUp;
    INT32 model = -1;
    FLOAT32 start = 0;
    INT32 frames = 0;
};

struct SeatScene {
    // Of the seat's body heading, which the view turns as the head leads the body round.
    FLOAT32 HeadingCos = 1, HeadingSin = 0;
    PIXVIEW SeatView{};  // rows: right, forward, up, eye
    PIXWINDOW SeatWindow{};
    FLOAT32 TargetFov = kStartFov;  // degrees; the window eases towards it
    UINT8 CompassTarget = 0;        // the target slot the compass pointed at last
    PopUp popUp;
    PIXBITMAP popUpBitmap{};
    // On a camera machine.
    INT16 CurrentCamera = 0;
    UINT8 CloseUp = 0;
    INT16 ActionTimer = 0;
    UINT8 ActionView = 0;
    UINT8 CameraMode = 0;
    FLOAT32 CameraModeTime = 0;
};

struct SceneViews {
    std::array<SeatScene, kSeats> seats;
    FLOAT32 LastSwitchTime = 0;
};

SceneViews& ViewsOf(const GAMEDATA& game);
inline SeatScene& SeatOf(int seat) { return ViewsOf(*CurGame).seats[seat]; }

// The pop-up bitmaps by type, and the seats' compass and target icon bitmaps, which the loaders fill.
inline std::array<PIXBITMAP, kPopUpTypes> PopUpTable{};
inline std::array<PIXBITMAP, kSeats> CompassBitmaps{};

// The library's view that shows the seat: its unit's on a player PC, the one view of a camera machine.
UINT32 SeatViewMask(const GAMEDATA& game, int seat);
void SetupSeatView(int seat);
// As a level starts: every seat's view cell (0, 0), its field of view 60 and no hit running.
void ResetSeatViews(GAMEDATA& game);
void SetupWindow(int seat);
// 1 when the seat's view cell changed, else 0.
int change_view(int seat);
void BodyHeadingFromView(int seat);
// The teleport shaft seen from its top, t seconds after the hit; true once the fall is over.
bool ViewDownTheShaft(int seat, FLOAT32 t);
// The last steps of a view's update: the window's field of view eased towards its target by at most a degree,
// and the seat's view cell moved to the eye's, which reports 1 when it changed.
void EaseFieldOfView(int seat, UINT32 windowMask);
int MoveViewCell(int seat);

void ShowPopUp(int who, int type);
void HidePopUp(int who);
void UpdatePopUp(int seat);
void HideSeatHud(int seat);

// The eye's cell, as the grid counts cells.
struct EyeCell {
    int gx, gy;
};
EyeCell CellOfPoint(FLOAT32 x, FLOAT32 y);

}  // namespace plh
