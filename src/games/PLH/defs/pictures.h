// The textures that PELICAN HEIST looks up by name in its texture list, and the bitmaps it loads, with the
// smallest size the game cuts from each. The game and the generator of its pictures both walk these lists.
#pragma once

#include <array>
#include <string_view>

namespace plh {

inline constexpr char kTextureList[] = "textures\\plh.tsc";
inline constexpr int kMostTextureLines = 49;

enum TextureName : int {
    LogoTexture,
    StarsTexture,
    CheesyTexture,
    DoorTexture,
    Door2Texture,
    TargetRedTexture,
    TargetYellowTexture,
    TargetBlueTexture,
    TargetGreenTexture,
    BonusTexture,
    GantryTexture,
    Poster1Texture,
    Poster2Texture,
    Poster3Texture,
    JimTexture,
    EddyTexture,
    HoagieTexture,
    ClaudiaTexture,
    MonoJimTexture,
    MonoEddyTexture,
    MonoHoagieTexture,
    MonoClaudiaTexture,
    Poster4Texture,
    DrumLogoTexture,
    QuLogoTexture,
    CarpetTexture,
    TargetRedShotTexture,
    TargetYellowShotTexture,
    TargetBlueShotTexture,
    TargetGreenShotTexture,
    BonusShotTexture,
};
// By file name, compared without regard to case.
inline constexpr std::array<std::string_view, 31> kNamedTextures{
    "logo",    "stars",  "cheesy4",  "door",     "door2",    "TargRed",  "TargYel", "TargBlu",
    "TargGrn", "bonus",  "gantry",   "poster1",  "poster2",  "poster3",  "jim",     "eddy",
    "hoag",    "clau",   "monojim",  "monoeddy", "monohoag", "monoclau", "poster4", "drumlogo",
    "qulogo",  "carpet", "TargRedS", "TargYelS", "TargBluS", "TargGrnS", "bonusS",
};

struct BitmapSize {
    std::string_view name;  // "bitmaps\NAME.16b"
    int width, height;      // at least
};

// Runs of numbered bitmaps.
inline constexpr int kHostFrames = 20;       // "SH00" to "SH19"
inline constexpr int kExplosionFrames = 11;  // "EXP01" to "EXP11", and the large "EXP201" to "EXP211"

inline constexpr std::array<BitmapSize, 33> kBitmapSizes{{
    {"smoke01", 16, 16},    {"smoke02", 16, 16},    {"bl2x2", 2, 2},        {"xhair1", 16, 16},
    {"xhair2", 16, 16},     {"pointer", 16, 16},    {"redarrow", 256, 128}, {"redicon", 16, 16},
    {"yelicon", 16, 16},    {"bluicon", 16, 16},    {"greicon", 16, 16},    {"hrticon", 16, 16},
    {"digits", 209, 29},    {"score0", 320, 200},   {"fini0000", 350, 250}, {"fini0001", 350, 250},
    {"scoretxt", 256, 64},  {"dollar", 24, 24},     {"beginner", 214, 114}, {"advanced", 214, 114},
    {"flash", 282, 54},     {"grid2", 16, 16},      {"pop_lc", 184, 106},   {"pop_go", 268, 74},
    {"TitleScr", 350, 250}, {"copyrite", 350, 248}, {"text1", 320, 200},    {"text2", 320, 200},
    {"text3", 320, 200},    {"TitleTxt", 512, 128}, {"SH00", 118, 154},     {"EXP01", 64, 64},
    {"EXP201", 64, 64},
}};

}  // namespace plh
