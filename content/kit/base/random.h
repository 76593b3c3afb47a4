// Chance that is the same in every build: a seeded sequence, and noise that tiles.
#pragma once

#include <cstdint>

namespace kit {

// Draw each number in a statement of its own or inside braces: the order in which the arguments of
// a call are worked out differs between compilers.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    double unit();  // from 0, below 1
    double between(double low, double high) { return low + (high - low) * unit(); }
    int below(int limit) { return static_cast<int>(unit() * limit); }

private:
    std::uint64_t state_;
};

// Soft blotches from 0 to 1, `cells` of them across the unit square, with `octaves` ever finer
// layers. It repeats at u + 1 and v + 1, so a texture made of it has no seam.
double clouds(double u, double v, int cells, int octaves = 4, std::uint64_t seed = 0);

// Where a point lies in a pattern of irregular cells (flagstones, scales, cracks). It repeats too.
struct Cell {
    double toCentre;  // in cell widths
    double toEdge;    // 0 on the crack between two cells
    double shade;     // 0 to 1, the same all over one cell
};
Cell cellAt(double u, double v, int cells, std::uint64_t seed = 0);

}  // namespace kit
