// Flat shapes, lettering above all, as meshes. They stand in the x-z plane and are read from -y, with the shape's
// downward y turned into -z. Contours may lie within one another, as holes do, but may not cross.
#pragma once

#include "content/kit/mesh/mesh.h"
#include "content/kit/picture/shape.h"

namespace kit {

// The shape without the points that its outline would miss by less than `tolerance`.
Shape simplified(const Shape& shape, double tolerance);

// Only its face, at y = 0.
Mesh cutOut(const Shape& shape, const Surface& face);

// Its face, and sides that reach back to y = `depth`. The back is open.
Mesh relief(const Shape& shape, double depth, const Surface& face, const Surface& side);

}  // namespace kit
