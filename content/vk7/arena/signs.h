// Solid lettering for the attract mode and the difficulty choice. All of it is read from -y.
#pragma once

#include <string_view>

#include "content/vk7/arena/palette.h"

namespace temple {

Mesh makerLogo();
Mesh allRoundBadge();

Mesh makerCard();
Mesh soundCard();
Mesh playersCard();
Mesh futureCard();

Mesh difficultySign(std::string_view word, int stars);

}  // namespace temple
