// A cart's place on the track and its step along it: the speed, the steering towards the aim point, and the walk
// from aim point to aim point and section to section.
#include <algorithm>
#include <cmath>

#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/ride_sounds.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/shared/geometry.h"
#include "txt.h"

namespace korva {

void stageChangeOfRider(INT32 game, INT32 slot);    // ride.cpp
void stageChangeOfDriven(INT32 game, INT32 slot);   // ride.cpp
void stageChangeOfWatched(INT32 game, INT32 slot);  // watched.cpp

namespace {

QRCVEC vectorOf(const std::array<INT16, 3>& p) { return {FLOAT32(p[0]), FLOAT32(p[1]), FLOAT32(p[2])}; }

// The middle of an aim point, worked in whole units as the placing of a cart does.
QRCVEC integerCentre(const AIMPOINT& aim) {
    QRCVEC centre;
    for (std::size_t i = 0; i < 3; ++i) centre[i] = FLOAT32(aim.first[i] + (aim.second[i] - aim.first[i]) / 2);
    return centre;
}

QRCVEC centreOf(const AIMPOINT& aim, const WORLDNODE& section) {
    const QRCVEC first = vectorOf(aim.first), second = vectorOf(aim.second);
    return first + (second - first) * 0.5f + section.position;
}

// A direction of no length leaves the axis as it was.
void setUnit(QRCVEC& axis, QRCVEC direction) {
    if (games::VEC_length(&direction) > 0) axis = *games::VEC_normalise(&direction);
}

void setCartRows(CART& cart) {
    QRCMAT& m = cart.matrix();
    m.setRow(QRCMAT::Right, cart.dir_across);
    m.setRow(QRCMAT::Forward, cart.dir_forward);
    m.setRow(QRCMAT::Up, cart.dir_up);
}

void placeRider(CART& cart) {
    cart.matrix().setRow(QRCMAT::Position, cart.track_pos + cart.dir_up * ride::kRiderHeight);
}

void resetForPlay(CART& cart) {
    cart.beam_time = 0;
    for (GAMEOBJ& beam : cart.beam) beam.defined = 0;
    cart.velocity = {};
    cart.fire = 0;
    cart.speed = 0;
    cart.score = 0;
    cart.time_left = stage_time[cart.stage];
    cart.stage_counter = 0;
    cart.sections_passed = 0;
    cart.mantype = 0;
    cart.engine_slot = {kNoSound, kNoSound};
    cart.clatter_slot = {kNoSound, kNoSound};
    cart.clatter_next = {};
    cart.shield_time = 0;
    cart.power_time = 0;
    cart.distance = 0;
}

INT32 defineParts(CART& cart) {
    INT32 sum = 0;
    const int parts = ride_outside.figureParts ? ride_outside.figureParts(cart.mantype) : 0;
    const auto& colour = rider_colour[cart.rider & 7];
    for (int k = 0; k < parts; ++k) {
        GAMEOBJ& part = cart.part[k];
        if (part.defined) continue;
        sum += OBJ_define_model(&part, ride_outside.figureModel(cart.mantype, k));
        if (k < 1 || k > 4 || !part.defined) continue;
        part.model.pen[0] = {colour[0], colour[1], colour[2], 0};
        OBJ_set_model(&part, PIX_MODEL_PENS);
    }
    return sum;
}

// Steps the cart's axes towards the aim point and sets its velocity; answers whether it is moving at all.
bool steerTowards(CART& cart, QRCVEC v, FLOAT32 len, QRCVEC a, QRCVEC u) {
    const bool moves = cart.ride_state == RideState::Riding ||
                       (cart.ride_state == RideState::Placed && cart.speed > 0) ||
                       (cart.ride_state == RideState::TrackEnd && cart.speed < 0);
    if (len <= 0 || !moves) return false;
    games::VEC_turn_towards(&cart.dir_across, &a, len, cart.speed, frame_time);
    games::VEC_turn_towards(&cart.dir_forward, &v, len, cart.speed, frame_time);
    games::VEC_turn_towards(&cart.dir_up, &u, len, cart.speed, frame_time);
    setCartRows(cart);
    cart.velocity = v * std::fabs(cart.speed);
    return true;
}

// Steers the cart and moves it; answers how far it went, or -51 when it stood.
FLOAT32 moveTowards(CART& cart, QRCVEC v, FLOAT32 len, QRCVEC a, QRCVEC u) {
    if (!steerTowards(cart, v, len, a, u)) return -(ride::kReachShort + 1);
    QRCVEC step = cart.velocity * frame_time;
    const FLOAT32 moved = games::VEC_length(&step);
    cart.track_pos += step;
    cart.distance += moved;
    placeRider(cart);
    return moved;
}

// The way to the aim point: v its unit direction and len its distance, a the unit direction across it, u up.
struct Heading {
    QRCVEC v, a, u;
    FLOAT32 len;
};

Heading headingOf(const CART& cart) {
    const AIMPOINT& aim = *cart.aim;
    Heading h;
    h.v = centreOf(aim, *cart.section) - cart.track_pos;
    h.len = games::VEC_length(&h.v);
    games::VEC_normalise(&h.v);
    h.a = vectorOf(aim.second) - vectorOf(aim.first);
    games::VEC_normalise(&h.a);
    games::VEC_cross(&h.a, &h.v, &h.u);
    games::VEC_normalise(&h.u);
    return h;
}

FLOAT32 pitchOf(QRCVEC v) { return std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y)); }

INT16 reachAimPoint(CART& cart, FLOAT32 moved, FLOAT32 len) {
    INT16 result = kSameSection;
    cart.advanced = 0;
    if (moved >= len - ride::kReachShort) {
        result = CART_next_aim_point(&cart);
        cart.advanced = 1;
    }
    cart.last_speed = cart.speed;
    return result;
}

// On an SV console the stick counts as full forward, full back or nothing.
void digitalStick(CTRLJOYDATA& stick) {
    if (console_type != kConsoleSV || keyboard_mode) return;
    stick.yval = stick.yval > ride::kDigitalForward ? ride::kFullStick
                 : stick.yval < ride::kDigitalBack  ? INT8(-ride::kFullStick)
                                                    : 0;
}

void driveByStick(CART& cart, CTRLJOYDATA& stick) {
    digitalStick(stick);
    if (stick.yval < ride::kBrake) {
        cart.speed += FLOAT32(stick.yval) * ride::kStick * frame_time;
        return;
    }
    if (joystick_forward) stick.yval = ride::kFullStick;
    const FLOAT32 push = FLOAT32(std::max<INT8>(stick.yval, 0)) * ride::kStick * frame_time;
    if (cart.speed >= ride::kStickTop) return;
    cart.speed += push;
    if (cart.speed < ride::kDoubleBelow && stick.yval >= ride::kDoubleStick) cart.speed += push;
}

void idlePrompt(int game) {
    const int seat = seatOf(game);
    idle_time[seat] += frame_time;
    if (idle_time[seat] <= 1.5f) return;
    idle_time[seat] = 0;
    if (player_sound_slot[seat] != kNoSound || !ride_outside.soundStart) return;
    player_sound_slot[seat] =
        ride_outside.soundStart(game, sound::kIdlePrompt, -1, ride_outside.volume(volume::kSpeech));
    if (player_sound_slot[seat] != kNoSound)
        player_sound_end[seat] = ride_outside.soundEnd(seat, player_sound_slot[seat]) + 4.0f;
}

void holdSpeed(int game, CART& cart) {
    cart.speed -= ride::kFriction * frame_time;
    cart.speed = std::clamp(cart.speed, 0.0f, ride::kTopSpeed);
    if (cart.stage == 0) {
        if (cart.speed < ride::kDoubleBelow && cart.event == kNoEvent) idlePrompt(game);
        return;
    }
    const bool flying = cart.stage == 6 || cart.section->isJump();
    if (flying && cart.event == kNoEvent && cart.speed < ride::kLeastFlyingSpeed) cart.speed = ride::kLeastFlyingSpeed;
}

// One try of the walk to the next section with an aim point: answers whether it found one.
bool tryNextSection(CART& cart) {
    WORLDNODE* p = cart.section;
    const int branch = cart.branch;
    bool found = false;
    if (p->next[branch]) {
        if (branch != 0) cart.track_side = INT16((cart.track_side + 1) % 2);
        cart.section = p->next[branch];
        cart.aim = cart.section->aim[branch] ? cart.section->aim[branch] : cart.section->aim[0];
        found = cart.aim != nullptr;
    } else if (p->next[0]) {
        cart.section = p->next[0];
        cart.aim = cart.section->aim[branch];
        if (!cart.aim) MSG_print("ERROR : Aim points not found");
        found = cart.aim != nullptr;
    } else {
        return false;
    }
    if (found && cart.branch == 0 && cart.section->previous[0] != p) {
        // Entered from the side: the cart rejoins on the path that comes from where it was.
        cart.track_side = INT16((cart.track_side + 1) % 2);
        const int from = cart.section->previous[1] == p ? 1 : cart.section->previous[2] == p ? 2 : 0;
        cart.aim = cart.section->aim[from];
        cart.branch = INT16(from);
        found = cart.aim != nullptr;
    }
    if (cart.section->isCube()) cart.sections_passed += 1;
    return found;
}

}  // namespace

INT32 CART_init(CART* cart, INT16 full) {
    const WORLDREC* world = world_stages[cart->stage];
    cart->side_section = {world->firstSection(0), world->firstSection(1)};
    if (full) resetForPlay(*cart);
    cart->branch = 0;
    cart->branch_choice = 0;
    cart->section = cart->side_section[cart->track_side];
    if (!cart->section || !cart->section->aim[0]) {
        MSG_print("No track %d to start on in stage %d", cart->track_side + 1, cart->stage);
        return -1;
    }
    cart->section_id = cart->section->section;
    cart->aim = cart->section->aim[0];
    cart->ride_state = RideState::Placed;
    cart->event = kNoEvent;
    const INT32 sum = full ? defineParts(*cart) : 0;
    cart->aim_index = 0;
    cart->track_pos = integerCentre(*cart->aim) + cart->section->position;
    cart->part[0].model.scale = {1, 1, 1};
    CART_next_aim_point(cart);
    const QRCVEC first = vectorOf(cart->aim->first), d = vectorOf(cart->aim->second) - first;
    const QRCVEC target = first + d * 0.5f + cart->section->position;
    setUnit(cart->dir_across, d);
    setUnit(cart->dir_forward, target - cart->track_pos);
    games::VEC_cross(&cart->dir_across, &cart->dir_forward, &cart->dir_up);
    setCartRows(*cart);
    placeRider(*cart);
    CART_pose(cart);
    return sum;
}

INT16 CART_next_aim_point(CART* cart) {
    if (cart->aim->next) {
        cart->aim = cart->aim->next;
        cart->ride_state = RideState::Riding;
        cart->aim_index += 1;
        return kSameSection;
    }
    cart->aim_index = 0;
    if (!cart->section->isSplit()) cart->branch = cart->branch_choice;
    WORLDNODE* const from = cart->section;
    const AIMPOINT* const last = cart->aim;
    bool found = false;
    for (int tries = 0; tries < 5 && !found; ++tries) found = tryNextSection(*cart);
    cart->sections_passed += 1;
    if (!found) {
        if (!cart->aim) cart->section = from, cart->aim = last;  // a dead end: the cart stays on its last aim point
        cart->ride_state = RideState::TrackEnd;
        if (cart->stage >= last_ride_stage) cart->speed = 0;
        return kEndOfTrack;
    }
    cart->clatter_pending = cart->section->isSplit() ? 1 : 0;
    cart->ride_state = RideState::Riding;
    return kNewSection;
}

INT16 CART_step_human(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    CTRLJOYDATA& stick = joy_input[game_setup[game].slot[slot].owner & 3][0];
    cart.fire = (stick.buttons & CTRL_JOY_TRIGGER) ? 1 : 0;
    const Heading h = headingOf(cart);
    cart.pitch = pitchOf(h.v);
    cart.speed += std::sin(cart.pitch) * ride::kSlope * frame_time;
    driveByStick(cart, stick);
    holdSpeed(game, cart);
    const FLOAT32 moved = moveTowards(cart, h.v, h.len, h.a, h.u);
    const INT16 result = reachAimPoint(cart, moved, h.len);
    if (cart.ride_state == RideState::TrackEnd && cart.stage < last_ride_stage) stageChangeOfRider(game, slot);
    CART_pose(&cart);
    if (networked && ride_outside.sendCart) ride_outside.sendCart(game, slot);
    return result;
}

INT16 CART_step_driven(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    const CART& other = *cartOf(game, (slot + 1) % 2);
    const Heading h = headingOf(cart);
    const INT16 ahead = INT16(cart.sections_passed - other.sections_passed);
    FLOAT32 pace = ride::kPace - ride::kPaceStep * FLOAT32(ahead - 1);
    pace = other.event == kEarthquake ? ride::kPaceBehindQuake : std::clamp(pace, ride::kPaceLow, ride::kPaceHigh);
    if (cart.speed < pace) {
        cart.speed += ride::kDrivenAcceleration * frame_time;
        if (cart.speed < ride::kDoubleBelow) cart.speed += ride::kDrivenAcceleration * frame_time;
    } else {
        cart.speed = pace;
    }
    cart.speed -= ride::kFriction * frame_time;
    cart.speed += std::sin(pitchOf(h.v)) * ride::kSlope * frame_time;
    cart.speed = std::max(cart.speed, 0.0f);
    const FLOAT32 moved = moveTowards(cart, h.v, h.len, h.a, h.u);
    const INT16 result = reachAimPoint(cart, moved, h.len);
    if (cart.ride_state == RideState::TrackEnd && cart.stage < last_ride_stage) stageChangeOfDriven(game, slot);
    CART_pose(&cart);
    if (networked && ride_outside.sendCart) ride_outside.sendCart(game, slot);
    return result;
}

INT32 CART_define_parts(CART* cart) { return defineParts(*cart); }

namespace {

// The atoms move a mirrored cart along the track; here it only passes the aim points that they report, each
// time going on to the next stage when its track ends there if the mode asks for it, and turns towards the next.
INT16 mirrorStep(int game, int slot, void (*stageChange)(INT32, INT32)) {
    CART& cart = *cartOf(game, slot);
    INT16 result = 0;
    for (; cart.advanced > 0; cart.advanced = INT8(cart.advanced - 1)) {
        result = CART_next_aim_point(&cart);
        if (stageChange && cart.ride_state == RideState::TrackEnd && cart.stage < last_ride_stage)
            stageChange(game, slot);
    }
    const CartMode mode = game_setup[game].slot[slot].mode;
    if (mode != CartMode::FollowedDriven)
        cart.fire = (joy_input[game_setup[game].slot[slot].owner & 3][0].buttons & CTRL_JOY_TRIGGER) ? 1 : 0;
    const Heading h = headingOf(cart);
    if (steerTowards(cart, h.v, h.len, h.a, h.u)) placeRider(cart);
    cart.last_speed = cart.speed;
    return result;
}

// Where the sender's cart is not where the mirror has it: reported, and put right.
void checkMirror(int game, int slot) {
    CART& cart = *cartOf(game, slot);
    const bool sectionWrong = cart.section->section != cart.remote_section;
    const bool aimWrong = cart.aim_index != cart.remote_aim_index;
    if (!sectionWrong && !aimWrong) return;
    if (game_setup[game].slot[slot].mode == CartMode::FollowedRider) {
        if (sectionWrong) MSG_print("ERROR : track section wrong");
        if (aimWrong) MSG_print("ERROR : track aim point wrong");
    } else {
        if (sectionWrong) TXT_PrintAt(1, kMirrorMarkRow, "T");
        if (aimWrong) TXT_PrintAt(2, kMirrorMarkRow, "A");
    }
    CART_resync(&cart);
}

}  // namespace

INT16 CART_step_partner(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    const INT16 result = mirrorStep(game, slot, nullptr);
    if (cart.ride_state == RideState::TrackEnd && cart.stage < last_ride_stage) {
        cart.stage = INT16(cart.stage + 1);
        CART_init(&cart, 0);
        CART_show_pair(game);
    }
    CART_pose(&cart);
    return result;
}

INT16 CART_step_watched(INT32 game, INT32 slot) {
    const INT16 result = mirrorStep(game, slot, stageChangeOfWatched);
    checkMirror(game, slot);
    CART_pose(cartOf(game, slot));
    return result;
}

INT16 CART_step_watched_driven(INT32 game, INT32 slot) {
    const INT16 result = mirrorStep(game, slot, stageChangeOfDriven);
    checkMirror(game, slot);
    CART_pose(cartOf(game, slot));
    return result;
}

}  // namespace korva
