// The game's data files other than bitmaps and animations, by their paths from its own directory.
#pragma once

#include <string>
#include <string_view>

#include "games/VK7/defs/figures.h"

namespace vk7 {

inline constexpr std::string_view kDatabaseFile = "runfiles//database.vk7";
inline constexpr std::string_view kTextureListFile = "runfiles//textures.vk7";
inline constexpr std::string_view kHiScoreFile = "runfiles//hiscores.vk7";
inline constexpr std::string_view kDefaultsFile = "runfiles\\defaults.vk7";
inline constexpr std::string_view kSoundScriptFile = "runfiles\\sound.vk7";
inline constexpr std::string_view kVolumesFile = "runfiles\\volumes.vk7";
inline constexpr std::string_view kLookFile = "runfiles\\look.dat";
inline constexpr std::string_view kCameraLookFile = "runfiles\\lookcam.dat";
inline constexpr std::string_view kFlicFile = "runfiles\\wyvflic.flc";
inline constexpr int kFlicWidth = 319;
inline constexpr int kFlicHeight = 199;

inline constexpr std::string_view kBillboardTextureFiles[] = {"bill1.tex", "bill2.tex", "bill3.tex", "bill4.tex"};

// The models that the program asks for by name, in the order of loading. Lettering stands in the x-z plane about
// the origin and is read from -y.
enum class Model {
    MakerLogo,      // flies across the title and stops in its corner; up to 2400 x 1400
    Tunnel,         // a fallen player waits at its origin, looking along +y, while it slides 150000 towards -y
    StarField,      // a backdrop about the eye, drawn at scale 0.005
    Bullet,         // flies along +y; pens 0 to 2
    AttractObject,  // turns in front of the viewer; up to 2000 across
    SoundCard,      // the four cards of the demo: lettering up to 3600 x 2000
    MakerCard,
    FutureCard,
    // Lettering up to 36000 x 14000, standing on z = 0 and read from both sides; drawn at scale 0.1; pens 0 and 1.
    BeginnerSign,
    AdvancedSign,
    EggInHand,  // replaces Part::EggHand; pen 0 is the egg
    Splat,      // lies on z = 0
    PowerGun,   // replaces Part::GunHand
    PlayersCard,
    BeginnerTarget,  // replaces the cage of the one target in a beginner game
    Debris1,         // drawn at scale 4; pens 0 to 2
    Debris2,
    Debris3,
};
inline constexpr int kModelCount = 18;

inline constexpr games::EnumArray<Model, std::string_view, kModelCount> kModelFiles{
    "models\\objects\\qulogo.bin",   "models\\objects\\tunnel.bin",   "models\\objects\\starf.bin",
    "models\\objects\\bullet.bin",   "models\\objects\\360.bin",      "models\\objects\\3dsound.bin",
    "models\\objects\\quillot.bin",  "models\\objects\\future.bin",   "models\\objects\\beginner.bin",
    "models\\objects\\advanced.bin", "models\\player\\ehand.bin",     "models\\objects\\splat.bin",
    "models\\player\\gun2.bin",      "models\\objects\\two.bin",      "models\\objects\\target.bin",
    "models\\objects\\buldeb.bin",   "models\\objects\\buldeb01.bin", "models\\objects\\buldeb02.bin",
};

inline constexpr Model kDemoCards[] = {Model::MakerCard, Model::SoundCard, Model::PlayersCard, Model::FutureCard};

// Faces -y before it is turned to its corner. The red of its pen 0 is the texture slot of its picture.
inline constexpr std::string_view kBillboardModelFile = "models\\objects\\billbo.bin";

// The files that the arena database names for the figures.
inline std::string figurePartFile(Character character, int part, int detail) {
    constexpr games::EnumArray<Character, std::string_view, kCharacterCount> kFolders{"sting", "stealth", "vega",
                                                                                      "blaize", "guide"};
    if (part == Part::EggHand) return "models\\player\\hand.bin";
    return "models\\player\\" + std::string(kFolders[character]) + (detail == Detail::Near ? "\\near" : "\\far") +
           std::to_string(part) + ".bin";
}

inline std::string wyvornPartFile(int part) { return "models\\wyvorn\\part" + std::to_string(part) + ".bin"; }

}  // namespace vk7
