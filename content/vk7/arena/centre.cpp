// The central terrace: open on all sides, with an arch over the pit in each corner.
#include "content/vk7/arena/architecture.h"
#include "content/vk7/arena/lighting.h"
#include "content/vk7/arena/masonry.h"
#include "content/vk7/arena/plan.h"

namespace temple {
namespace {

constexpr double kWallLine = kCentreEdge - kWallInset + kWallThickness / 2;
constexpr double kPierHalfWidth = 550, kPierHeight = 3000;
constexpr double kPierX = kWayHalfWidth + kPierHalfWidth;
constexpr double kArchStart = 10700, kArchSpring = 6400, kArchRise = 1700;
// The arch's columns stand back in the parapet, behind the face of its box, so that nobody walks through them.
constexpr double kColumnLine = kWallLine - kWallThickness / 2 + kColumnRadius;
constexpr double kRockHalfSize = kCentreEdge + 500;
constexpr double kInlay = 14;  // enough to win the depth test

// The pens of the central platform.
constexpr Surface kRimPen = Surface::pen(2, 0xA8A8E0), kBandPen = Surface::pen(1), kGlowPen = Surface::pen(5).glowing();

Lamps centreLamps() {
    Lamps lamps;
    for (const double x : {-kPierX, kPierX}) lamps.fourWays({{x, kWallLine - 1200, 2200}, 7000});
    lamps.fourWays({{11500, 11500, 4500}, 8000, 0x80E0FF});
    return lamps.fourWays({kCentreObelisk + kUp * 1200, 4200, kRune});
}

Mesh medallion() {
    constexpr int kSides = 32;
    const Ring rim = levelRing({0, 0, kInlay}, kMedallionRadius, kMedallionRadius, kSides);
    return polygon(rim, kMedallion).shaded([](Vec3, Vec3) { return Color(0xE0E0F0); });
}

// Arrowheads in a side's colour, from the medallion to its stairs.
Mesh waymarks(Side side) {
    const Livery& livery = kLiveries[side];
    const auto chevron = [](double y, double grow, double z, Color color) {
        const double x = 1100 + grow;
        return polygon({{0, y + 500 - grow, z}, {x, y - 400 - 2 * grow, z}, {x, y + 250, z}, {0, y + 1150 + grow, z}},
                       glow(color))
            .withMirror();
    };
    Mesh marks;
    for (const double y : {8400, 10400, 12400})
        marks += chevron(y, 90, kInlay, livery.deep) + chevron(y, 0, 2 * kInlay, livery.main * 0.9);
    return marks.turned({headingOf(side)});
}

Mesh stairPier(Side side) {
    const Vec3 foot{kPierX, kWallLine + 250, 0};
    const double half = kPierHalfWidth;
    const Mesh shaft = sidesOf(squared({{half, 0}, {half, kPierHeight - 700}})).moved(foot);
    const Mesh collar = sidesOf(squared({{half, kPierHeight - 700}, {half, kPierHeight - 250}}, kLiveries[side].main));
    const Mesh cap = standing(
        squared({{half, kPierHeight - 250}, {half + 130, kPierHeight - 120}, {half - 150, kPierHeight}}, kGold));
    return clad(shaft, Facing::Ashlar) + (collar + cap + fireBowl(560).moved(kUp * kPierHeight)).moved(foot);
}

// What stands along the north edge, from the stairs to the east corner.
Mesh halfEdge(Side side) {
    constexpr double kHalf = kWallThickness / 2, kPostHeight = 1700;
    constexpr Vec3 kPost{7000, kWallLine + 110, 0};
    const Mesh parapet =
        wall({kPierX, kWallLine - kHalf, 0}, {kWallLine + kHalf, kWallLine + kHalf, kParapetHeight - 100}, 600, 4);
    const Mesh post = clad(sidesOf(squared({{440, 0}, {440, kPostHeight}})).moved(kPost), Facing::Ashlar);
    return parapet + post + spire(kPost + kUp * kPostHeight, 440, 900, kLiveries[side].main) + stairPier(side);
}

// It spans the north-east corner, and frames the billboard beyond.
Mesh cornerArch() {
    constexpr Vec3 kLeft{kArchStart, kColumnLine, 0}, kRightFoot{kLeft.y, kLeft.x, 0};
    constexpr Vec3 kSpring = kUp * kArchSpring;
    return column(kLeft, kArchSpring) + column(kRightFoot, kArchSpring) +
           arch(kLeft + kSpring, kRightFoot + kSpring, kArchRise);
}

}  // namespace

Mesh centrePlatform() {
    const double edge = kRockHalfSize;
    const Mesh rim = sidesOf(squared({{edge, -350}, {edge, -100}, {kCentreEdge, 0}}, kRimPen)) +
                     sidesOf(squared({{edge, -550}, {edge, -350}}, kGlowPen)) +
                     sidesOf(squared({{edge, -1100}, {edge, -550}}, kBandPen));
    Mesh mesh = moonlit(pavement(kCentreEdge, 12), centreLamps()) + medallion() + rim;
    for (const Side side : kEverySide) mesh += waymarks(side);
    return mesh + crag({0, 0, -1100}, edge, 17000, kRune, 1);
}

std::vector<Mesh> centreScenery() {
    std::vector<Mesh> parts;
    for (const Side side : kEverySide) {
        for (const Mesh& half : {halfEdge(side) + cornerArch(), halfEdge(side).mirrored()}) {
            parts.push_back(moonlit(turnedClad(half, headingOf(side)), centreLamps()));
        }
    }
    return parts;
}

Mesh halo() {
    constexpr double kRadius = 5200;
    const Mesh ring = faceted(torus(kRadius, 170, 16, 3, {}), kBrass, kPaleGold);
    const Mesh pendant =
        crystal(260, 1500, kRune * 0.55, kRune).turned({0, 180}).moved({0, kRadius * cosine(180 / 16.0), -100});
    return ring + pendant.around(8) + sparks({kRadius, kRadius, 1500}, 40, kRune, 12);
}

}  // namespace temple
