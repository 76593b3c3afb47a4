// The screen, each row's viewpoint, and the requests to sort the picture again.
#pragma once

#include "games/VK7/core/player.h"

namespace vk7 {

inline int channelsUsed = 1;
inline UINT32 channelMask = PIX_CHANNEL1;
inline bool videoIsNTSC = false;
inline int screenWidth = 0, screenHeight = 0;
inline int screenCentreX = 0, screenCentreY = 0;
inline constexpr float kNormalGamma = 1.8f;

inline PerSeat<int> viewFov{};      // degrees
inline PerSeat<int> viewConeCos{};  // its cosine, truncated: 0 for every field of view in use

// The channels that show a slot's game.
inline UINT32 channelsOf(int slot) { return isSharedGame() ? channelMask : maskOfSeat(slot); }

enum class ViewMode : INT16 {
    Head = 0,
    FacingHead = 1,  // the post-game
    FlyToHead = 2,
    Ready = 3,
    Fixed = 4,  // attract: from the origin along +y
    WatchFromHead = 5,
    WatchFromSpot = 6,
    OrbitOut = 7,
    OrbitIn = 8,
    CharacterOrbit = 10,
    CharacterPresent = 11,
    Hold = 12,
    GuideFromCentre = 13,  // 13 to 17 look at the row's partner
    GuideCloseUp = 14,
    GuideToHead = 15,
    Camera = GuideToHead,  // with hooks.updateCamera
    GuideFromSouth = 16,
    GuideBackToHead = 17,
    Overlook = 18,
    SwingToBeginner = 19,
    SwingToAdvanced = 20,
    SwingToThird = 21,
    DifficultyOrbit = 22,
    Chase = 23,
    DemoPath = 24,  // entered only through VIEW2_init
    Spiral = 25,
    JoinPlay = 26,
    DemoSpiral = 27,
    DemoSpiralClose = 28,  // becomes DemoSpiral
    Intro = 29,
};

struct VIEWREC {
    ViewMode mode = ViewMode::Head;
    int subMode = 0;
    PIXVIEW view{.mat = MAT_IDENTITY};
    QRCVEC target{};
    float angle = 0;
    float sweepAngle = 0;  // how far the mode has turned in all
    float height = 0;
    float range = 0;

    QRCVEC eye() const { return view.mat.row(QRCMAT::Position); }
    QRCVEC forward() const { return view.mat.row(QRCMAT::Forward); }
    void setEye(QRCVEC eye) { view.mat.setRow(QRCMAT::Position, eye); }
};

// Row 0 and the spare one are sent as view 1, the other rows as view 2.
inline constexpr int kSpareView = kRows;
inline std::array<VIEWREC, kRows + 1> views{};

inline PerRow<bool> ownFigureHidden{};  // the view is from the row's own head
inline PerRow<int> viewZone{};          // of the eye; always a real zone

// Whom ViewMode::CharacterPresent circles; set it before that mode.
inline PerRow<SelectionFigure*> followedPlayer{};

inline PerSeat<float> choiceTimer{};  // the count-down of the ready and character modes

// VIEW_refresh_priorities obeys and clears these.
inline PerRow<bool> viewDirty{};
inline PerRow<bool> playerDirty{};
inline PerRow<bool> bulletDirty{};

}  // namespace vk7
