// The texture block of a model file: the texture files that the model needs, and the mappings that
// fill texture slots with them. Unlike the rest of the file, it is little-endian.
#pragma once

#include <string_view>

#include "objects/handles.h"
#include "pc/bytes.h"
#include "pc/result.h"

namespace pix {

// Loads the textures and sets the next free slots. `block` begins with its type long; `directory` is where
// a plain file name is looked for.
pc::Result<ModelTables> loadTextureBlock(UINT32 type, pc::ByteSpan block, std::string_view directory);

}  // namespace pix
