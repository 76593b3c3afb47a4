// The spectator's plaques that say who plays whom.
#pragma once

#include "content/vk7/pictures/style.h"

namespace pictures {

Picture playerPortrait(int player);  // from 0
Picture computerPortrait();
Picture versus();

}  // namespace pictures
