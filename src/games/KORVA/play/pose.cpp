// After every ride step the cart's parts are hung where the ride put it; the rider's head decides where the gun
// beams point, 50000 units along the gaze, until a shot gives them another end.
#include <algorithm>

#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/display_object.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

constexpr QRCVEC kEye{0, 0, 1230.0f};    // over the rider point, along the head-turned cart's up
constexpr QRCVEC kGaze{0, 50000.0f, 0};  // along its forward
constexpr std::array<QRCVEC, 2> kBeamMounts = {{{-300.0f, 400.0f, 300.0f}, {300.0f, 400.0f, 300.0f}}};
constexpr QRCVEC kBeamUp{0, 0, 1};
constexpr int kPlayers = 4;  // riders with a head tracker; driven riders have none
constexpr UINT8 kBeamFreed = 2;

void hangParts(CART& cart) {
    const int parts = ride_outside.figureParts ? ride_outside.figureParts(cart.mantype) : 1;
    for (int k = 0; k < parts; ++k) {
        GAMEOBJ& part = cart.part[k];
        if (k > 0) {
            const int parent = std::clamp(ride_outside.figureParent(cart.mantype, k), 0, k - 1);
            const QRCMAT& up = cart.part[parent].model.mat;
            const QRCVEC offset = ride_outside.figureOffset(cart.mantype, k);
            const QRCVEC origin = up.row(QRCMAT::Position);
            QRCVEC at;
            games::MAT_transform_point(up.m, &offset, &at, &origin);
            part.model.mat.setRow(QRCMAT::Position, at);
            games::MAT_copy_rot(up.m, part.model.mat.m);
        }
        if (!part.defined) continue;
        part.model.update |= PIX_MODEL_MATRIX;
        PIX_SetModel(UINT32(part.index), &part.model);
    }
}

void gaze(CART& cart) {
    if (camera_build || cart.rider < 0 || cart.rider >= kPlayers) return;
    const TRKREC& head = head_tracker[cart.rider];
    QRCMAT h = MAT_IDENTITY, r = MAT_IDENTITY;
    games::MAT_from_euler4(h.m, head.az, head.el, head.rl);
    games::MAT_mul3(h.m, cart.matrix().m, r.m);
    QRCVEC up;
    games::MAT_rotate_vector(r.m, &kEye, &up);
    const QRCVEC eye = cart.riderPoint() + up;
    games::MAT_transform_point(r.m, &kGaze, &cart.beam_end, &eye);
}

void aimBeams(CART& cart) {
    const QRCMAT& body = cart.part[1].model.mat;
    const QRCVEC origin = body.row(QRCMAT::Position);
    for (int k = 0; k < 2; ++k) {
        GAMEOBJ& beam = cart.beam[k];
        if (!beam.defined) continue;
        QRCVEC from;
        games::MAT_transform_point(body.m, &kBeamMounts[k], &from, &origin);
        beam.model.mat.setRow(QRCMAT::Position, from);
        QRCVEC d = cart.beam_end - from;
        games::MAT_look_along(&d, &kBeamUp, beam.model.mat.m);
        beam.model.scale.y = games::VEC_length(&d);
        OBJ_set_model(&beam, kSendAll);
    }
}

}  // namespace

void CART_pose(CART* cart) {
    hangParts(*cart);
    gaze(*cart);
    aimBeams(*cart);
    if (!cart->beam[0].defined && !cart->beam[1].defined) return;
    cart->beam_time -= frame_time;
    if (cart->beam_time >= 0) return;
    for (GAMEOBJ& beam : cart->beam) {
        if (beam.defined) OBJ_free(&beam);
        beam.spare = kBeamFreed;
    }
}

}  // namespace korva
