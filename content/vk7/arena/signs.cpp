#include "content/vk7/arena/signs.h"

#include "content/kit/mesh/relief.h"
#include "content/kit/picture/font.h"
#include "content/vk7/arena/emblems.h"
#include "content/vk7/arena/lighting.h"

namespace temple {
namespace {

struct Metal {
    Color top, bottom, side;
};
constexpr Metal kGilt{0xFFF8C8, 0xF09820, 0x804010};
constexpr Metal kSilver{kWhite, 0xB0C8FF, 0x384090};
constexpr Metal kGlass{0xC8FFF8, 0x18B8C0, 0x105070};

constexpr double kCardWidth = 3400;

Mesh cast(const Shape& shape, const Metal& metal) {
    const double height = shape.bounds().height;
    const Mesh solid = relief(simplified(shape, height / 60), height / 5, glow(kWhite), glow(metal.side));
    const Bounds bounds = solid.bounds();
    return solid.shaded([&](Vec3 p, Vec3 normal) {
        if (normal.y > -0.5) return kWhite * (0.8 + 0.2 * normal.z);
        return mix(metal.bottom, metal.top, ramp(bounds.low.z, bounds.high.z, p.z));
    });
}

// Centred on x = 0, and narrowed if it is wider than `room`.
Shape line(std::string_view text, double height, double baseline, double room = kCardWidth) {
    const Shape shape = textShape(text, Font::Heavy, height, height / 14);
    const Box bounds = shape.bounds();
    const double width = std::min(bounds.width, room);
    return shape.stretched({-width / 2, bounds.y - baseline, width, bounds.height});
}

// A dark plate with pointed ends and a gold rim, whose face is at `y`.
Mesh plaque(double halfWidth, double halfHeight, double y, const Surface& field) {
    const double shoulder = halfWidth - 0.35 * halfHeight, rim = halfHeight / 12;
    const std::vector<Point> outline = {{-halfWidth, 0}, {-shoulder, -halfHeight}, {shoulder, -halfHeight},
                                        {halfWidth, 0},  {shoulder, halfHeight},   {-shoulder, halfHeight}};
    return faceted(frontExtrusion(outline, y, y + 2 * rim, {}), kBrass, kGold)
        .panelled(facing(-kForward), rim, 0, field);
}

Mesh card(const Mesh& lettering) {
    return lettering + plaque(1800, 950, 200, glow(0x201860)).shadedUpwards(0x909090, kWhite);
}

Mesh monogram(double radius) {
    const Mesh ring = faceted(torus(0.78 * radius, 0.22 * radius, 18, 5, {}).turned({0, 90}), kBrass, kPaleGold);
    return ring + cast(quillEmblem({-0.25 * radius, -0.25 * radius, 1.45 * radius, 1.3 * radius}), kGlass)
                      .moved({0, -0.3 * radius, 0});
}

// Arcs that spread to the right from the origin.
Shape ripples(double radius) {
    Shape shape;
    for (const double share : {0.4, 0.7, 1.0}) {
        std::vector<Point> band = Shape::arc({}, radius * share, -40, 40).contours[0].points;
        const std::vector<Point> inner = Shape::arc({}, radius * (share - 0.15), -40, 40).contours[0].points;
        band.insert(band.end(), inner.rbegin(), inner.rend());
        shape += Shape::polygon(band);
    }
    return shape;
}

}  // namespace

Mesh makerLogo() { return monogram(400).moved({0, 0, 290}) + cast(line("QUILLOTANE", 340, -580, 2400), kGilt); }

// "360°" on both faces of a coin, with an arrow that runs round it.
Mesh allRoundBadge() {
    constexpr double kOrbit = 920;
    const Mesh face = cast(line("360°", 400, -200, 1150), kGilt).moved({0, -150, 0});
    const Mesh coin =
        faceted(cylinder(720, -60, 60, 16, {}).turned({0, 90}), kBrass, kGold)
            .panelled([](const Face& side) { return std::abs(side.normal().y) > 0.9; }, 60, 0, glow(0x201860));
    std::vector<Knot> arrow;
    const auto add = [&](double turn, double radius) {
        arrow.push_back({Placement::turned({turn}).point({kOrbit, 0, -420}), radius});
    };
    for (double turn = 0; turn <= 120; turn += 20) add(turn, 20 + turn / 4);
    add(121, 130);
    add(150, 0);
    return coin + face.around(2) + faceted(tube(arrow, 4, {}), kGlass.bottom * 0.7, kGlass.top).around(2);
}

Mesh makerCard() { return card(monogram(400).moved({0, 0, 360}) + cast(line("QUILLOTANE", 440, -620, 2950), kGilt)); }

Mesh soundCard() {
    return card(cast(line("3D", 720, 20), kGilt) + cast(ripples(620).moved({620, -380}), kGlass).withMirror() +
                cast(line("SOUND", 560, -700, 2800), kSilver));
}

Mesh playersCard() {
    return card(cast(line("1 TO 4", 700, 30, 2700), kGilt) + cast(line("PLAYERS", 520, -680, 2850), kSilver));
}

Mesh futureCard() {
    return card(cast(line("PLAY THE", 440, 250, 2700), kSilver) + cast(line("FUTURE", 700, -640, 2900), kGilt));
}

Mesh difficultySign(std::string_view word, int stars) {
    constexpr double kHalfHeight = 4600, kStar = 2300;
    const Mesh letters =
        relief(simplified(line(word, 5200, -2600, 31000), 90), 600, glow(kWhite), Surface::pen(1).glowing());
    Mesh front = letters.moved({0, -1400, 0}) +
                 plaque(18000, kHalfHeight, -760, Surface::pen(1, 0x909090).glowing()).shadedUpwards(0x808080, kWhite);
    for (int i = 0; i < stars; ++i) {
        const Point middle{2.3 * kStar * (i - (stars - 1) / 2.0), -kHalfHeight - kStar};
        front += cast(Shape::star(middle, kStar, 0.45 * kStar, 5), kGilt).moved({0, -800, 0});
    }
    return front.around(2).moved(kUp * kHalfHeight);
}

}  // namespace temple
