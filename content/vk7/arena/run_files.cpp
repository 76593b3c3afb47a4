#include "content/vk7/arena/run_files.h"

#include "content/kit/base/require.h"
#include "content/vk7/arena/layout.h"
#include "content/vk7/arena/plan.h"
#include "games/VK7/defs/files.h"
#include "pc/format.h"

namespace temple {
namespace {

constexpr std::size_t kMostObjects = 139;  // the model slots of one copy of the arena, less its billboards
constexpr const char* kEndOfModels = "-1 end\n";

std::string text(Vec3 v) { return pc::format("%9.7g %9.7g %9.7g", v.x, v.y, v.z); }
std::string text(QRCVEC v) { return text(Vec3{v.x, v.y, v.z}); }

double reachOf(const std::vector<Mesh>& parts) {
    double reach = 0;
    for (const Mesh& part : parts) {
        for (const Vec3 point : part.points()) reach = std::max(reach, length(point));
    }
    return std::ceil(reach);
}

std::string typeList(const std::vector<CatalogueEntry>& types) {
    std::string lines;
    for (const CatalogueEntry& entry : types) {
        lines += pc::format("%2d %-26s %6.0f %s\n", games::numberOf(entry.type), entry.file(), reachOf(entry.parts),
                            text(entry.halfSize));
    }
    return lines + "-1 end 0 0 0 0\n";
}

std::string figureLists() {
    std::string lines = pc::format("%g %s\n", vk7::kFigureNearRadius, text(vk7::kFigureHalfSize));
    for (const int detail : {vk7::Detail::Near, vk7::Detail::Far}) {
        lines += pc::format("%d\n", vk7::kCharacterCount);
        for (int character = 0; character < vk7::kCharacterCount; ++character) {
            for (int part = 0; part < vk7::kFigureParts; ++part) {
                lines += pc::format("%2d %s\n", part, figurePartFile(vk7::Character(character), part, detail));
            }
            lines += kEndOfModels;
        }
    }
    return lines;
}

std::string wyvornList() {
    std::string lines =
        pc::format("%g %s\n%s\n", vk7::kWyvornNearRadius, text(vk7::kWyvornHitHalfSize), text(vk7::kWyvornHalfSize));
    for (int part = 0; part < vk7::kWyvornParts; ++part)
        lines += pc::format("%2d %s\n", part, vk7::wyvornPartFile(part));
    return lines + kEndOfModels;
}

std::string zoneTable(const std::function<std::string(int from, int to)>& entry) {
    std::string lines = pc::format("%d\n", vk7::kZoneCount);
    for (int from = 0; from < vk7::kZoneCount; ++from) {
        for (int to = 0; to < vk7::kZoneCount; ++to) lines += entry(from, to);
        lines += "\n";
    }
    return lines;
}

std::string objectList() {
    const std::vector<Placed> objects = placedObjects();
    requireAtMost(objects.size(), kMostObjects, vk7::kDatabaseFile, "objects");
    std::string lines;
    for (const auto& [type, position, heading, scale] : objects) {
        lines += pc::format("%s %3.0f %2d %s\n", text(position), heading, games::numberOf(type), text(scale));
    }
    return lines;
}

std::string lookLine(Vec3 target, Vec3 eye) { return text(target) + " " + text(eye) + "\n"; }

// One camera in each quadrant of a platform, anticlockwise from the north-east. They stand above the obelisks, and far
// enough in to see the start points and the doors from the front.
std::string quadrantCameras(int zone) {
    constexpr Vec3 kFirst{5000, 5000, 5000};
    const QRCVEC centre = vk7::kPlatforms[zone].centre;
    const Vec3 middle{centre.x, centre.y, centre.z};
    std::string lines;
    for (const double turn : {0, 90, 180, 270}) {
        lines += lookLine(middle + kUp * vk7::kRootHeight, welded(Placement::turned({turn}, middle).point(kFirst)));
    }
    return lines;
}

}  // namespace

std::string databaseText(const std::vector<CatalogueEntry>& types) {
    const auto priority = [](int from, int to) { return pc::format("%4d", zonePriority(from, to)); };
    const auto way = [](int from, int to) { return text(waypoint(from, to)) + "\n"; };
    return typeList(types) + "\n" + figureLists() + "\n" + wyvornList() + "\n" + zoneTable(priority) + "\n" +
           zoneTable(way) + objectList();
}

// By zone. The demo also circles each target at its eye's distance, so those circles keep clear of the buildings.
std::string demoLookText() {
    std::string lines = lookLine({0, 0, 2000}, {-5000, -10000, 5600});
    for (const Side side : kEverySide)
        lines += lookLine(inWing(side, {0, -9000, 1500}), inWing(side, {2500, -12500, 2200}));
    for (const Side side : kEverySide) {
        lines += lookLine(inWing(side, {0, kCourtHalfSize, 2000}), inWing(side, {4500, kCourtHalfSize - 7000, 5000}));
    }
    return lines;
}

// The platforms by quadrant; then each flight of stairs, from afar for a player who climbs it and from nearer for one
// who comes down.
std::string spectatorLookText() {
    std::string lines = quadrantCameras(vk7::Zone::Centre);
    for (const Side side : kEverySide) lines += quadrantCameras(vk7::outerZone(side));
    for (const Side side : kEverySide) {
        const Vec3 stairs = inWing(side, {0, -kStairRun / 2, 0});
        lines +=
            lookLine(stairs, inWing(side, {1800, -9000, 1200})) + lookLine(stairs, inWing(side, {-1800, -6500, 2500}));
    }
    return lines;
}

}  // namespace temple
