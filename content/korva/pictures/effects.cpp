#include "content/korva/pictures/effects.h"

namespace pictures {
namespace {

// A ball of billows: 1 in its heart, falling below 0 outside it.
double billow(double u, double v, double radius, std::uint64_t seed) {
    const double distance = std::hypot(u - 0.5, v - 0.5) / radius;
    return 1 - distance * distance - 0.5 * cellAt(u, v, 5, seed).toCentre - 0.25 * clouds(u, v, 7, 2, seed);
}

Picture flameBall(int size, double radius, double heat, std::uint64_t seed, const std::vector<Color>& ramp) {
    return Picture::shaded(size, size, [&](double u, double v) {
        const double depth = billow(u, v, radius, seed);
        return depth < 0 ? kClear : gradientAt(ramp, depth * heat);
    });
}

// What is less than half opaque becomes the key colour, which the game leaves out.
Picture onClear(int size) { return {size, size}; }

void rays(Picture& picture, int count, double inner, double outer, double width, double turn, Color color) {
    const Point centre = picture.box().centre();
    for (int i = 0; i < count; ++i) {
        const Shape ray = Shape::polygon({{inner, -width}, {outer, 0}, {inner, width}});
        picture.fill(ray.turned(turn + i * kFullTurn / count).moved(centre), color);
    }
}

Shape hourglass(Point centre, double half) {
    return Shape::polygon({{-half, -half * 1.3},
                           {half, -half * 1.3},
                           {half * 0.12, 0},
                           {half, half * 1.3},
                           {-half, half * 1.3},
                           {-half * 0.12, 0}})
        .moved(centre);
}

}  // namespace

// Light can't fade out through a key that is all or nothing, so a glow is drawn as an opaque disc that darkens
// towards its rim, and a dying spark darkens rather than thins.
void glowDisc(Picture& picture, Point centre, double radius, const std::vector<Color>& colors) {
    picture.fill(Shape::circle(centre, radius), Paint::radial(centre, radius, colors));
}

Picture spark(int frame) {
    Picture picture = onClear(32);
    const double age = frame / 5.0;
    const Color hot = mix(Color(0xFFF4C0), Color(kBlood), age), rim = mix(Color(kEmber), Color(0x3A0806), age);
    rays(picture, 8, 2 + frame * 1.5, 7 + frame * 2.2, 1.6 - age * 0.6, frame * 11, hot);
    glowDisc(picture, {16, 16}, 5 - frame * 0.5, {hot, rim});
    return picture;
}

Picture flash(int frame) {
    Picture picture = onClear(64);
    const double dim = 1 - frame * 0.2;
    glowDisc(picture, {32, 32}, 31 - frame * 2,
             {Color(kWhite) * dim, Color(0xFFE8B0) * dim, Color(kFlame) * dim, Color(kEmber) * (dim * 0.7)});
    return picture;
}

Picture fireball(int frame) {
    Picture picture = flameBall(64, 0.46, 1.6, 100 + frame, {0x5A1008, 0xC02810, kEmber, kFlame, 0xFFF4C0});
    shine(picture, {32, 32}, 20, kFlame.withAlpha(0.35));
    return picture;
}

Picture dragonFire(int frame) {
    Picture picture = flameBall(64, 0.5, 1.5, 200 + frame, {0x301008, 0x902008, 0xE04A10, 0xFFA030, 0xFFF0D0});
    rays(picture, 5, 18, 31, 3, frame * 14, kFlame.withAlpha(0.6));
    return picture;
}

Picture shieldIcon(int frame) {
    Picture picture(32, 32);
    const Shape shield = shieldShape({5, 3, 22, 26});
    emblazon(picture, shield, {.fill = ironPaint(), .outline = kSoot, .outlineWidth = 1.2});
    picture.fill(shieldShape({9, 7, 14, 17}), Paint::down({0x4060C0, 0x203070}));
    const double x = 6 + frame * 6;
    picture.fill(Shape::polygon({{x, 4}, {x + 4, 4}, {x - 6, 28}, {x - 10, 28}}), kWhite.withAlpha(0.6), Blend::Inside);
    return picture;
}

Picture powerIcon(int frame) {
    Picture picture(32, 32);
    const double pulse = 0.6 + 0.4 * cosine(frame * 45.0);
    shine(picture, {16, 16}, 15, Color(0x60A0FF, pulse));
    const Shape bolt = Shape::polygon({{18, 2}, {7, 18}, {14, 18}, {11, 30}, {25, 12}, {17, 12}, {21, 2}});
    emblazon(picture, bolt,
             {.fill = Paint::down({kWhite, 0xA8D8FF, 0x4A90FF}), .outline = 0x102040, .outlineWidth = 1});
    return picture;
}

Picture gunPickup(int frame) {
    Picture picture = onClear(64);
    const Point centre{32, 32};
    shine(picture, centre, 30, Color(0x5090FF, 0.8));
    rays(picture, 8, 12, 27, 3.5, frame * 45.0 / 8, Color(0xC8E0FF));
    emblazon(
        picture, Shape::circle(centre, 14),
        {.fill = Paint::radial({28, 27}, 16, {kWhite, 0x70A8FF, 0x1838A0}), .outline = 0x0C1430, .outlineWidth = 1.5});
    return picture;
}

Picture timePickup(int frame) {
    Picture picture = onClear(64);
    const Point centre{32, 32};
    shine(picture, centre, 30, kOldGold.withAlpha(0.8));
    const double squash = std::max(0.15, std::abs(cosine(frame * 180.0 / 7)));
    const Shape glass = hourglass({}, 14).scaled(squash, 1).turned(frame * 180.0 / 7).moved(centre);
    emblazon(picture, glass, {.fill = gilt(), .outline = 0x3A2408, .outlineWidth = 1.5});
    return picture;
}

Picture shieldPickup(int frame) {
    Picture picture = onClear(64);
    const Point centre{32, 32};
    shine(picture, centre, 30, Color(0x70C0FF, 0.7));
    const double squash = std::max(0.2, std::abs(cosine(frame * 45.0)));
    const Shape shield = shieldShape({-15, -18, 30, 36}).scaled(squash, 1).moved(centre);
    emblazon(picture, shield, {.fill = ironPaint(), .outline = kSoot, .outlineWidth = 1.5});
    picture.fill(shieldShape({-9, -12, 18, 24}).scaled(squash, 1).moved(centre), Paint::down({0x5A80E0, 0x24348A}));
    return picture;
}

Picture korvaCrest(int frame) {
    Picture picture = onClear(64);
    const Point centre{32, 32};
    const double scale = 0.55 + frame * 0.065, glow = 0.35 + frame * 0.09;
    shine(picture, centre, 31 * scale, kEmber.withAlpha(glow));
    Shape spikes;
    for (int i = 0; i < 8; ++i) spikes += Shape::polygon({{-3, -20}, {0, -29}, {3, -20}}).turned(i * 45);
    const Shape crest = (spikes + Shape::circle({}, 21)).scaled(scale, scale).moved(centre);
    emblazon(picture, crest, {.fill = ironPaint(), .outline = kSoot, .outlineWidth = 1.2});
    const Shape letterK = textShape("K", Font::SerifBold, 26 * scale);
    const Box box = letterK.bounds();
    picture.fill(letterK.moved({centre.x - box.x - box.width / 2, centre.y - box.y - box.height / 2}), gilt());
    return picture;
}

}  // namespace pictures
