// The four players and their guide: one skeleton, and a body for each.
//     const Mesh vega = cast::playerRig().assemble(cast::partsOf(Character::Vega), cast::flourish().at(7));
#pragma once

#include "content/kit/rig/rig.h"
#include "games/VK7/defs/figures.h"

namespace cast {

constexpr double kThighLength = 800, kShinLength = 900;

// Its bones are in the order of vk7::Part.
const kit::Rig& playerRig();

std::vector<kit::Mesh> partsOf(vk7::Character character, int detail = vk7::Detail::Near);

// The pen and the light that the game draws a character with.
kit::Look lookOf(vk7::Character character);

}  // namespace cast
