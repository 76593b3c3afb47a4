// The animated figures: a figure type says which model each of its rigid parts is and where each part hangs from
// its parent; an animation gives every part a rotation for each frame. A baddy or a weeman holds a FIGURE, the
// parts that the animation module poses.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "games/KORVA/core/game_object.h"
#include "matrix.h"

namespace korva {

inline constexpr int kFigureParts = 20;
inline constexpr int kFigureTable = 50;  // numbers of figure types and of animations alike

struct MANPART {
    QRCVEC offset{};  // in the parent part's frame
    UINT8 parent = 0;
    INT16 model = 0;  // the number in the model list
};

struct MANTYPE {
    UINT8 number = 0;
    UINT8 part_count = 0;
    std::array<MANPART, kFigureParts> part{};
    std::array<FLOAT32, 3> bound_box{};  // half extents, for the hit tests
};

struct ANIMATION {
    UINT16 frame_count = 0;
    UINT16 part_count = 0;
    FLOAT32 frame_rate = 0;                    // frames a second
    std::vector<std::vector<QRCMAT3>> frames;  // a rotation for each part, by frame
    std::vector<QRCVEC> offsets;               // of the whole figure, by frame; empty when the file gave none

    bool hasOffsets() const { return !offsets.empty(); }
};

inline std::array<std::unique_ptr<MANTYPE>, kFigureTable> mantype_table{};
inline std::array<std::unique_ptr<ANIMATION>, kFigureTable> anim_table{};

struct FIGURE {
    std::array<GAMEOBJ, kFigureParts> part{};
    FLOAT32 anim_frame = 0;  // its whole part is the frame shown
    FLOAT32 anim_speed = 1;  // times the animation's own rate
    QRCVEC position{};       // of the first part, in the world
    FLOAT32 heading = 0;     // radians about the third axis
    QRCVEC frame_offset{};   // the frame's offset, turned as the figure is
    INT8 anim = 0;
    UINT8 mantype = 0;

    // What the last whole pose used.
    INT8 prev_anim = -1;
    INT8 prev_frame = 0;
    FLOAT32 prev_heading = 0;
    QRCVEC prev_position{};
    QRCVEC prev_frame_offset{};
};

}  // namespace korva
