#include "content/vk7/arena/layout.h"

#include "content/vk7/arena/plan.h"

namespace temple {
namespace {

using vk7::Zone;
using Objects = std::vector<Placed>;

constexpr double kCentreWardHeight = 3400;  // above the parapet, for a player who is knocked off the stairs
constexpr double kHaloHeight = 12500;
constexpr double kFireflyHeight = 8000;

Vec3 vectorOf(QRCVEC v) { return {v.x, v.y, v.z}; }
Vec3 mirrored(Vec3 point) { return {-point.x, point.y, point.z}; }
Side sideOf(int zone) { return Side(vk7::sideOf(zone)); }

// Turning by right angles must not nudge a point off the edge of its platform.
Vec3 turnedTo(Side side, Vec3 point) { return welded(Placement::turned({headingOf(side)}).point(point)); }

// A wall's box between two corners, which are given as on the north side.
Placed ward(Side side, Vec3 low, Vec3 high) {
    return {kWard, turnedTo(side, mix(low, high, 0.5)), headingOf(side), (high - low) * (0.5 / kWardHalfSize)};
}

void addPlatforms(Objects& objects) {
    for (int zone = 0; zone < vk7::kZoneCount; ++zone) {
        const ObjectType type = vk7::isOuterZone(zone)  ? ObjectType::OuterPlatform
                                : vk7::isRampZone(zone) ? ObjectType::Ramp
                                                        : ObjectType::CentrePlatform;
        objects.push_back({type, vectorOf(vk7::kPlatforms[zone].centre), vk7::kPlatforms[zone].headingDegrees});
    }
}

void addCentre(Objects& objects) {
    objects.push_back({kCentreScenery, kUp * kSceneryAnchor});
    objects.push_back({ObjectType::CentreRoof, kUp * kHaloHeight});
    objects.push_back({ObjectType::Hub, {}});
    for (const Side side : kEverySide) {
        objects.push_back({kObelisk, turnedTo(side, kCentreObelisk)});
        objects.push_back({ObjectType::InnerPit, vectorOf(vk7::kBeacons[side])});
        objects.push_back({ObjectType::DeliveryCup, turnedTo(side, {0, vk7::kDeliveryRadius, vk7::kScoreBoardFoot})});
        objects.push_back({ObjectType::ScoreBoard, turnedTo(side, {0, vk7::kScoreBoardRadius, vk7::kScoreBoardFoot})});
        objects.push_back({games::nth(ObjectType::FirstLamp, side), turnedTo(side, {0, kCentreEdge - 100, kLampHeight}),
                           headingOf(side)});
    }
}

// While its door is shut, the game hides an outer zone from the centre and the stairs from the outer zone. So that a
// court shows from both, it is listed twice, a hair's breadth to either side of the threshold.
void addScenery(Objects& objects, Side side) {
    constexpr double kHair = 0.25;
    for (const double y : {-kHair, kHair})
        objects.push_back({kCourts[side], inWing(side, {0, y, kSceneryAnchor}), headingOf(side)});
    objects.push_back({kIslands[side], inWing(side, {0, -kHair, kSceneryAnchor}), headingOf(side)});
}

void addWalls(Objects& objects, Side side) {
    const double inner = kCentreEdge - kWallInset;
    objects.push_back(ward(side, {kWayHalfWidth, inner, 0}, {kCentreEdge, kCentreEdge, kCentreWardHeight}));
    objects.push_back(ward(side, {-kCentreEdge, inner, 0}, {-kWayHalfWidth, kCentreEdge, kCentreWardHeight}));

    const auto wall = [&](Vec3 low, Vec3 high) {
        const Vec3 origin{0, kThreshold, vk7::kOuterFloor};
        objects.push_back(ward(side, origin + low, origin + high));
    };
    const double half = kCourtHalfSize;
    wall({kWayHalfWidth, -kJambDepth, 0}, {half, kGateDepth + kJambDepth, kCourtWallHeight});
    wall({-half, -kJambDepth, 0}, {-kWayHalfWidth, kGateDepth + kJambDepth, kCourtWallHeight});
    wall({half - kWallInset - kButtressDepth, 0, 0}, {half, kCourtLength, kCourtWallHeight});
    wall({-half, 0, 0}, {kWallInset + kButtressDepth - half, kCourtLength, kCourtWallHeight});
    wall({-half, kCourtLength - kWallInset, 0}, {half, kCourtLength, kParapetHeight});
}

void addFurniture(Objects& objects, Side side) {
    const auto add = [&](ObjectType type, Vec3 point) {
        objects.push_back({type, inWing(side, point), headingOf(side)});
    };
    const auto addPair = [&](ObjectType type, Vec3 point) {
        add(type, point);
        add(type, mirrored(point));
    };
    addPair(kStairWall, {kWayHalfWidth + kStairWallHalfThickness, -kStairRun / 2, -kStairRun / 2});
    add(ObjectType::Lift, {0, kDoorY, kDoorHalfSize.z});
    addPair(kObelisk, kCourtObelisk);
    addPair(kBrazier, kCourtBrazier);
    add(ObjectType::OuterRoof, {0, kCourtHalfSize, kFireflyHeight});
    add(ObjectType::Target, kTarget);
    add(side == West ? ObjectType::WestTargetCage : ObjectType::TargetCage, kTarget);
    objects.push_back({ObjectType::Nest, vectorOf(vk7::kNestPoints[side]) + kUp * (vk7::kOuterFloor + kNestOrigin)});
}

}  // namespace

Vec3 inWing(Side side, Vec3 point) { return turnedTo(side, point + Vec3{0, kThreshold, vk7::kOuterFloor}); }

std::vector<Placed> placedObjects() {
    Objects objects;
    addPlatforms(objects);
    addCentre(objects);
    for (const Side side : kEverySide) {
        addScenery(objects, side);
        addFurniture(objects, side);
    }
    for (int beacon = vk7::kSides; beacon < vk7::kBeaconCount; ++beacon) {
        objects.push_back({ObjectType::OuterPit, vectorOf(vk7::kBeacons[beacon])});
    }
    // Collisions are settled in this order, and a player who slides along a door must still meet its jamb.
    for (const Side side : kEverySide) addWalls(objects, side);
    return objects;
}

// The stairs and the court of a wing share a priority, so that depth decides between them. The viewer's own is 0, as
// the lesson takes for granted.
int zonePriority(int viewer, int zone) {
    constexpr int kStep = -7;  // more than the priorities within a zone span
    if (viewer == Zone::Centre || zone == Zone::Centre) return viewer == zone ? 0 : kStep;
    return sideOf(viewer) == sideOf(zone) ? 0 : 2 * kStep;
}

Vec3 waypoint(int from, int to) {
    constexpr double kWellInside = 3000, kJustInside = 400;
    const auto onStairs = [](int zone, double climbed) {
        return inWing(sideOf(zone), Vec3{0, 1, 1} * (climbed - kStairRun));
    };
    if (from == to) return vectorOf(vk7::kPlatforms[from].centre);
    if (from == Zone::Centre) return onStairs(to, kJustInside);
    if (vk7::isOuterZone(from)) return onStairs(from, kStairRun - kJustInside);
    if (to == vk7::outerZone(sideOf(from))) return inWing(sideOf(from), {0, kWellInside, 0});
    return turnedTo(sideOf(from), {0, kCentreEdge - kWellInside, 0});
}

}  // namespace temple
