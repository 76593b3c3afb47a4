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
constexpr double kInlay = 14;

Lamps courtLamps() {
    Lamps lamps;
    for (const double y : kSconceYs) lamps.withMirror({{kInnerFace - 1200, y, 2400}, 6500});
    return lamps.withMirror({kCourtBrazier + kUp * 1800, 6500})
        .withMirror({kCourtObelisk + kUp * 1200, 4200, kRune})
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
    const Mesh jamb =
        sidesOf(box({kWayHalfWidth - 30, -110, 0}, {kWayHalfWidth + 420, kGateDepth + 110, kLintelFoot}, kGold));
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
    const Mesh beam = box({-x - 420, -130, kLintelFoot}, {x + 420, kDepth, kLintelFoot + 200}, kGold) +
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

Mesh tower(Side side, Vec3 foot, double height) {
    constexpr double kHalf = 950;
    const double neck = height - kFriezeHeight;
    const Mesh shaft = sidesOf(squared({{kHalf, 0}, {kHalf, 2400}, {kHalf, neck}})).moved(foot);
    const Mesh corbel = sidesOf(squared({{0, -2600}, {kHalf, 0}})).moved(foot);
    return clad(shaft + corbel, Facing::Ashlar) +
           clad(sidesOf(squared({{kHalf, neck}, {kHalf, height}})).moved(foot), Facing::Frieze) +
           spire(foot + kUp * height, 1.15 * kHalf, 3600, kLiveries[side].main);
}

Mesh gatehouse(Side side) {
    const Mesh curtain = wall({kPylonHead, 200, 0}, {kInnerFace, kGateDepth, kCourtWallHeight + 300},
                              kCourtWallHeight - kFriezeHeight, 2);
    return (pylon(side) + curtain + tower(side, {kInnerFace + 900, 500, 0}, 6600)).withMirror() + lintel(side);
}

Mesh buttress(double y) {
    const Vec3 foot{kInnerFace + 330, y, 0};
    const Mesh shaft = sidesOf(squared({{480, 0}, {480, 2400}, {480, kCourtWallHeight + 700}})).moved(foot);
    return clad(shaft, Facing::Ashlar) + spire(foot + kUp * (kCourtWallHeight + 700), 500, 1100, kGold);
}

Mesh sideWall(Side side) {
    Mesh mesh = wall({kInnerFace, 0, 0}, {kOuterFace, kCourtLength, kCourtWallHeight + 300},
                     kCourtWallHeight - kFriezeHeight, 10);
    for (double y = kBayWidth; y < kCourtLength - kBayWidth; y += kBayWidth) {
        mesh += buttress(y + kBayWidth / 2) + banner(side, {kInnerFace - 110, y, kBannerTop}, -90);
    }
    for (const double y : kSconceYs) mesh += fireBowl(400).moved({kInnerFace - 330, y, 3300});
    return mesh + tower(side, {kInnerFace + 900, kFarFace + 900, 0}, 6600);
}

Mesh farParapet() {
    const Mesh parapet =
        wall({-kInnerFace, kFarFace, 0}, {kInnerFace, kFarFace + kWallThickness, kParapetHeight - 100}, 600, 10);
    const Mesh plinth = standing(squared({{620, 0}, {620, 1500}})).moved({kTarget.x, kTarget.y, 0});
    return parapet + clad(plinth, Facing::Ashlar);
}

// A runner from the door to a roundel with the side's emblem.
Mesh floorInlay(Side side) {
    constexpr double kRadius = 4600, kEmblem = 3300;
    const Livery& livery = kLiveries[side];
    const auto strip = [](double half, double z, Color color) {
        const double end = kCourtHalfSize - kRadius + 400;
        return polygon({{-half, 0, z}, {half, 0, z}, {half, end, z}, {-half, end, z}}, color);
    };
    const auto disc = [](double radius, double z, Color color) {
        return polygon(levelRing(kCourtMiddle + kUp * z, radius, radius, 16), color);
    };
    const Shape emblem = simplified(emblemOf(side, {-kEmblem, -kEmblem, 2 * kEmblem, 2 * kEmblem}), 90);
    const Color cloth = mix(livery.deep, kNight, 0.25);
    return strip(1500, kInlay, kBrass) + strip(1300, 2 * kInlay, cloth) + disc(kRadius, 3 * kInlay, kBrass) +
           disc(kRadius - 220, 4 * kInlay, cloth) +
           cutOut(emblem, livery.main * 0.85).turned({0, -90}).moved(kCourtMiddle + kUp * (5 * kInlay));
}

}  // namespace

Mesh stairs() {
    constexpr int kSteps = 10;
    constexpr double kStep = kStairRun / kSteps, kHalf = kStairRun / 2, kX = kWayHalfWidth + kWallInset;
    const Mesh riser = polygon({{-kX, 0, 0}, {kX, 0, 0}, {kX, 0, kStep}, {-kX, 0, kStep}}, Color(0x6C62A8))
                           .shadedUpwards(0x707080, kWhite);
    const Mesh nosing =
        polygon({{-kX, -10, kStep - 50}, {kX, -10, kStep - 50}, {kX, -10, kStep}, {-kX, -10, kStep}}, kGold * 0.9);
    const Mesh tread = polygon({{-kX, 0, kStep}, {kX, 0, kStep}, {kX, kStep, kStep}, {-kX, kStep, kStep}}, kStone * 0.9)
                           .shaded([](Vec3 p, Vec3) { return p.y > 0 ? Color(0x9090B0) : kWhite; });
    const Mesh underside = polygon(
        {{-kX, -kHalf, -kHalf - 600}, {-kX, kHalf, kHalf - 600}, {kX, kHalf, kHalf - 600}, {kX, -kHalf, -kHalf - 600}},
        kDarkStone);
    return (riser + nosing + tread).moved({0, -kHalf, -kHalf}).repeated(kSteps, {0, kStep, kStep}) + underside;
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

Mesh courtFloor() {
    return moonlit(pavement(kCourtHalfSize, 10).moved(kCourtMiddle), courtLamps()).moved(-kCourtMiddle);
}

Mesh door() {
    const Mesh slab = box(-kDoorHalfSize, kDoorHalfSize, kBrass);
    return slab.painted(facing(kForward), kDoorLeaf.glowing()).painted(facing(-kForward), kDoorLeaf.glowing());
}

std::vector<Mesh> court(Side side) {
    std::vector<Mesh> parts = {gatehouse(side), sideWall(side),   sideWall(side).mirrored(),
                               farParapet(),    floorInlay(side), landmarkOf(side, kLandmark)};
    for (Mesh& part : parts) part = moonlit(part, courtLamps());
    return parts;
}

Mesh island(Side side) {
    constexpr double kFooting = 1200, kHalf = kCourtHalfSize + kWallInset;
    const Mesh footing = sidesOf(squared({{kHalf, -kFooting}, {kHalf, 0}})).moved(kCourtMiddle);
    const Color veins = kLiveries[side].main;
    return moonlit(pavement(kHalf, 2).moved(kCourtMiddle) + clad(footing, Facing::Ashlar)) +
           crag(kCourtMiddle - kUp * kFooting, kHalf, 15000, veins, 2 + side);
}

}  // namespace temple
