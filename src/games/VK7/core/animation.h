// The skeletons and animations, and the readers of their files. A fault in a file ends the program.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "games/VK7/defs/animations.h"
#include "qrctypes.h"

namespace vk7 {

inline constexpr int kMaxMantypes = 50;
inline constexpr int kMaxAnimations = 50;
inline constexpr int kMaxMantypeParts = 20;

struct MANPART {
    QRCVEC offset{};  // of its joint, in its parent's frame
    int parent = 0;   // always an earlier part; the first has none

    // Kept from the file, and not used.
    INT16 model = 0;
    UINT8 penMask = 0;
    std::array<Rgb, 8> pen{};
};

struct MANTYPE {
    int number = 0;
    std::vector<MANPART> parts;  // may be more than a PLAYERREC has
};

struct ANIMATION {
    int frameCount = 0;  // at least 1
    int partCount = 0;
    float speed = 0;                 // frames a second
    std::vector<QRCMAT3> rotations;  // relative to the figure, not to the parent

    const QRCMAT3& rotation(int frame, int part) const { return rotations[frame * partCount + part]; }
};

inline games::EnumArray<FigureType, std::optional<MANTYPE>, kMaxMantypes> mantypes{};
inline games::EnumArray<Anim, std::optional<ANIMATION>, kMaxAnimations> animations{};

void ANIM_load_all();
void ANIM_free_all();

// Each enters one file's text in its table. False if the text ends early, or has a word where a number belongs.
bool ANIM_load_mantype(std::string_view text);
bool ANIM_load_anim(std::string_view text);

}  // namespace vk7
