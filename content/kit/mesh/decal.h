// Markings that lie on a model, whatever its curves: eyes, stripes, emblems.
#pragma once

#include <vector>

#include "content/kit/base/point.h"
#include "content/kit/mesh/mesh.h"

namespace kit {

// A front view of {x, z}, thrown onto every face of `onto` that looks forward, and standing `lift` before it.
// It may be concave. The result is the marking alone.
Mesh decal(const Mesh& onto, const std::vector<Point>& view, const Surface& surface, double lift = 4);

}  // namespace kit
