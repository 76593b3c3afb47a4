// The two signs on their platforms, and the creature between them. Side 0 is the beginner's, side 1 the advanced.
#pragma once

#include "games/VK7/core/objects.h"

namespace vk7 {

inline PerSlot<std::array<PARTOBJ, 2>> choiceSigns{};

// From the centre towards a side.
constexpr QRCVEC towardsSign(bool advanced) { return {0, advanced ? 1.0f : -1.0f, 0}; }

void TRAINING_show_choice(int slot);
void TRAINING_face_viewer(int slot, float viewAngle);  // each pass: the signs and the creature
void TRAINING_hide_panel(int slot);
void TRAINING_hide_choice(int slot);

}  // namespace vk7
