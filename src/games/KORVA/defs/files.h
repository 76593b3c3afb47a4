// The resource files that the graphics set-up reads, by their paths from the game's own directory.
#pragma once

#include <string_view>

namespace korva {

inline constexpr std::string_view kBitmapFile = "runfiles\\bitmaps.dbs";
inline constexpr std::string_view kTextureFile = "runfiles\\korva.tsc";
inline constexpr std::string_view kModelFile = "runfiles\\models.dbs";
inline constexpr std::string_view kTexanimFile = "runfiles\\texanim.dbs";
inline constexpr std::string_view kLight2File = "runfiles\\light2.dbs";
inline constexpr std::string_view kFontFile = "fonts\\typef2.vst";
inline constexpr std::string_view kSoundScriptFile = "runfiles\\sound.dbs";  // names a script for each console
inline constexpr std::string_view kVolumesFile = "runfiles\\volumes.dbs";
inline constexpr std::string_view kMantypeList = "runfiles\\mantypes.dbs";
inline constexpr std::string_view kAnimationList = "runfiles\\anims.dbs";

// The bitmaps.dbs TYPE of a picture, and so the format that it is loaded in.
enum BitmapType : int {
    OneBit = 1,     // drawn in its start colour
    TwoBit = 4,     // drawn in a palette
    Colour16 = 16,  // true colour
    Colour24 = 24,
};

}  // namespace korva
