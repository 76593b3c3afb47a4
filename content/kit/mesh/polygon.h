// Closed loops of points, and the faces that fill them.
#pragma once

#include "content/kit/mesh/mesh.h"

namespace kit {

using Ring = std::vector<Vec3>;

// Fills a flat loop, anticlockwise from the front. It may be concave, but may not cross itself.
Mesh polygon(const Ring& ring, const Surface& surface);

// The flat loop with every edge moved inwards by `distance`.
Ring shrunk(const Ring& ring, double distance);

}  // namespace kit
