// Every type of object that the database lists, with its model and its collision box.
#pragma once

#include <string>

#include "content/vk7/arena/palette.h"
#include "games/VK7/defs/object_types.h"

namespace temple {

using vk7::ObjectType;

// The types that the rules don't name. Within a zone, priority goes by an object's kind and comes before depth, so all
// that stands up is of the solid kind, like the figures. Of the wall kind, which is drawn first, are the rocks
// beneath the floors, and the wards: the walls' collision boxes, of which only sparks show.
inline constexpr ObjectType kCentreScenery{10};
inline constexpr ObjectType kStairWall{17};
inline constexpr ObjectType kCourts[] = {ObjectType{20}, ObjectType{30}, ObjectType{54}, ObjectType{55}};
inline constexpr ObjectType kIslands[] = {ObjectType{33}, ObjectType{34}, ObjectType{35}, ObjectType{36}};
inline constexpr ObjectType kObelisk = ObjectType::CentrePillar;
inline constexpr ObjectType kBrazier = ObjectType::OuterPillar;
inline constexpr ObjectType kWard = ObjectType::Wall;

inline constexpr double kWardHalfSize = 1000;  // before it is scaled to its wall

struct CatalogueEntry {
    ObjectType type;
    std::string name;
    std::vector<Mesh> parts;
    Vec3 halfSize = {};

    std::string file() const { return "models\\arena\\" + name + ".bin"; }
};

std::vector<CatalogueEntry> catalogue();

}  // namespace temple
