// MFF model text: the pens, the vertices, then the faces.
#pragma once

#include "tools/polywend/mesh.h"

namespace polywend {

// Without `gouraud` every face is written flat, whatever its pen.
std::string mffText(const Model& model, bool gouraud);

}  // namespace polywend
