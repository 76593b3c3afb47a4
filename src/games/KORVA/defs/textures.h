// The texture numbers of korva.tsc that models are painted with, and the files behind them.
#pragma once

#include <string_view>

namespace korva {

// Numbers 1 to 256 in the file; a model names its texture by number - 1.
enum Texture : int {
    CaveRock = 1,  // rough grey-brown stone
    CryptBrick,    // dressed blocks, grimy
    ForestFloor,   // moss and leaves
    Bark,
    Flagstone,    // the castle's floors
    Lava,         // glows: it scrolls
    DarkWater,    // scrolls too
    TorchFlame1,  // to 3: the frames of a torch's flame
    TorchFlame2,
    TorchFlame3,
    kTextureCount = TorchFlame3,
};

inline constexpr std::string_view kTextureFiles[] = {
    "cave.tex", "crypt.tex", "forest.tex", "bark.tex",   "flags.tex",
    "lava.tex", "water.tex", "flame1.tex", "flame2.tex", "flame3.tex",
};
static_assert(std::size(kTextureFiles) == kTextureCount);

inline constexpr std::string_view kTextureDirectory = "textures\\";

}  // namespace korva
