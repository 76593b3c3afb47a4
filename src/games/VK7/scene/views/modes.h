// The view modes, in four families. Each mode is a step that enters it and a step for every pass.
#pragma once

#include <span>

#include "games/VK7/scene/views/camera.h"

namespace vk7 {

struct ModeSteps {
    ViewMode mode;
    void (*enter)(Camera);   // null if VIEW_set_mode refuses the mode
    void (*update)(Camera);  // null if a view can't stay in it
};

std::span<const ModeSteps> playerViews();
std::span<const ModeSteps> pregameViews();
std::span<const ModeSteps> guideViews();
std::span<const ModeSteps> attractViews();

// Steps that more than one family uses.
inline void leaveAsItIs(Camera) {}
inline void keepLooking(Camera camera) { camera.look(); }
inline void clearSubMode(Camera camera) { camera.view.subMode = 0; }
void enterFromHighAbove(Camera camera);
void VIEW2_update(Camera camera);

// Whether a height has gone past a level, either way.
constexpr bool crossed(float level, float before, float now) {
    return (before <= level && now > level) || (before >= level && now < level);
}

}  // namespace vk7
