// Whether two faces can be replaced by one triangle or quadrilateral, and how good the result is.
#pragma once

#include "tools/polywend/mesh.h"

namespace polywend {

struct Merge {
    Polygon corners;
    float score;  // 0 to 1; lower is better
};

std::optional<Merge> tryMerge(const MeshFace& first, const MeshFace& second, const std::vector<Vector>& points,
                              const Settings& settings);

}  // namespace polywend
