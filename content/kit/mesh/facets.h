// A mesh as the kernel wants it: flat faces of few corners, each corner with its normal and colour.
#pragma once

#include "content/kit/mesh/mesh.h"

namespace kit {

struct FacetCorner {
    Vec3 position, normal;
    Color color;
};

struct Facet {
    std::vector<FacetCorner> corners;
    Surface surface;
};

std::vector<Facet> facetsOf(const Mesh& mesh);

}  // namespace kit
