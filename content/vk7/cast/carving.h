// The tools and materials that all the figures are made with.
#pragma once

#include "content/kit/mesh/decal.h"
#include "content/kit/mesh/solids.h"

namespace cast {

using namespace kit;

constexpr Color kGold = 0xFFC83C, kBrass = 0xD8962C, kSilver = 0xD8E4F4, kIron = 0x4C5068, kLeather = 0x74462A;
constexpr Color kIvory = 0xFFF2D0, kInk = 0x1C1424;
constexpr Surface kRune = Surface(0x40FFE0).glowing();
constexpr Surface kTeamLight = Surface::pen(0).glowing();

// How finely a figure is carved. The coarse one is drawn from afar.
struct Grain {
    bool isFine = true;

    int sides(int whenFine) const { return isFine ? whenFine : std::max(4, whenFine / 2 + 1); }
    Mesh ifFine(const Mesh& ornament) const { return isFine ? ornament : Mesh(); }
};

// A level cut through a body. Its surface reaches down to the next one.
struct Slice {
    double z, halfWidth, halfDepth;
    Surface surface = {};
    double forward = 0;
};

// A skin over slices, from the top down.
Mesh stack(int sides, const std::vector<Slice>& slices);
// The same lying along +y, from the front back: z is then the way forward, and `forward` the way down.
Mesh barrel(int sides, const std::vector<Slice>& slices);

// A leaf with a ridge down its middle, whose flat side looks along `face`: a feather, a flame, a plate of a skirt.
Mesh blade(Vec3 root, Vec3 tip, double halfWidth, Vec3 face, const Surface& surface);

// Outlines for decals.
std::vector<Point> oval(Point centre, double radiusX, double radiusZ);
std::vector<Point> star(Point centre, double outer, double inner, int points);

// The arena's light is nearly all ambient, so a model brings its own: white from above, and `shadow` beneath.
Mesh moonlit(const Mesh& mesh, Color shadow = 0x886890);

}  // namespace cast
