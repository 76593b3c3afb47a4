// What the players and the guide do. vk7::Anim gives the frames at which the game expects things to happen.
#pragma once

#include "content/kit/rig/pose.h"

namespace cast {

// gaits.cpp
kit::Clip walk();
kit::Clip eggWalk();
kit::Clip walkBack();
kit::Clip sideStep();
kit::Clip guideWalk();

// actions.cpp
kit::Clip still();
kit::Clip guideStill();
kit::Clip kneel();
kit::Clip fire();
kit::Clip getEgg();
kit::Clip flourish();
kit::Clip taunt();
kit::Clip materialise();

// mishaps.cpp
kit::Clip hitFront();
kit::Clip hitFrontLeft();
kit::Clip hitFrontRight();
kit::Clip hitBack();
kit::Clip hitBackLeft();
kit::Clip hitBackRight();
kit::Clip stumble();
kit::Clip fallBack();
kit::Clip fallForward();
kit::Clip crumple();
kit::Clip plummet();
kit::Clip struggle();

}  // namespace cast
