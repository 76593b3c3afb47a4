// The night over the temple: stars, the moon, and the sea of cloud beneath it.
#pragma once

#include "content/vk7/pictures/style.h"

namespace pictures {

Picture nightSky(int width, int height, std::uint64_t seed);
void drawMoon(Picture& picture, Point centre, double radius);
void drawCloudSea(Picture& picture, double horizon, std::uint64_t seed);  // from there to the bottom

}  // namespace pictures
