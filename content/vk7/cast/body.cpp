#include "content/vk7/cast/body.h"

#include "games/VK7/defs/figures.h"

namespace cast {

Mesh skull(Grain grain, Color skin, double jaw) {
    const Surface surface = soft(skin);
    return stack(grain.sides(12), {{460, 90, 100, surface},
                                   {410, 165, 180, surface},
                                   {310, 205, 225, surface},
                                   {170, 208, 228, surface},
                                   {70, mix(172, 205, jaw), 210, surface, 12},
                                   {-10, mix(112, 185, jaw), mix(150, 180, jaw), surface, mix(55, 40, jaw)},
                                   {-65, mix(40, 115, jaw), mix(55, 110, jaw), surface, mix(125, 95, jaw)}});
}

Mesh nose(Color skin, double size) {
    const Ring base = {{0, 0, 95}, {38, 0, 0}, {0, 0, -14}, {-38, 0, 0}};
    return loft({base, {{0, 58, 6}}}, tinted(skin, 0xFFE8E0)).scaled(size).moved({0, 214, 118});
}

Mesh neck(Grain grain, Color color, double radius) { return cylinder(radius, 560, 760, grain.sides(8), soft(color)); }

Mesh eyes(Grain grain, const Mesh& skull, const Gaze& gaze) {
    constexpr double kLevel = vk7::kEyeOffset.z;
    const auto almond = [&](double margin) {
        const double top = kLevel + gaze.opening + margin, bottom = kLevel - gaze.opening;
        return std::vector<Point>{{38, kLevel - 12}, {62, top - 4}, {118, top}, {148 + 2 * margin, kLevel + 8 + margin},
                                  {122, bottom + 3}, {70, bottom}};
    };
    if (!grain.isFine) return decal(skull, almond(0), kInk).withMirror();

    const double inner = kLevel + gaze.opening + 36 - gaze.frown / 2, outer = inner + gaze.frown;
    const std::vector<Point> brow = {{28, inner},
                                     {28, inner + gaze.browThickness},
                                     {120, outer + gaze.browThickness},
                                     {165, outer - 4},
                                     {118, outer}};
    return (decal(skull, almond(11), kInk, 3) + decal(skull, almond(0), Surface(0xF4F4FF).glowing(), 6) +
            decal(skull, oval({88, kLevel}, 27, gaze.opening + 2), gaze.iris, 9) +
            decal(skull, oval({88, kLevel}, 13, gaze.opening / 2), kInk, 12) + decal(skull, brow, gaze.brow, 9))
        .withMirror();
}

Mesh lips(const Mesh& skull, Color color) {
    return (decal(skull, {{0, 62}, {20, 70}, {62, 60}, {30, 26}, {0, 20}}, color) +
            decal(skull, {{0, 50}, {66, 63}, {30, 44}, {0, 41}}, color * 0.4, 8))
        .withMirror();
}

Mesh scalp(Grain grain, const Surface& surface) {
    return stack(grain.sides(12), {{505, 90, 105, surface, -10},
                                   {450, 190, 210, surface, -5},
                                   {335, 238, 262, surface, -8},
                                   {290, 240, 225, surface, -50},
                                   {130, 232, 185, surface, -85},
                                   {10, 170, 130, surface, -95}});
}

// The game sinks a foot's joint below the floor, so the sole lies above it.
Mesh shoe(Grain grain, double halfWidth, Color upper, Color toeCap) {
    const auto cut = [&](double y, double width, double height, Color color) {
        return Slice{y, halfWidth * width, height / 2, color, -vk7::kFootSink - height / 2 + 12};
    };
    return barrel(grain.sides(8), {cut(400, 0.4, 60, toeCap), cut(330, 0.9, 130, toeCap), cut(190, 1.05, 180, upper),
                                   cut(40, 1, 270, upper), cut(-100, 0.95, 270, upper), cut(-160, 0.6, 150, upper)});
}

}  // namespace cast
