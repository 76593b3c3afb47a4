// The sizes of the two-legged figures, in millimetres from the hips, which are their first part.
#pragma once

#include <string>

namespace figures {

struct Body {
    const char* prefix;  // of the models' names
    double hip, spine, shoulder, hipWidth, upperArm, foreArm, thigh, shin;
};

inline constexpr Body kBoneBody{"skel", 750, 620, 190, 110, 300, 270, 380, 360};
inline constexpr Body kGhoulBody{"ghl", 900, 700, 230, 130, 400, 380, 430, 420};
inline constexpr Body kWraithBody{"wra", 900, 760, 210, 120, 430, 420, 420, 430};
inline constexpr Body kRockBody{"rman", 1000, 900, 380, 190, 460, 420, 450, 420};
inline constexpr Body kDevilBody{"dvl", 950, 720, 240, 140, 380, 340, 460, 430};
inline constexpr Body kRiderBody{"wee", 0, 420, 150, 90, 230, 200, 260, 240};  // seated: the hips are its place

}  // namespace figures
