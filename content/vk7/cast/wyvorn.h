// The wyvorn: its skeleton, its body and its ways of flying.
#pragma once

#include "content/kit/rig/rig.h"

namespace cast {

// Its bones are in the order of vk7::WyvornPart.
const kit::Rig& wyvornRig();
std::vector<kit::Mesh> wyvornParts();

// The game changes between flying and gliding at frame 0, where they are alike.
kit::Clip wyvornFly();
kit::Clip wyvornGlide();
kit::Clip wyvornHover();
kit::Clip wyvornRise();
kit::Clip wyvornLift();
kit::Clip wyvornDive();
kit::Clip wyvornPerch();
kit::Clip wyvornRoll();

}  // namespace cast
