#include "content/korva/pictures/textures.h"

namespace pictures {
namespace {

Picture tiled(const std::function<Color(double u, double v)>& shader) {
    return Picture::shaded(kTextureSize, kTextureSize, shader);
}

}  // namespace

Picture caveRock() {
    return tiled([](double u, double v) {
        const double broad = clouds(u, v, 3, 4, 11), fine = clouds(u, v, 16, 2, 12);
        const Cell crack = cellAt(u, v, 4, 13);
        const double level = (0.2 + 0.5 * broad + 0.3 * fine) * (0.7 + 0.3 * ramp(0, 0.03, crack.toEdge));
        return gradientAt({0x0E0C0A, 0x2E2822, 0x564A3E, 0x7E705E}, level);
    });
}

Picture cryptBrick() {
    return tiled([](double u, double v) {
        const int row = static_cast<int>(v * 4);
        const double x = u * 2 + (row % 2) * 0.5, across = x - std::floor(x), down = v * 4 - row;
        const double joint = std::min({across * 8, (1 - across) * 8, down * 6, (1 - down) * 6, 1.0});
        const double grime = clouds(u, v, 6, 3, 21);
        const double level = (0.35 + 0.4 * clouds(u, v, 20, 2, 22)) * (0.3 + 0.7 * joint) * (1 - 0.5 * grime);
        return mix(Color(0x18140E), Color(0x8C7E68), std::clamp(level * 1.6, 0.0, 1.0));
    });
}

Picture forestFloor() {
    return tiled([](double u, double v) {
        const double moss = clouds(u, v, 5, 4, 31), leaf = cellAt(u, v, 10, 32).shade;
        const Color ground = mix(Color(0x2A1E12), Color(0x5A4024), leaf);
        return mix(ground, mix(Color(0x243810), kMoss, clouds(u, v, 18, 2, 33)), smoothRamp(0.4, 0.6, moss));
    });
}

Picture bark() {
    return tiled([](double u, double v) {
        const double ridge = 0.5 + 0.5 * std::sin((u * 6 + 0.3 * clouds(u, v, 3, 3, 41)) * 2 * std::numbers::pi);
        const double level = 0.25 + 0.5 * ridge * (0.6 + 0.4 * clouds(u, v, 12, 3, 42));
        return gradientAt({0x140C08, 0x3A2616, 0x684830}, level);
    });
}

Picture flagstone() {
    return tiled([](double u, double v) {
        const Cell flag = cellAt(u, v, 3, 51);
        const double edge = ramp(0, 0.04, flag.toEdge), wear = clouds(u, v, 10, 3, 52);
        const double level = (0.35 + 0.25 * flag.shade + 0.25 * wear) * (0.25 + 0.75 * edge);
        return gradientAt({0x120F10, 0x3C3840, 0x6E6870, 0x908890}, level);
    });
}

Picture lava() {
    return tiled([](double u, double v) {
        const double heat = clouds(u, v, 4, 4, 61), crust = cellAt(u, v, 6, 62).toEdge;
        const double glow = std::clamp(heat * 1.2 - ramp(0.02, 0.2, crust) * 0.6, 0.0, 1.0);
        return gradientAt({0x200604, 0x701008, 0xE03A08, kFlame, 0xFFF0A0}, glow);
    });
}

Picture darkWater() {
    return tiled([](double u, double v) {
        const double ripple = clouds(u, v, 6, 3, 71) + 0.3 * std::sin((v * 4 + clouds(u, v, 3, 2, 72)) * 6.2832);
        return gradientAt({0x04080C, 0x0C1C24, 0x1C3A44, 0x5A7A80}, std::clamp(ripple * 0.7, 0.0, 1.0));
    });
}

Picture torchFlame(int frame) {
    return tiled([frame](double u, double v) {
        const double flicker = clouds(u, v + frame / 3.0, 4, 3, 81);
        // Broad and white at its root, along the bottom, licking up to points.
        const double body = v * 1.3 - std::abs(u - 0.5) * (2.8 - 1.4 * v) + 0.45 * flicker - 0.2;
        return gradientAt({0x300804, 0xA02008, kEmber, kFlame, 0xFFF8D0}, std::clamp(body, 0.0, 1.0));
    });
}

// Streaks down the picture, white where the water breaks, with foam clouding them; it tiles both ways.
Picture fallingWater() {
    return tiled([](double u, double v) {
        const double streak = 0.7 * clouds(u, 0.5, 24, 2, 91) + 0.3 * clouds(u, v, 12, 3, 93);  // runs down
        const double foam = clouds(u, v, 6, 3, 92);
        const double level = std::clamp(0.25 + 0.9 * (streak - 0.4) + 0.35 * ramp(0.55, 0.8, foam), 0.0, 1.0);
        return gradientAt({0x0C2A48, 0x2A6AA8, 0x78B8E8, 0xE8F6FF}, level);
    });
}

}  // namespace pictures
