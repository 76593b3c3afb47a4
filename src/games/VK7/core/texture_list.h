// The texture list as its file gives it. A fault in the file ends the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "matrix.h"

namespace vk7 {

inline constexpr int kMaxTextureFiles = 64;

struct TextureEntry {
    int slot;
    std::string file;  // several entries may name one
    float scaleU, scaleV;
    QRCVEC position;
    UINT32 type;  // as PIXTEXTURE's
};

std::vector<TextureEntry> parseTextureList(std::string_view text);
std::vector<TextureEntry> readTextureList();

}  // namespace vk7
