// The things that stand in the arena, each about the origin that the game places it by.
#pragma once

#include "content/vk7/arena/palette.h"
#include "games/VK7/defs/figures.h"

namespace temple {

Mesh obelisk();
Mesh brazier();
Mesh pit(bool isOuter);
Mesh hub();
Mesh deliveryCup();
Mesh scorePost();
Mesh nestLamps(Side side);

Mesh egg(vk7::EggKind kind);
Mesh splat();
Mesh nest();
Mesh target(bool withEgg);
Mesh cage(Color gem);
Mesh beginnerTarget();

}  // namespace temple
