// The weeman's life: made with a fresh model slot for each part, posed each pass over its cart, and freed at the
// end of the ride. Its modes are a small machine: an entry step picks the animation, later passes play it.
#include "games/KORVA/shows/weeman.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/fatal.h"
#include "games/KORVA/scene/animation.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/shows/attract.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

constexpr QRCVEC kSeat{0, 0, 650};  // over the cart, along its up
constexpr PIXCOL kPen{200, 0, 0, 0};
constexpr FLOAT32 kTurnStarts = 2, kTurnFaster = 3, kTurnFastest = 4;  // of the turn term
constexpr FLOAT32 kSteep = std::numbers::pi_v<FLOAT32> / 5;            // of the forward vector's z
constexpr FLOAT32 kTurnHold = 1, kRockHold = 2, kAttractIdle = 0.9f;   // seconds
constexpr FLOAT32 kDiveSpeed = 0.5f;

WEEMAN& of(INT16 game, INT16 slot) { return weeman[game & 3][slot & 1]; }

int framesOf(int anim) {
    const ANIMATION* animation = anim >= 0 && anim < kFigureTable ? anim_table[anim].get() : nullptr;
    return animation ? animation->frame_count : 0;
}

INT8 pose(WEEMAN& w, INT16 game) { return ANIM_set_pose2(&w.figure, &weeman_pose[game & 3]); }

void enter(WEEMAN& w, INT8 anim, FLOAT32 speed, INT8 mode) {
    w.figure.anim = anim;
    w.figure.anim_frame = 0;
    w.figure.prev_frame = -1;
    w.figure.anim_speed = speed;
    w.last_mode = mode;
}

// At the end of a play: hold the last frame, count the hold down, then play back to the start.
void holdAndReturn(WEEMAN& w, INT8 result, FLOAT32 hold, bool forward) {
    FIGURE& f = w.figure;
    if (forward) {
        if (result != kWrapped) return;
        f.anim_speed = 0;
        w.timer = hold;
        f.anim_frame = FLOAT32(framesOf(f.anim) - 1);
    } else if (f.anim_speed == 0) {
        w.timer -= frame_time;
        if (w.timer < 0) f.anim_speed = -1;
    } else if (result == kWrapped) {
        w.mode = kWeemanWatching;
    }
}

void sideTest(WEEMAN& w, FLOAT32 heading, FLOAT32 speed) {
    const FLOAT32 t = heading * speed * frame_time;
    const FLOAT32 size = std::fabs(t);
    if (size <= kTurnStarts) return;
    w.mode = t > 0 ? kWeemanTurnLeft : kWeemanTurnRight;
    w.param_a = size > kTurnFastest ? 4.0f : size > kTurnFaster ? 3.0f : 2.0f;
}

void slopeTest(WEEMAN& w, FLOAT32 slope) {
    if (w.param_b == 0) {
        if (slope < -kSteep) {
            w.mode = kWeemanDiving;
            w.param_b = slope;
        } else if (slope > kSteep) {
            w.mode = kWeemanClimbing;
            w.param_b = slope;
        }
    } else if (slope == 0 || (slope > 0 && w.param_b < 0) || (slope < 0 && w.param_b > 0)) {
        w.param_b = 0;
    }
}

void turnPass(WEEMAN& w, INT16 game) {
    const INT8 r = pose(w, game);
    FIGURE& f = w.figure;
    if (f.anim_speed > 1) {
        holdAndReturn(w, r, kTurnHold, true);
    } else {
        holdAndReturn(w, r, kTurnHold, false);
    }
}

void rockPass(WEEMAN& w, INT16 game) {
    const INT8 r = pose(w, game);
    holdAndReturn(w, r, kRockHold, w.figure.anim_speed == 1);
}

void attractPass(WEEMAN& w, INT16 game) {
    const INT8 r = pose(w, game);
    FIGURE& f = w.figure;
    w.timer += frame_time;
    if (w.timer > kAttractIdle && f.anim == kWeemanWatch) {
        f.anim = kWeemanStartled;
        f.anim_frame = 0;
        f.prev_frame = -1;
        f.anim_speed = 1;
        w.timer = 0;
    }
    if (r == kWrapped && f.anim == kWeemanStartled) {
        f.anim_speed = 0;
        f.anim_frame = FLOAT32(framesOf(kWeemanStartled) - 1);
    }
}

void climbPass(WEEMAN& w, INT16 game) {
    const INT8 r = pose(w, game);
    FIGURE& f = w.figure;
    if (f.anim_speed == 0) {
        w.timer -= frame_time;
        if (w.timer < 0) f.anim_speed = -1;
    }
    if (r != kWrapped) return;
    if (f.anim_speed == 1) {
        w.timer = kTurnHold;
        f.anim_speed = 0;
        f.anim_frame = FLOAT32(framesOf(kWeemanClimb) - 1);
    } else {
        w.mode = kWeemanWatching;
    }
}

// Answers whether the mode's entry step ran, which poses nothing in its pass.
bool entered(WEEMAN& w) {
    const bool turning = w.mode == kWeemanTurnLeft || w.mode == kWeemanTurnRight;
    const bool wasTurning = w.last_mode == kWeemanTurnLeft || w.last_mode == kWeemanTurnRight;
    if (turning ? wasTurning : w.last_mode == w.mode) return false;
    switch (w.mode) {
        case kWeemanWatching: enter(w, kWeemanWatch, 1, kWeemanWatching); return true;
        case kWeemanTurnLeft: enter(w, kWeemanLeanLeft, w.param_a, kWeemanTurnLeft); return true;
        case kWeemanTurnRight: enter(w, kWeemanLeanRight, w.param_a, kWeemanTurnRight); return true;
        case kWeemanRock: enter(w, kWeemanStartled, 1, kWeemanRock); return true;
        case kWeemanAttract:
            enter(w, kWeemanWatch, 1, kWeemanAttract);
            w.timer = 0;
            return true;
        case kWeemanDiving: enter(w, kWeemanDive, kDiveSpeed, kWeemanDiving); return true;
        case kWeemanClimbing: enter(w, kWeemanClimb, 1, kWeemanClimbing); return true;
        default: return false;
    }
}

void step(WEEMAN& w, INT16 game, const CART& cart) {
    if (entered(w)) return;
    const QRCVEC f = cart.dir_forward;
    switch (w.mode) {
        case kWeemanWatching:
            pose(w, game);
            sideTest(w, std::atan2(-f.x, f.y), cart.speed);
            slopeTest(w, f.z);
            return;
        case kWeemanTurnLeft:
        case kWeemanTurnRight: return turnPass(w, game);
        case kWeemanRock: return rockPass(w, game);
        case kWeemanAttract: return attractPass(w, game);
        case kWeemanDiving:
            if (pose(w, game) == kWrapped) w.mode = kWeemanWatching;
            return;
        case kWeemanClimbing: return climbPass(w, game);
        default: MSG_print("Unknown switch in WEEMAN process"); return;
    }
}

// Each part takes a model slot, with the weeman's pen and priority. Answers false when any found none.
bool defineParts(WEEMAN& w, const MANTYPE* type) {
    bool defined = true;
    for (int i = 0; i < w.part_count; ++i) {
        GAMEOBJ& part = w.figure.part[i];
        part.defined = 0;
        if (OBJ_define_model(&part, type->part[i].model) != 0) {
            defined = false;
            continue;
        }
        part.model.pen[0] = kPen;
        part.model.priority = w.priority;
        OBJ_set_model(&part, PIX_MODEL_PENS | PIX_MODEL_OTHER);
    }
    return defined;
}

}  // namespace

void WEEMAN_make(INT16 game, INT16 slot) {
    WEEMAN& w = of(game, slot);
    const MANTYPE* type = ANIM_mantype(kWeemanFigure);
    FIGURE& f = w.figure;
    f.mantype = kWeemanFigure;
    w.part_count = static_cast<INT8>(type ? std::min<int>(type->part_count, kFigureParts) : 0);
    w.seat = static_cast<INT8>(slot & 1);
    f.prev_anim = -1;
    f.anim_frame = 0;
    f.prev_frame = 0;
    const CART* cart = cartOf(game & 3, slot & 1);
    f.position = cart ? cart->part[0].model.mat.row(QRCMAT::Position) : QRCVEC{};
    f.frame_offset = f.prev_frame_offset = {};
    f.heading = 0;
    w.active = 1;
    w.priority = 0;
    if (!defineParts(w, type)) GAME_exit_error("Cannot make weeman");
    f.anim = kWeemanWatch;
    f.anim_speed = 1;
    const bool playing = game_mode[game & 3] == GameMode::Play;
    w.mode = playing || attract_mode[game & 3] != kAttractTitle ? kWeemanWatching : kWeemanAttract;
    w.sound_slot = {-1, -1};
    w.sound_end = {};
    w.param_a = 1;
    w.param_b = 0;
    pose(w, game);
}

void WEEMAN_process(INT16 game, INT16 slot) {
    WEEMAN& w = of(game, slot);
    const CART* cart = cartOf(game & 3, w.seat);
    if (!cart) return;
    const QRCMAT& body = cart->part[0].model.mat;
    QRCMAT& turn = weeman_pose[game & 3];
    games::MAT_copy_rot(body.m, turn.m);
    const QRCVEC at = body.row(QRCMAT::Position);
    games::MAT_transform_point(body.m, &kSeat, &w.figure.position, &at);
    step(w, game, *cart);
}

void WEEMAN_show(INT16 game, INT16 slot, INT8 channel) {
    WEEMAN& w = of(game, slot);
    for (int i = 0; i < w.part_count; ++i) OBJ_show(&w.figure.part[i], channel);
}

void WEEMAN_hide(INT16 game, INT16 slot, INT8 channel) {
    WEEMAN& w = of(game, slot);
    for (int i = 0; i < w.part_count; ++i) OBJ_hide(&w.figure.part[i], channel);
}

void WEEMAN_free(INT16 game, INT16 slot) {
    WEEMAN& w = of(game, slot);
    w.active = 0;
    for (int i = 0; i < w.part_count; ++i)
        if (w.figure.part[i].defined) OBJ_free(&w.figure.part[i]);
}

void WEEMAN_set_priority(INT16 game, INT16 slot) {
    WEEMAN& w = of(game, slot);
    for (int i = 0; i < w.part_count; ++i) {
        GAMEOBJ& part = w.figure.part[i];
        if (game == first_game) {
            part.model.priority = w.priority;
            OBJ_set_model(&part, PIX_MODEL_OTHER);
        } else {
            // The second game's queue: once full, its last pair is written over.
            priority_array[priority_count] = {part.index, w.priority};
            if (priority_count < kPriorityQueue - 1) ++priority_count;
        }
    }
}

void WEEMAN_look_up(INT16 game, INT16 slot) {
    WEEMAN& w = of(game, slot);
    if (w.mode == kWeemanWatching) w.mode = kWeemanRock;
}

}  // namespace korva
