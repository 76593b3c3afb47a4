#include "games/KORVA/scene/animation.h"

#include <cmath>

#include "games/KORVA/core/game.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

constexpr UINT32 kRotation = PIX_MODEL_ROTATION;
constexpr UINT32 kPosition = PIX_MODEL_POSITION;

const ANIMATION* animationOf(const FIGURE& figure) {
    return figure.anim >= 0 && figure.anim < kFigureTable ? anim_table[figure.anim].get() : nullptr;
}

// The parts agree in number, or both counts are printed.
bool partsAgree(const FIGURE& figure, const MANTYPE& type, const ANIMATION& animation) {
    if (type.part_count == animation.part_count) return true;
    MSG_print("diff. no. parts %d %d\n", type.part_count, animation.part_count);
    MSG_print("animation %ld  frame %lf \n", figure.anim, figure.anim_frame);
    return false;
}

void send(GAMEOBJ& part, UINT32 update) {
    if (part.defined) OBJ_set_model(&part, update);
}

// Each part after the first hangs at its offset from its parent, which comes before it.
void hangFromParents(FIGURE& figure, const MANTYPE& type) {
    for (int index = 1; index < type.part_count; ++index) {
        const MANPART& part = type.part[index];
        QRCMAT& parent = figure.part[part.parent].model.mat;
        QRCMAT& own = figure.part[index].model.mat;
        QRCVEC at{};
        const QRCVEC parentAt = parent.row(QRCMAT::Position);
        games::MAT_transform_point(parent.m, &part.offset, &at, &parentAt);
        own.setRow(QRCMAT::Position, at);
    }
}

void sendAll(FIGURE& figure, const MANTYPE& type, UINT32 update) {
    for (int index = 0; index < type.part_count; ++index) send(figure.part[index], update);
}

void poseWhole(FIGURE& figure, const MANTYPE& type, const ANIMATION& animation, int frame) {
    const FLOAT32 sine = std::sin(figure.heading);
    const FLOAT32 cosine = std::cos(figure.heading);
    for (int index = 0; index < type.part_count; ++index)
        games::MAT_rotate_sincos(&animation.frames[frame][index], sine, cosine, figure.part[index].model.mat.m);
    QRCVEC root = figure.position;
    if (animation.hasOffsets()) root += figure.frame_offset;
    figure.part[0].model.mat.setRow(QRCMAT::Position, root);
    hangFromParents(figure, type);
    sendAll(figure, type, kRotation | kPosition);
}

void moveWhole(FIGURE& figure, const MANTYPE& type, const ANIMATION& animation) {
    QRCVEC step = figure.position - figure.prev_position;
    if (animation.hasOffsets()) step += figure.frame_offset - figure.prev_frame_offset;
    for (int index = 0; index < type.part_count; ++index) {
        QRCMAT& mat = figure.part[index].model.mat;
        mat.setRow(QRCMAT::Position, mat.row(QRCMAT::Position) + step);
        send(figure.part[index], kPosition);
    }
}

// Brings the frame position back into the animation, saying so.
void correctFrame(FIGURE& figure, const ANIMATION& animation) {
    if (static_cast<INT32>(figure.anim_frame) >= animation.frame_count) {
        MSG_print("Frame Too Large!\n");
        figure.anim_frame = 0;
    }
    if (figure.anim_frame < 0) {
        MSG_print("Frame Too Small!\n");
        figure.anim_frame = static_cast<FLOAT32>(animation.frame_count - 1);
    }
}

INT8 advance(FIGURE& figure, const ANIMATION& animation, int frame) {
    figure.anim_frame += animation.frame_rate * figure.anim_speed * frame_time;
    if (figure.anim_frame < 0) {
        figure.anim_frame = static_cast<FLOAT32>(animation.frame_count - 1);
        return kWrapped;
    }
    if (static_cast<INT32>(figure.anim_frame) >= animation.frame_count) {
        figure.anim_frame = 0;
        return kWrapped;
    }
    figure.prev_anim = figure.anim;
    figure.prev_frame = static_cast<INT8>(frame);
    figure.prev_heading = figure.heading;
    figure.prev_position = figure.position;
    figure.prev_frame_offset = figure.frame_offset;
    return kPosed;
}

// The figure's animation and type, or none with the reason printed.
bool lookUp(const FIGURE& figure, const ANIMATION*& animation, const MANTYPE*& type) {
    animation = animationOf(figure);
    if (!animation) {
        MSG_print("Null animation number\n");
        return false;
    }
    type = ANIM_mantype(figure.mantype);
    if (!type) {
        MSG_print("Null mantype number\n");
        return false;
    }
    return true;
}

}  // namespace

INT8 ANIM_set_pose(FIGURE* figure) {
    const ANIMATION* animation = nullptr;
    const MANTYPE* type = nullptr;
    if (!lookUp(*figure, animation, type)) return kNotPosed;
    correctFrame(*figure, *animation);
    const int frame = static_cast<int>(figure->anim_frame);

    if (animation->hasOffsets()) {
        const QRCVEC offset = animation->offsets[frame];
        const FLOAT32 sine = std::sin(figure->heading);
        const FLOAT32 cosine = std::cos(figure->heading);
        figure->frame_offset = {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine, offset.z};
    }
    if (static_cast<INT8>(frame) != figure->prev_frame || figure->anim != figure->prev_anim ||
        figure->heading != figure->prev_heading) {
        if (!partsAgree(*figure, *type, *animation)) return kNotPosed;
        poseWhole(*figure, *type, *animation, frame);
    } else if (figure->position != figure->prev_position) {
        moveWhole(*figure, *type, *animation);
    }
    return advance(*figure, *animation, frame);
}

INT8 ANIM_set_pose2(FIGURE* figure, const QRCMAT* orientation) {
    const ANIMATION* animation = nullptr;
    const MANTYPE* type = nullptr;
    if (!lookUp(*figure, animation, type)) return kNotPosed;
    correctFrame(*figure, *animation);  // its callers keep it in range; a stray position is brought back
    const int frame = static_cast<int>(figure->anim_frame);

    if (animation->hasOffsets())
        games::MAT_rotate_vector(orientation->m, &animation->offsets[frame], &figure->frame_offset);
    if (!partsAgree(*figure, *type, *animation)) return kNotPosed;
    for (int index = 0; index < type->part_count; ++index) {
        const QRCMAT3& turn = animation->frames[frame][index];
        QRCMAT& mat = figure->part[index].model.mat;
        for (std::size_t row = 0; row < 3; ++row) {
            QRCVEC turned{};
            games::MAT_rotate_vector(orientation->m, &turn[row], &turned);
            mat.setRow(row, turned);
        }
    }
    figure->part[0].model.mat.setRow(QRCMAT::Position, figure->position);
    hangFromParents(*figure, *type);
    sendAll(*figure, *type, kRotation | kPosition);
    return advance(*figure, *animation, frame);
}

}  // namespace korva
