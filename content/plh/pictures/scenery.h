// The night outside the bank, as the title and the films paint it: the sky, the moon, the roofs of the town, the
// crew's pelican and the bank's lit front.
#pragma once

#include <cstdint>

#include "content/kit/picture/picture.h"

namespace pictures {

using namespace kit;

inline constexpr Color kLamp = 0xFFD890;

void glow(Picture& p, Point centre, double radius, Color colour);  // light, added
// Graded from black to dusk; a sixteen-bit picture has no dark shades to grade through, so there it is one deep blue.
Picture nightSky(int width, int height, std::uint64_t seed, bool sixteenBit = false);
inline constexpr Color kSixteenBitNight = 0x101A4A;
void moon(Picture& p, Point centre, double radius);
// The crew's emblem: a pelican in flight, beak and pouch forward. `flap` from -1 (down) to 1 (up).
Shape pelican(Point at, double size, double flap);
Shape rooftops(int width, int height, double baseline, std::uint64_t seed);  // roofs and chimneys up from the bottom
// Columns lit from below, a pediment, a lamp either side of the steps; `lights` from 0, off, to 1.
void bankFront(Picture& p, Point centre, double scale, double lights);

}  // namespace pictures
