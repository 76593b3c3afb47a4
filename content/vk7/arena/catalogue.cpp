#include "content/vk7/arena/catalogue.h"

#include "content/vk7/arena/architecture.h"
#include "content/vk7/arena/masonry.h"
#include "content/vk7/arena/plan.h"
#include "content/vk7/arena/props.h"

namespace temple {
namespace {

std::vector<Mesh> anchored(std::vector<Mesh> scenery) {
    for (Mesh& part : scenery) part = part.moved(-kUp * kSceneryAnchor);
    return scenery;
}

Vec3 platformSize(int zone) { return {vk7::kPlatforms[zone].halfWidth, vk7::kPlatforms[zone].halfLength, 0}; }

// A thing that stands on its origin has half of its box below the floor.
constexpr Vec3 fromFoot(Vec3 halfSize) { return {halfSize.x, halfSize.y, 2 * halfSize.z}; }

std::vector<CatalogueEntry> fixtures() {
    using enum ObjectType;
    constexpr Vec3 kPitSize{700, 700, 1500}, kTargetSize{650, 650, 700}, kWardSize = Vec3{1, 1, 1} * kWardHalfSize;
    return {
        {CentrePlatform, "centre", {centrePlatform()}, platformSize(vk7::Zone::Centre)},
        {OuterPlatform, "floorbed", {floorBed()}, platformSize(vk7::Zone::North)},
        {Ramp, "stairbed", {stairBed()}, platformSize(vk7::Zone::NorthRamp)},
        {kCentreScenery, "terrace", anchored(centreScenery())},
        {kStairWall, "stairwal", {stairWall()}, {kStairWallHalfThickness, kStairRun, kStairRun}},
        {kWard, "ward", {sparks({kWardHalfSize, kWardHalfSize, 500}, 24, kRune, 23).moved(kUp * 500)}, kWardSize},
        {CentreRoof, "halo", {halo()}},
        {OuterRoof, "firefly", {sparks({11000, 11000, 2500}, 70, 0xFFD070, 14)}},
        {Lift, "door", {door()}, kDoorHalfSize},
        {kObelisk, "obelisk", {obelisk()}, fromFoot(kObeliskHalfSize)},
        {kBrazier, "brazier", {brazier()}, fromFoot(kBrazierHalfSize)},
        {InnerPit, "inpit", {pit(false)}, kPitSize},
        {OuterPit, "outpit", {pit(true)}, kPitSize},
        {Hub, "hub", {hub()}, {450, 450, 4300}},
        {DeliveryCup, "cup", {deliveryCup()}, {350, 350, 500}},
        {ScoreBoard, "board", {scorePost()}, {200, 200, 200}},
        {Nest, "nest", {nest()}, {850, 850, 1200}},
        {Target, "target", {target(true)}, kTargetSize},
        {EmptyTarget, "empty", {target(false)}, kTargetSize},
        {TargetCage, "cage", {cage(kFire)}, kTargetSize},
        {WestTargetCage, "westcage", {cage(kLiveries[West].main)}, kTargetSize},
    };
}

}  // namespace

std::vector<CatalogueEntry> catalogue() {
    std::vector<CatalogueEntry> entries = fixtures();
    for (const Side side : kEverySide) {
        const std::string name = kLiveries[side].name;
        entries.push_back({kCourts[side], name, anchored(court(side))});
        entries.push_back({kIslands[side], name + "rck", anchored({island(side)})});
        entries.push_back({games::nth(ObjectType::FirstLamp, side), name + "lmp", {nestLamps(side)}});
    }
    vk7::EggKind kind = vk7::EggKind::Red;
    for (const char* name : {"redegg", "greenegg", "blueegg", "yelegg", "goldegg"}) {
        entries.push_back({eggType(kind), name, {egg(kind)}, {190, 190, 240}});
        kind = games::nth(kind, 1);
    }
    std::ranges::sort(entries, {}, &CatalogueEntry::type);
    return entries;
}

}  // namespace temple
