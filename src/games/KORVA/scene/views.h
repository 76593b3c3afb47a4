// Each game's view: the eye from which its channel is drawn. Its kind says how the eye is placed and how it moves
// each pass: the rider's own eye in the cart, fixed views, the operator's side and orbiting views, the attract
// ride's cut of trackside and chase cameras, and the camera build's cameras, taken from the world's placements.
#pragma once

#include <array>

#include "games/KORVA/core/cart.h"
#include "pix_scene.h"

namespace korva {

enum ViewKind : INT16 {
    kViewSide = 0,  // beside the cart, on its right; a negative distance puts it on the left
    kViewSideLeft = 1,
    kViewOrbitNear = 2,
    kViewOrbit = 3,  // also the camera build's end orbit
    kViewOrbitHigh = 4,
    kViewRider = 5,  // the rider's eye, turned by the head
    kViewHeadCamera = 6,
    kViewFixed = 7,  // at the world's origin, looking along +y
    kViewTrackside = 9,
    kViewChase = 10,
    kViewOneOrbit = 11,
    kViewHiScore = 14,
    kViewCameraFollow = 15,
    kViewCameraStill = 16,
    kViewCameraPan = 17,
    kViewCameraSwing = 18,
};

struct VIEWREC {
    INT16 kind = kViewFixed;
    PIXVIEW view{.mat = MAT_IDENTITY};  // rows 0 to 2 right, the direction of view and up; row 3 the eye
    QRCVEC target{};
    FLOAT32 angle = 0;  // radians
    FLOAT32 rate = 0;
    FLOAT32 count = 0;
    FLOAT32 height = 0;
    FLOAT32 distance = 0;  // the operator's keys move it in steps of 100
};

// By view number, which is the game number.
inline std::array<VIEWREC, kGames> view_rec{};
inline PerGame<INT8> view_game{};
inline PerGame<INT8> view_cart{};              // the slot of the game's cart that the view follows
inline PerGame<FLOAT32> trackside_distance{};  // from the trackside camera to the rider, this pass
inline PerGame<FLOAT32> trackside_closest{};

// The attract ride's cut of cameras: a row by the stage it starts on, stepped through in turn.
inline constexpr int kDemoRows = 6;
inline constexpr int kDemoSteps = 4;
inline constexpr std::array<std::array<INT16, kDemoSteps>, kDemoRows> demo_camera_table = {{
    {kViewTrackside, kViewTrackside, kViewTrackside, kViewChase},
    {kViewChase, kViewTrackside, kViewTrackside, kViewChase},
    {kViewTrackside, kViewChase, kViewTrackside, kViewChase},
    {kViewChase, kViewTrackside, kViewTrackside, kViewTrackside},
    {kViewOneOrbit, kViewTrackside, kViewTrackside, kViewChase},
    {kViewChase, kViewTrackside, kViewOneOrbit, kViewTrackside},
}};
inline PerGame<INT16> demo_track{};  // the stage that the attract ride started on
inline PerGame<INT16> demo_step{};

// The camera build's camera: the placement of the followed cart's section, by its section number.
inline const CAMENTRY* current_camera = nullptr;
inline INT32 current_camera_id = -1;  // none
inline FLOAT32 camera_timer = 0;      // seconds
inline INT16 camera_swap_cart = 0;    // the camera build is to follow the game's other cart
inline INT16 followed_game = 0;       // of the pod pair, whose carts the camera build shows

// Sets the view up by its kind, to follow the game's cart in that slot.
void VIEW_init(UINT16 view, UINT16 kind, INT8 game, INT8 cart);
void VIEW_process(UINT16 view);  // moves it for this pass
void VIEW_apply(UINT16 view);    // sends it: an even view as the boards' view 1, an odd one as view 2

QRCVEC VIEW_eye(UINT16 view);

void CAMERA_init(INT32 game);
void CAMERA_update(INT32 game);

}  // namespace korva
