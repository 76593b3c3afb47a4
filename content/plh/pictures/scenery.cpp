#include "content/plh/pictures/scenery.h"

#include <tuple>
#include <vector>

#include "content/kit/base/random.h"
#include "content/kit/picture/lettering.h"

namespace pictures {
namespace {

constexpr Color kNight = 0x050818, kDusk = 0x1A2250, kMoon = 0xF2EED6, kGold = 0xF0C040;

}  // namespace

void glow(Picture& p, Point centre, double radius, Color colour) {
    p.fill(Shape::circle(centre, radius), Paint::radial(centre, radius, {colour, colour.withAlpha(0)}), Blend::Add);
}

Picture nightSky(int width, int height, std::uint64_t seed, bool sixteenBit) {
    Picture p(width, height, sixteenBit ? Paint(kSixteenBitNight) : Paint::down({kNight, kDusk}));
    Random random(seed);
    for (int i = 0; i < 90; ++i) {
        const Point at{random.between(0, width), random.between(0, height * 0.7)};
        p.fill(Shape::circle(at, random.between(0.3, 0.9)), Color(0xFFFFFF).withAlpha(random.between(0.3, 0.9)));
    }
    return p;
}

void moon(Picture& p, Point centre, double radius) {
    glow(p, centre, radius * 2.4, Color(0x8090C0).withAlpha(0.35));
    p.fill(Shape::circle(centre, radius),
           Paint::radial(centre + Point{-radius * 0.3, -radius * 0.3}, radius * 1.3, {0xFFFFF4, kMoon, 0xB8B4A0}));
    for (const auto& [dx, dy, r] : {std::tuple{0.3, 0.2, 0.18}, {-0.25, 0.35, 0.12}, {0.1, -0.4, 0.1}})
        p.fill(Shape::circle(centre + Point{dx * radius, dy * radius}, r * radius), Color(0xA8A48E).withAlpha(0.5));
}

// The crew's emblem: a pelican in flight, beak and pouch forward. `flap` from -1 (down) to 1 (up).
Shape pelican(Point at, double size, double flap) {
    const auto p = [&](double x, double y) { return at + Point{x * size, y * size}; };
    Shape body = Shape::ellipse(Box(at.x - 14 * size, at.y - 4 * size, 26 * size, 9 * size));
    body += Shape::polygon({p(10, -2), p(16, -6), p(20, -5), p(42, -1), p(20, 1), p(22, 6), p(14, 4)});  // head, bill
    body += Shape::polygon({p(-14, 0), p(-22, -3), p(-22, 3)});                                          // tail
    const double lift = 7 * flap;  // long wings, swept back
    body += Shape::polygon(
        {p(-4, -2), p(-12, -6 - lift * 0.5), p(-26, -9 - lift), p(-14, -4 - lift * 0.4), p(2, -1)});  // the far wing
    body += Shape::polygon({p(-6, 1), p(-16, -3 - lift * 0.6), p(-34, -7 - lift * 1.2), p(-30, -2 - lift * 0.8),
                            p(-14, 2 - lift * 0.3), p(6, 3)});  // the near wing
    return body;
}

// Roofs and chimneys along the bottom of the sky.
Shape rooftops(int width, int height, double baseline, std::uint64_t seed) {
    Random random(seed);
    std::vector<Point> outline{{0, static_cast<double>(height)}};
    for (double x = 0; x < width + 20;) {
        const double w = random.between(18, 46), h = random.between(14, 42);
        outline.push_back({x, baseline - h});
        if (random.between(0, 1) < 0.4) {
            outline.push_back({x + w * 0.3, baseline - h});
            outline.push_back({x + w * 0.3, baseline - h - 9});
            outline.push_back({x + w * 0.4, baseline - h - 9});
            outline.push_back({x + w * 0.4, baseline - h});
        }
        outline.push_back({x + w, baseline - h});
        x += w;
    }
    outline.push_back({width + 20.0, static_cast<double>(height)});
    return Shape::polygon(outline);
}

// The bank on its square: columns lit from below, a pediment, a lamp either side of the steps.
void bankFront(Picture& p, Point centre, double scale, double lights) {
    const auto at = [&](double x, double y) { return centre + Point{x * scale, y * scale}; };
    const auto box = [&](double x, double y, double w, double h) {
        return Box(centre.x + x * scale, centre.y + y * scale, w * scale, h * scale);
    };
    p.fill(Shape::rectangle(box(-150, -40, 300, 110)), Paint::down({0x2A2E3C, 0x14161E}));  // the wall behind
    for (int i = 0; i < 4; ++i) {  // its tall windows, a guard's torch in one
        const Box window = box(-105 + 62.0 * i, -22, 24, 56);
        p.fill(Shape::rectangle(window, 2 * scale), i == 2 ? Paint::down({0x806020, 0x302010}) : Paint(0x0A0C14));
    }
    p.fill(Shape::polygon({at(-175, -42), at(0, -92), at(175, -42)}), Paint::down({0x464C60, 0x2A2E3C}));
    p.fill(Shape::rectangle(box(-180, -48, 360, 8)), Color(0x5A6074));
    letter(p, "FIRST NATIONAL BANK", box(-100, -66, 200, 14),
           {.font = Font::SerifBold, .fill = mix(Color(0x808080), kGold, lights)});
    for (int i = 0; i < 6; ++i) {
        const Box column = box(-150 + 56.0 * i, -40, 20, 110);
        p.fill(Shape::rectangle(column), Paint::down({mix(Color(0x505460), Color(0xB8BCC8), lights), 0x282A34}));
        glow(p, at(-140 + 56.0 * i, 70), 22 * scale, Color(kLamp).withAlpha(0.25 * lights));
    }
    for (int step = 0; step < 4; ++step)
        p.fill(Shape::rectangle(box(-170 - 8.0 * step, 70 + 6.0 * step, 340 + 16.0 * step, 6)),
               Color(0x3A3E4C) * (1 - 0.12 * step));
    for (const double x : {-200.0, 200.0}) {
        p.fill(Shape::rectangle(box(x - 2, 20, 4, 74)), Color(0x101010));
        glow(p, at(x, 18), 26 * scale, Color(kLamp).withAlpha(0.8 * lights));
        p.fill(Shape::circle(at(x, 18), 5 * scale), Color(kLamp));
    }
}

}  // namespace pictures
