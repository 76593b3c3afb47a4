// The views: set up by kind, moved each pass by kind, sent to the boards. Every look is along a direction with the
// world's up as up; a cart is seen through its body, or through its rider point while it has no body on the boards.
#include "games/KORVA/scene/views.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/KORVA/core/input.h"
#include "games/KORVA/scene/messages.h"
#include "games/shared/geometry.h"
#include "pix.h"

namespace korva {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr QRCVEC kUp{0, 0, 1};
constexpr QRCVEC kAhead{0, 1000, 0};
constexpr QRCVEC kChaseAhead{0, 2000, 0};
constexpr FLOAT32 kEyeAtStart = 730;  // over the body, before the first pass turns it with the cart
constexpr FLOAT32 kEyeInCart = 1230;
constexpr FLOAT32 kFarAway = 1000000;
constexpr FLOAT32 kTracksideLeaves = 10000;  // once the rider is farther than this and going away
constexpr int kTracksideSectionsAhead = 3;
constexpr FLOAT32 kTracksideBeyond = 1.8f;  // of the aim point's width, from its near end
constexpr FLOAT32 kTracksideRaised = 1200;
constexpr FLOAT32 kChaseNear = -2.9845130f;  // -171 degrees: the swing's ends
constexpr FLOAT32 kChaseFar = -3.2986722f;   // -189 degrees
constexpr FLOAT32 kChaseRate = -1.2566371f;  // -72 degrees a second
constexpr FLOAT32 kChaseHold = 2.0f, kChaseTurnHold = 2.5f;
constexpr FLOAT32 kSwingRate = 0.1f * kPi;    // 18 degrees a second
constexpr FLOAT32 kSwingWidest = 0.9424778f;  // 54 degrees
constexpr FLOAT32 kCameraRest = 10;           // seconds between the camera build's checks of the other cart

CART* cartOfView(UINT16 view) { return cartOf(view_game[view] & 3, view_cart[view]); }

QRCVEC bodyOf(const CART& cart) {
    const GAMEOBJ& body = cart.part[1];
    return body.defined ? body.model.mat.row(QRCMAT::Position) : cart.riderPoint();
}

QRCVEC turned(QRCVEC v, const QRCMAT& by) {
    QRCVEC out;
    games::MAT_rotate_vector(by.m, &v, &out);
    return out;
}

void lookAlong(VIEWREC& rec, QRCVEC direction) { games::MAT_look_along(&direction, &kUp, rec.view.mat.m); }
void placeEye(VIEWREC& rec, QRCVEC eye) { rec.view.mat.setRow(QRCMAT::Position, eye); }
QRCVEC eyeOf(const VIEWREC& rec) { return rec.view.mat.row(QRCMAT::Position); }

// Round the target at the view's angle and distance: angle 0 stands behind it, on -y.
QRCVEC roundTarget(const VIEWREC& rec, FLOAT32 raised) {
    return {rec.target.x - rec.distance * std::sin(rec.angle), rec.target.y + rec.distance * std::cos(rec.angle),
            rec.target.z + raised};
}

struct Preset {
    INT16 kind;
    FLOAT32 height, distance;
    bool orbits;  // turns round the cart from angle 0
};
constexpr Preset kPresets[] = {
    {kViewSide, 500, 4000, false},     {kViewSideLeft, 500, -4000, false},   {kViewOrbitNear, 1000, 2000, true},
    {kViewOrbit, 2000, 4000, true},    {kViewOrbitHigh, 10000, 10000, true}, {kViewHeadCamera, 400, -4000, false},
    {kViewOneOrbit, 1000, 2500, true},
};

bool setUpPreset(VIEWREC& rec, const CART* cart) {
    const auto preset = std::ranges::find(kPresets, rec.kind, &Preset::kind);
    if (preset == std::end(kPresets)) return false;
    rec.height = preset->height;
    rec.distance = preset->distance;
    if (!preset->orbits) return true;
    rec.angle = 0;
    if (cart) rec.target = bodyOf(*cart);
    return true;
}

void setUpRider(VIEWREC& rec, const CART& cart) {
    lookAlong(rec, turned(kAhead, cart.part[0].model.mat));
    placeEye(rec, bodyOf(cart) + QRCVEC{0, 0, kEyeAtStart});
}

// A few sections ahead on the cart's track, beyond the far end of the aim point, raised.
void setUpTrackside(UINT16 view, VIEWREC& rec, const CART& cart) {
    trackside_closest[view] = kFarAway;
    const WORLDNODE* s = cart.side_section[cart.track_side & 1];
    for (int i = 0; s && s->next[0] && i < kTracksideSectionsAhead; ++i) s = s->next[0];
    if (!s || !s->aim[0]) return;
    const AIMPOINT& aim = *s->aim[0];
    const QRCVEC p0{FLOAT32(aim.first[0]), FLOAT32(aim.first[1]), FLOAT32(aim.first[2])};
    const QRCVEC p1{FLOAT32(aim.second[0]), FLOAT32(aim.second[1]), FLOAT32(aim.second[2])};
    const bool firstTrack = cart.track_side == 0;
    const QRCVEC d = firstTrack ? p1 - p0 : p0 - p1;
    const QRCVEC base = firstTrack ? p0 : p1;
    const QRCVEC eye = base + d * kTracksideBeyond + QRCVEC{0, 0, kTracksideRaised} + s->position;
    placeEye(rec, eye);
    lookAlong(rec, bodyOf(cart) - eye);
}

void setUpChase(VIEWREC& rec) {
    rec.height = 900;
    rec.distance = 2000;
    rec.angle = kChaseNear;
    rec.rate = kChaseRate;
    rec.count = kChaseHold;
}

// The camera build's kinds start where the current camera stands.
bool setUpCamera(VIEWREC& rec, const CART& cart) {
    if (!current_camera) return false;
    games::MAT_copy_rot(current_camera->rotation.m, rec.view.mat.m);
    placeEye(rec, current_camera->position);
    const QRCVEC off = current_camera->position - cart.track_pos;
    if (rec.kind == kViewCameraFollow) {
        rec.angle = off.x, rec.rate = off.y, rec.count = off.z;
    } else if (rec.kind == kViewCameraSwing) {
        rec.angle = std::atan2(-off.x, off.y);
        rec.rate = 0;
        rec.count = 1;
        rec.distance = std::sqrt(off.x * off.x + off.y * off.y);
        rec.height = off.z;
    }
    return true;
}

// Answers false for a kind that has no set-up.
bool setUp(UINT16 view, VIEWREC& rec, const CART* cart) {
    if (setUpPreset(rec, cart)) return true;
    switch (rec.kind) {
        case kViewFixed:
            games::MAT_from_angle(rec.view.mat.m, 0);
            placeEye(rec, {0, 0, 0});
            return true;
        case kViewHiScore:
            placeEye(rec, {0, -10000, 3000});
            lookAlong(rec, {0, 10000, -3000});
            return true;
        case kViewChase: setUpChase(rec); return true;
        case kViewRider:
            if (cart) setUpRider(rec, *cart);
            return true;
        case kViewTrackside:
            if (cart) setUpTrackside(view, rec, *cart);
            return true;
        case kViewCameraFollow:
        case kViewCameraStill:
        case kViewCameraPan:
        case kViewCameraSwing:
            if (cart) setUpCamera(rec, *cart);
            return true;
        default: return false;
    }
}

void nextDemoCamera(UINT16 view) {
    const int game = view_game[view] & 3;
    demo_step[game] = INT16((demo_step[game] + 1) % kDemoSteps);
    // The ride may have gone on past the stages that the table has rows for.
    const int row = std::clamp<int>(demo_track[game], 0, kDemoRows - 1);
    VIEW_init(view, UINT16(demo_camera_table[row][demo_step[game]]), view_game[view], view_cart[view]);
}

QRCMAT headOf(UINT16 view) {
    const TRKREC& head = head_tracker[(first_game + view_cart[view]) & 3];
    QRCMAT h = MAT_IDENTITY;
    games::MAT_from_euler4(h.m, head.az, head.el, head.rl);
    return h;
}

void moveSide(VIEWREC& rec, const CART& cart) {
    const QRCVEC o = turned({rec.distance, 0, rec.height}, cart.part[0].model.mat);
    lookAlong(rec, -o);
    placeEye(rec, bodyOf(cart) + o);
}

void moveOrbit(VIEWREC& rec, const CART& cart) {
    rec.angle += frame_time * kPi / 4;
    if (rec.angle > kPi) rec.angle -= 2 * kPi;
    if (rec.angle < -kPi) rec.angle += 2 * kPi;
    rec.target = bodyOf(cart);
    const QRCVEC eye = roundTarget(rec, rec.height);
    placeEye(rec, eye);
    lookAlong(rec, rec.target - eye);
}

void moveRider(UINT16 view, VIEWREC& rec, const CART& cart) {
    const QRCMAT h = headOf(view);
    games::MAT_mul3(h.m, cart.part[0].model.mat.m, rec.view.mat.m);
    placeEye(rec, bodyOf(cart) + turned({0, 0, kEyeInCart}, cart.part[0].model.mat));
}

void moveHeadCamera(UINT16 view, VIEWREC& rec, const CART& cart) {
    const QRCVEC o = turned({0, rec.distance, rec.height}, headOf(view));
    lookAlong(rec, -o);
    placeEye(rec, bodyOf(cart) + o);
}

void moveTrackside(UINT16 view, VIEWREC& rec, const CART& cart) {
    const QRCVEC toRider = bodyOf(cart) - eyeOf(rec);
    lookAlong(rec, toRider);
    const FLOAT32 e = games::VEC_length(&toRider);
    trackside_distance[view] = e;
    if (e > trackside_closest[view] && e > kTracksideLeaves) return nextDemoCamera(view);
    trackside_closest[view] = std::min(trackside_closest[view], e);
}

void moveChase(UINT16 view, VIEWREC& rec, const CART& cart) {
    const QRCMAT& r = cart.part[0].model.mat;
    const QRCVEC o{-rec.distance * std::sin(rec.angle), rec.distance * std::cos(rec.angle), rec.height};
    const QRCVEC body = bodyOf(cart);
    QRCVEC eye;
    games::MAT_transform_point(r.m, &o, &eye, &body);
    placeEye(rec, eye);
    lookAlong(rec, turned(kChaseAhead, r));
    if (rec.count > 0) {
        rec.count -= frame_time;
        return;
    }
    rec.angle += rec.rate * frame_time;
    if (rec.rate < 0 && rec.angle < kChaseFar) {
        rec.angle = kChaseFar;
        rec.rate = -rec.rate;
        rec.count = kChaseTurnHold;
    } else if (rec.rate > 0 && rec.angle > kChaseNear) {
        rec.angle = kChaseNear;
        nextDemoCamera(view);
    }
}

void moveOneOrbit(UINT16 view, VIEWREC& rec, const CART& cart) {
    rec.angle += frame_time * kPi / 2;
    if (rec.angle >= 2 * kPi) return nextDemoCamera(view);
    rec.target = bodyOf(cart) + QRCVEC{0, 0, rec.height};
    const QRCVEC eye = roundTarget(rec, 0);
    placeEye(rec, eye);
    lookAlong(rec, rec.target - eye);
}

void moveCameraSwing(VIEWREC& rec, const CART& cart) {
    const FLOAT32 step = frame_time * kSwingRate;
    if (rec.count > 0) {
        rec.angle += step;
        rec.rate += step;
        if (rec.rate > kSwingWidest) rec.count = -1;
    } else {
        rec.angle -= step;
        rec.rate -= step;
        if (rec.rate < -kSwingWidest) rec.count = 1;
    }
    const QRCVEC o{rec.distance * std::sin(rec.angle), -rec.distance * std::cos(rec.angle), -rec.height};
    lookAlong(rec, o);
    placeEye(rec, cart.track_pos - o);
}

void moveCamera(VIEWREC& rec, const CART& cart) {
    switch (rec.kind) {
        case kViewCameraFollow: {
            const QRCVEC off{rec.angle, rec.rate, rec.count};
            lookAlong(rec, -off);
            return placeEye(rec, cart.track_pos + off);
        }
        case kViewCameraPan: return lookAlong(rec, bodyOf(cart) - eyeOf(rec));
        case kViewCameraSwing: return moveCameraSwing(rec, cart);
        default: return;
    }
}

INT16 viewKindOf(CameraKind kind) {
    switch (kind) {
        case CameraKind::Track: return kViewCameraPan;
        case CameraKind::Middle: return kViewCameraFollow;
        case CameraKind::Side: return kViewCameraStill;
        case CameraKind::Pan: return kViewCameraSwing;
    }
    return -1;
}

CART* followedCart(INT32 game) { return cartOf(game & 3, std::max<INT8>(game_setup[game & 3].player_slot, 0)); }

const CAMENTRY* firstCameraOf(const CART& cart) {
    return cart.section && !cart.section->cameras.empty() ? &cart.section->cameras.front() : nullptr;
}

}  // namespace

void VIEW_init(UINT16 view, UINT16 kind, INT8 game, INT8 cart) {
    view &= 3;
    view_game[view] = game;
    view_cart[view] = INT8(cart & 1);
    VIEWREC& rec = view_rec[view];
    const INT16 was = rec.kind;
    rec.kind = INT16(kind);
    if (!setUp(view, rec, cartOfView(view))) {
        rec.kind = was;
        MSG_print("VIEW_init : invalid switch");
    }
}

void VIEW_process(UINT16 view) {
    view &= 3;
    VIEWREC& rec = view_rec[view];
    const CART* cart = cartOfView(view);
    if (!cart) return;  // nothing to follow yet
    switch (rec.kind) {
        case kViewSide:
        case kViewSideLeft: return moveSide(rec, *cart);
        case kViewOrbitNear:
        case kViewOrbit:
        case kViewOrbitHigh: return moveOrbit(rec, *cart);
        case kViewRider: return moveRider(view, rec, *cart);
        case kViewHeadCamera: return moveHeadCamera(view, rec, *cart);
        case kViewTrackside: return moveTrackside(view, rec, *cart);
        case kViewChase: return moveChase(view, rec, *cart);
        case kViewOneOrbit: return moveOneOrbit(view, rec, *cart);
        default: return moveCamera(rec, *cart);
    }
}

void VIEW_apply(UINT16 view) {
    view &= 3;
    PIXVIEW& data = view_rec[view].view;
    data.update = PIX_VIEW_ROTATION | PIX_VIEW_POSITION;
    PIX_SetView(view % 2 == 0 ? PIX_VIEW1 : PIX_VIEW2, &data);
}

QRCVEC VIEW_eye(UINT16 view) { return eyeOf(view_rec[view & 3]); }

void CAMERA_init(INT32 game) {
    CART* cart = followedCart(game);
    const INT8 slot = INT8(std::max<INT8>(game_setup[game & 3].player_slot, 0));
    const CAMENTRY* camera = cart ? firstCameraOf(*cart) : nullptr;
    if (!camera) {
        VIEW_init(UINT16(game), kViewRider, INT8(game), slot);
        MSG_print("Cannot initialise camera");
        current_camera_id = -1;
        return;
    }
    current_camera_id = camera->section;
    current_camera = camera;
    camera_timer = 0;
    const INT16 kind = viewKindOf(camera->kind);
    if (kind < 0) return MSG_print("cannot init camera");
    VIEW_init(UINT16(game), UINT16(kind), INT8(game), slot);
}

void CAMERA_update(INT32 game) {
    camera_timer += frame_time;
    CART* cart = followedCart(game);
    if (!cart) return;
    const INT8 slot = INT8(std::max<INT8>(game_setup[game & 3].player_slot, 0));
    const CAMENTRY* camera = firstCameraOf(*cart);
    if (cart->stage >= camera_group_count && current_camera_id != -1) {
        VIEW_init(UINT16(game), kViewOrbit, INT8(game), slot);  // the end orbit
        current_camera_id = -1;
    }
    if (!camera) return;
    if (camera_timer > kCameraRest) {
        camera_timer = 0;
        const GAMESETUP& first = game_setup[0];
        const CART* other = cartOf(game & 3, (slot + 1) & 1);
        if (first.slot[0].owner < kNoOwner && first.slot[1].owner < kNoOwner && other && cart->stage <= other->stage)
            camera_swap_cart = 1;
    }
    if (camera->section == current_camera_id) return;
    current_camera_id = camera->section;
    current_camera = camera;
    const INT16 kind = viewKindOf(camera->kind);
    if (kind < 0) return MSG_print("cannot update camera view");
    VIEW_init(UINT16(game), UINT16(kind), INT8(game), slot);
}

}  // namespace korva
