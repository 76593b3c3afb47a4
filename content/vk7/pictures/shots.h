// The shots of the film, in their order.
#pragma once

#include "content/vk7/pictures/style.h"
#include "games/VK7/defs/figures.h"

namespace pictures {

struct Shot {
    double seconds;
    std::function<Picture(double time)> draw;  // in seconds from its own start
};

Shot homecoming();
Shot vigil();
Shot introduction(vk7::Character character);
Shot raid();
Shot curtainCall();

}  // namespace pictures
