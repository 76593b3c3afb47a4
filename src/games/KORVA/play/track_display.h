// Only the sections about each cart are on the boards. When a cart enters a section the ride shows the sections
// in front of it and takes one a few behind it off; a stage change or the end of play hides a whole stage. Each
// walk also shows or hides the scenery that hangs on the sections it passes.
#pragma once

#include <memory>

#include "games/KORVA/core/cart.h"

namespace korva {

inline INT16 sections_ahead = 8;   // 10 on a camera build
inline INT16 sections_behind = 5;  // 10 on a camera build

// A scenery object on the boards, while a section that carries it is shown on some channel.
struct SCENEOBJ {
    INT32 section = 0;  // of the scenery node
    INT16 stage = 0;
    GAMEOBJ obj;
    std::unique_ptr<SCENEOBJ> next;
};
using SceneList = std::unique_ptr<SCENEOBJ>;

inline PerGame<SceneList> scene_lists;  // a camera build uses the first only

// Channel flags: bit 0 the pod's first video channel, bit 1 the second.
inline constexpr int kFirstChannel = 1, kSecondChannel = 2, kBothChannels = 3;
inline constexpr INT16 kWholeStage = 255;

// Each answers the section where it stopped, null at the end of the track.
WORLDNODE* TRACK_show_ahead(WORLDNODE* section, INT16 count, INT8 stage, int channels);
WORLDNODE* TRACK_show_behind(WORLDNODE* section, INT16 count, INT8 stage, int channels);
WORLDNODE* TRACK_hide_behind(WORLDNODE* section, INT16 count, int channels);
WORLDNODE* TRACK_hide_ahead(WORLDNODE* section, INT16 count, int channels);

void SCENE_show(const WORLDNODE& node, SceneList& list, INT16 stage, int channels);
void SCENE_hide(const WORLDNODE& node, SceneList& list, int channels);

// The scenery list that the walks keep for the game being run.
SceneList& currentSceneList();

}  // namespace korva
