// Reads the meshes of a scene exported as ASC text. Lights and cameras are passed over.
#pragma once

#include <string_view>

#include "tools/polywend/mesh.h"

namespace polywend {

// A faulty text ends the program with a message.
Mesh readAsc(std::string_view text, const Settings& settings);

}  // namespace polywend
