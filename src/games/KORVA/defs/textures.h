// The texture numbers of korva.tsc that models are painted with, and the files behind them. A texture projects
// along one axis, so a picture that covers walls of every heading and floors too has a number for each plane.
#pragma once

#include <string_view>

namespace korva {

// Numbers 1 to 256 in the file; a model names its texture by number - 1.
enum Texture : int {
    CaveRock = 1,  // rough grey-brown stone, on walls that face along y
    CryptBrick,    // dressed blocks, grimy, on walls that face along y
    ForestFloor,   // moss and leaves
    Bark,
    Flagstone,    // the crypts' and the castle's floors
    Lava,         // glows: it scrolls
    DarkWater,    // stands still in the crypts
    TorchFlame1,  // to 3: the frames of a torch's flame
    TorchFlame2,
    TorchFlame3,
    CaveRockSide,    // on walls that face along x
    CaveRockFloor,   // on floors and vaults
    CryptBrickSide,  // on walls that face along x
    CryptVault,      // overhead
    TorchFlame,      // what a flame wears: the frames take turns in it
    FallingWater,    // a waterfall's streaks, which scroll down it
    kTextureCount = FallingWater,
};

inline constexpr std::string_view kTextureFiles[] = {
    "cave.tex",   "crypt.tex",  "forest.tex", "bark.tex", "flags.tex", "lava.tex",  "water.tex",  "flame1.tex",
    "flame2.tex", "flame3.tex", "cave.tex",   "cave.tex", "crypt.tex", "crypt.tex", "flame1.tex", "falls.tex",
};
static_assert(std::size(kTextureFiles) == kTextureCount);

inline constexpr std::string_view kTextureDirectory = "textures\\";

}  // namespace korva
