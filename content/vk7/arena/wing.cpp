// A wing: stairs up to a gatehouse, and a walled court that is open at its far end, where the landmark stands.
#include "content/kit/mesh/relief.h"
#include "content/vk7/arena/architecture.h"
#include "content/vk7/arena/emblems.h"
#include "content/vk7/arena/landmarks.h"
#include "content/vk7/arena/lighting.h"
#include "content/vk7/arena/masonry.h"
#include "content/vk7/arena/plan.h"

namespace temple {
namespace {

constexpr Vec3 kCourtMiddle{0, kCourtHalfSize, 0};
constexpr double kInnerFace = kCourtHalfSize - kWallInset, kOuterFace = kInnerFace + kWallThickness;
constexpr double kFarFace = kCourtLength - kWallInset;
constexpr double kPylonFoot = 6900, kPylonHead = 6200, kPylonHeight = 9000;
constexpr double kLintelFoot = 2 * kDoorHalfSize.z;
constexpr double kBayWidth = 4800;
constexpr double kSconceYs[] = {7200, 16800};  // on every other buttress
constexpr Vec3 kGateSconce{3500, kGateDepth + 250, 3300};
constexpr double kInlay = 14;
constexpr double kTowerHalfWidth = 950;
constexpr Vec3 kNearTower{kInnerFace + 900, 500, 0}, kFarTower{kInnerFace + 900, kFarFace + 900, 0};
constexpr double kIslandHalfSize = kCourtHalfSize + 280, kFootingHeight = 1200;

Lamps courtLamps(Side side) {
    Lamps lamps{.cast = kLiveries[side].cast};
    for (const double y : kSconceYs) lamps.withMirror({{kInnerFace - 1200, y, 2400}, 6500});
    return lamps.withMirror({kCourtBrazier + kUp * 1800, 6500})
        .withMirror({kCourtObelisk + kUp * 1200, 4200, kRune})
        .withMirror({kGateSconce + kForward * 1200, 6500})
        .withMirror({{3200, -2600, 1200}, 7500});
}

Mesh pylon(Side side) {
    const auto slab = [](double outside, double outsideTop, double bottom, double top, double proud) {
        const double inside = kWayHalfWidth - proud;
        return frontExtrusion({{inside, bottom}, {outside, bottom}, {outsideTop, top}, {inside, top}}, -proud,
                              kGateDepth + proud, {});
    };
    const double neck = kPylonHeight - kFriezeHeight, waist = mix(kPylonFoot, kPylonHead, 0.4);
    const Mesh body = sidesOf(slab(kPylonFoot, waist, 0, 0.4 * neck, 0) + slab(waist, kPylonHead, 0.4 * neck, neck, 0));
    const Mesh cap = slab(kPylonHead + 100, kPylonHead + 450, kPylonHeight, kPylonHeight + 450, 220).painted(kGold);
    const Mesh jamb = sidesOf(box({kWayHalfWidth, -kJambDepth, 0}, {kWayHalfWidth + 300, 0, kLintelFoot}, kGold))
                          .repeated(2, {0, kGateDepth + kJambDepth, 0});
    const double bannerX = 3 * kBannerSize.x, bannerTop = kBannerTop + kBannerSize.y;
    return clad(body, Facing::Ashlar) +
           clad(sidesOf(slab(kPylonHead, kPylonHead, neck, kPylonHeight, 0)), Facing::Frieze) + cap + jamb +
           banner(side, {bannerX, -60, bannerTop}, 0) + banner(side, {bannerX, kGateDepth + 60, kBannerTop}, 180) +
           crownOf(side).scaled(0.3).moved({4500, kGateDepth / 2, kPylonHeight + 450});
}

// Two beams, between which the door rises. Each bears a gable with the side's emblem.
Mesh lintel(Side side) {
    constexpr double kDepth = 450, kBeamTop = 6600, kApex = 9400;
    const Livery& livery = kLiveries[side];
    const double x = kWayHalfWidth;
    const Mesh beam = box({-x - 300, -130, kLintelFoot}, {x + 300, kDepth, kLintelFoot + 200}, kGold)
                          .painted(facing(-kUp), kDarkStone) +
                      clad(sidesOf(box({-x, 0, kLintelFoot + 200}, {x, kDepth, kBeamTop}, {})), Facing::Ashlar);
    const Mesh gable =
        frontExtrusion({{-x, kBeamTop}, {x, kBeamTop}, {x, kBeamTop + 1000}, {0, kApex}, {-x, kBeamTop + 1000}}, -60,
                       kDepth, kGold)
            .panelled(facing(-kForward), 220, -40, glow(livery.deep * 0.8));
    const Mesh emblem = cutOut(simplified(emblemOf(side, {-1000, -kApex + 500, 2000, 1950}), 60),
                               glow(mix(livery.main, livery.bright, 0.6)));
    const Mesh front = beam + gable + emblem.moved({0, -90, 0});
    return front + front.turned({180}).moved({0, kGateDepth, 0});
}

Mesh tower(Side side, Vec3 foot) {
    constexpr double kHeight = 6600, kNeck = kHeight - kFriezeHeight;
    const auto storey = [&](double bottom, double top) {
        return sidesOf(squared({{kTowerHalfWidth, bottom}, {kTowerHalfWidth, top}})).moved(foot);
    };
    return clad(storey(0, 2400) + storey(2400, kNeck), Facing::Ashlar) + clad(storey(kNeck, kHeight), Facing::Frieze) +
           spire(foot + kUp * kHeight, 1.15 * kTowerHalfWidth, 3600, kLiveries[side].main);
}

// A pointed window with a light behind it, seen from -y.
Mesh lancet(Side side) {
    const auto pane = [](double half, double bottom, double top, double y, const Surface& surface) {
        const double spring = top - 1.5 * half;
        return polygon({{-half, y, bottom}, {half, y, bottom}, {half, y, spring}, {0, y, top}, {-half, y, spring}},
                       surface);
    };
    const Livery& livery = kLiveries[side];
    return pane(500, 1250, 3750, -20, kNight * 2) +
           pane(330, 1450, 3450, -50, glow(kWhite)).shadedUpwards(livery.bright, livery.main);
}

Mesh gatehouse(Side side) {
    constexpr double kFront = 200;
    const Mesh curtain = wall({kPylonHead, kFront, 0}, {kInnerFace, kGateDepth, kCourtWallHeight + 300},
                              kCourtWallHeight - kFriezeHeight, 2);
    const Mesh windows = lancet(side).moved({0, kFront, 0}) + lancet(side).turned({180}).moved({0, kGateDepth, 0});
    return (pylon(side) + curtain + windows.moved({8300, 0, 0}).repeated(2, {2200, 0, 0}) +
            fireBowl(400).moved(kGateSconce) + tower(side, kNearTower))
               .withMirror() +
           lintel(side);
}

Mesh footing() {
    const Mesh courses =
        sidesOf(squared({{kIslandHalfSize, -kFootingHeight}, {kIslandHalfSize, -60}, {kCourtHalfSize, 0}}));
    const Mesh corbel = sidesOf(squared({{0, -2600}, {kTowerHalfWidth, 0}}));
    return clad(courses.moved(kCourtMiddle) + (corbel.moved(kNearTower) + corbel.moved(kFarTower)).withMirror(),
                Facing::Ashlar, 0xB0B0B0);
}

Mesh steps() {
    constexpr int kSteps = 7;
    constexpr double kStep = kStairRun / kSteps, kX = kWayHalfWidth, kNosing = 140;
    const auto strip = [](Point from, Point to, Color color) {
        return polygon({{-kX, from.x, from.y}, {kX, from.x, from.y}, {kX, to.x, to.y}, {-kX, to.x, to.y}}, glow(color));
    };
    const Mesh step = strip({0, 0}, {0, kStep - kNosing}, 0x4C4488) +
                      strip({0, kStep - kNosing}, {0, kStep}, 0x9878A0) + strip({0, kStep}, {kStep, kStep}, 0x8078B8);
    return step.moved({0, -kStairRun, -kStairRun}).repeated(kSteps, {0, kStep, kStep});
}

Mesh buttress(double y) {
    constexpr double kHalf = 480;
    const Vec3 foot{kInnerFace - kButtressDepth + kHalf, y, 0};
    const Mesh shaft = sidesOf(squared({{kHalf, 0}, {kHalf, 2400}, {kHalf, kCourtWallHeight + 700}})).moved(foot);
    return clad(shaft, Facing::Ashlar) + spire(foot + kUp * (kCourtWallHeight + 700), 500, 1100, kGold);
}

Mesh sideWall(Side side) {
    Mesh mesh = wall({kInnerFace, 0, 0}, {kOuterFace, kCourtLength, kCourtWallHeight + 300},
                     kCourtWallHeight - kFriezeHeight, 10);
    for (double y = kBayWidth; y < kCourtLength - kBayWidth; y += kBayWidth) {
        mesh += buttress(y + kBayWidth / 2) + banner(side, {kInnerFace - 110, y, kBannerTop}, -90);
    }
    for (const double y : kSconceYs) mesh += fireBowl(400).moved({kInnerFace - 330, y, 3300});
    return mesh + tower(side, kFarTower);
}

Mesh farParapet() {
    const Mesh parapet =
        wall({-kInnerFace, kFarFace, 0}, {kInnerFace, kFarFace + kWallThickness, kParapetHeight - 100}, 600, 10);
    const Mesh plinth = standing(squared({{620, 0}, {620, 1500}})).moved({kTarget.x, kTarget.y, 0});
    return parapet + clad(plinth, Facing::Ashlar);
}

// A runner of coloured paving, from the door to a roundel with the side's emblem.
Mesh floorInlay(Side side) {
    constexpr double kRadius = 4600, kEmblem = 3300, kBorder = 200;
    const auto keyhole = [](double grown, double z) {
        const double half = 1300 + grown, end = kCourtHalfSize - kRadius + 400;
        return polygon({{-half, 0, z}, {half, 0, z}, {half, end, z}, {-half, end, z}}, kBrass) +
               polygon(levelRing(kCourtMiddle + kUp * z, kRadius + grown, kRadius + grown, 16), kBrass);
    };
    const Livery& livery = kLiveries[side];
    const Shape emblem = simplified(emblemOf(side, {-kEmblem, -kEmblem, 2 * kEmblem, 2 * kEmblem}), 90);
    return keyhole(kBorder, kInlay) + selfLit(clad(keyhole(0, 2 * kInlay), Facing::Paving, livery.deep * 1.1)) +
           cutOut(emblem, glow(livery.main * 0.85)).turned({0, -90}).moved(kCourtMiddle + kUp * (3 * kInlay));
}

}  // namespace

Mesh stairBed() {
    constexpr double kHalf = kStairRun / 2, kDepth = 700;
    const std::vector<Point> view = {
        {-kHalf, -kHalf}, {-kHalf, -kHalf - kDepth}, {kHalf, kHalf - kDepth}, {kHalf, kHalf}};
    return sideExtrusion(view, -kWayHalfWidth, kWayHalfWidth, kDarkStone);
}

Mesh stairWall() {
    constexpr double kHalf = kStairRun / 2, kThickness = kStairWallHalfThickness;
    const auto slope = [](double below, double above, double half) {
        return sideExtrusion(
            {{-kHalf, below - kHalf}, {kHalf, below + kHalf}, {kHalf, above + kHalf}, {-kHalf, above - kHalf}}, -half,
            half, kGold);
    };
    return moonlit(clad(slope(-900, kParapetHeight, kThickness), Facing::Ashlar) +
                       slope(kParapetHeight, kParapetHeight + 200, kThickness + 70),
                   {{{{0, -2500, 2500}, 6000}}});
}

Mesh floorBed() {
    constexpr double kHalf = kCourtHalfSize, kZ = -50;
    return polygon({{-kHalf, -kHalf, kZ}, {kHalf, -kHalf, kZ}, {kHalf, kHalf, kZ}, {-kHalf, kHalf, kZ}}, glow(kNight));
}

Mesh door() {
    const Mesh slab = box(-kDoorHalfSize, kDoorHalfSize, kBrass);
    return slab.painted(facing(kForward), kDoorLeaf.glowing()).painted(facing(-kForward), kDoorLeaf.glowing());
}

std::vector<Mesh> court(Side side) {
    std::vector<Mesh> parts = {gatehouse(side),
                               sideWall(side),
                               sideWall(side).mirrored(),
                               farParapet(),
                               pavement(kCourtHalfSize, 10).moved(kCourtMiddle) + floorInlay(side),
                               landmarkOf(side, kLandmark),
                               footing() + steps()};
    for (Mesh& part : parts) part = moonlit(part, courtLamps(side));
    return parts;
}

Mesh island(Side side) {
    const Color veins = kLiveries[side].main;
    return crag(kCourtMiddle - kUp * kFootingHeight, kIslandHalfSize, 15000, veins, 2 + side) +
           crag(kLandmark, kShrineHalfWidth, 9000, veins, 6 + side);
}

}  // namespace temple
