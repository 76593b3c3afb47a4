// Where everything stands, and how the zones relate to one another.
#pragma once

#include "content/vk7/arena/catalogue.h"

namespace temple {

struct Placed {
    ObjectType type;
    Vec3 position;
    double heading = 0;
    Vec3 scale{1, 1, 1};
};

std::vector<Placed> placedObjects();  // the platforms first

Vec3 inWing(Side side, Vec3 point);  // from a wing's frame to the arena's

int zonePriority(int viewer, int zone);
Vec3 waypoint(int from, int to);

}  // namespace temple
