// What the arena's models and the pictures share, so that a bitmap or a frame of the film matches the temple that it
// shows: its colours, the egg and the maker's quill.
#pragma once

#include "content/kit/base/color.h"
#include "content/kit/picture/shape.h"

namespace temple {

inline constexpr kit::Color kNight = 0x120E38;
inline constexpr kit::Color kGold = 0xFFC94A;
inline constexpr kit::Color kPaleGold = 0xFFF0B0;
inline constexpr kit::Color kBrass = 0xB87A28;
inline constexpr kit::Color kRune = 0x3CF5E0;
inline constexpr kit::Color kFire = 0xFF7A1A;

// In picture space, with y down: fit or stretch them into a box. The egg stands on its broad end.
inline kit::Shape eggOutline() {
    return kit::Shape::path(
        "M 0 0 C 22 0 38 38 38 62 C 38 86 22 100 0 100 C -22 100 -38 86 -38 62 C -38 38 -22 0 0 0 Z");
}

inline kit::Shape quillOutline() {
    return kit::Shape::path(
        "M 0 0 L 26 20 Q 50 12 70 36 L 62 38 L 78 46 Q 94 66 100 96 Q 76 90 58 78 L 58 68 L 48 72 Q 20 52 20 26 Z");
}

}  // namespace temple
