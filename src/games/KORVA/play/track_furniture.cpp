// What belongs to the track rather than fights on it: the switches that a shot throws and that send a cart down a
// branch, rock piles, the skeleton barrier and the rock entries that open as a cart comes, cobwebs that tear, the
// sounding waterfall and the buffer stop at the end of the line.
#include <algorithm>
#include <array>
#include <cmath>

#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/figures.h"
#include "games/KORVA/defs/sounds.h"
#include "games/KORVA/play/baddies.h"
#include "games/KORVA/play/baddy_frame.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/shared/geometry.h"
#include "pc/format.h"

namespace korva::baddy {
namespace {

// A switch's arm stands this high over its foot and swings to either side by a 25th of a turn.
constexpr FLOAT32 kArmHeight = 1500;
constexpr FLOAT32 kSwing = 0.2513274f;
constexpr FLOAT32 kSwingStop = 0.251327f;
constexpr FLOAT32 kSwingRate = kPi;          // radians a second
constexpr FLOAT32 kThrowAgainAfter = 2.0f;   // seconds
constexpr FLOAT32 kSwitchSeen2 = 225000000;  // 15000 squared: drawn in its own order from here
constexpr FLOAT32 kSwitchSets2 = 12250000;   // 3500 squared: sets the cart's branch
constexpr INT32 kHiddenPriority = -60;

// A switch's damage: what a shot asks of it.
constexpr FLOAT32 kReady = 0, kThrowAsked = 1, kMoving = 2;
enum SwitchMode : INT8 { kMiddle = 0, kLeft = 1, kRight = 2, kMiddleToo = 3 };

constexpr FLOAT32 kOpensAt = 2000;        // a skeleton barrier or a rock entry, in space
constexpr FLOAT32 kTearsAt2 = 2250000;    // 1500 squared
constexpr FLOAT32 kBufferSide = 1000;     // half its width
constexpr FLOAT32 kBufferStrikes = 2500;  // before it, along y
constexpr FLOAT32 kBufferNear = 25000;

int makeOnePart(BADDY& b, BaddyKind kind, int figurePart, std::string_view failure) {
    b.mantype = static_cast<UINT8>(kind);
    b.part_count = 1;
    const bool failed = !ride_outside.figureModel || figurePartsOf(kind) <= figurePart ||
                        OBJ_define_model(&b.part[0], ride_outside.figureModel(b.mantype, figurePart)) != 0;
    if (failed) {
        if (b.part[0].defined) OBJ_free(&b.part[0]);
        MSG_print("%s", std::string(failure));
        return 1;
    }
    placeFirstPart(b);
    return 0;
}

INT16 branchOf(INT8 mode) { return mode == kLeft ? 1 : mode == kRight ? 2 : 0; }

void placeArm(BADDY& b) {
    GAMEOBJ& arm = b.part[0];
    games::MAT_from_euler4(arm.model.mat.m, b.heading, 0, b.param_a);
    const QRCVEC up{0, 0, kArmHeight};
    QRCVEC at{};
    games::MAT_transform_point(arm.model.mat.m, &up, &at, &b.position);
    arm.model.mat.setRow(QRCMAT::Position, at);
}

void throwSwitch(BADDY& b) {
    const int type = static_cast<int>(b.param_b);
    if (type == baddy_type::kSwitchMiddleRight) {
        if (b.mode == kMiddle)
            b.mode = kRight;
        else if (b.mode == kRight)
            b.mode = kMiddle;
    } else if (type == baddy_type::kSwitchMiddleLeft) {
        if (b.mode == kMiddle)
            b.mode = kLeft;
        else if (b.mode == kLeft)
            b.mode = kMiddle;
    } else if (type == baddy_type::kSwitchThreeWay) {
        constexpr std::array<INT8, 3> kNext = {kRight, kMiddle, kLeft};
        if (b.mode >= kMiddle && b.mode <= kRight) b.mode = kNext[static_cast<std::size_t>(b.mode)];
    } else {
        MSG_print("Bad switch in process SWITCH");
    }
    b.timer = 0;
    b.damage = kMoving;
    constexpr std::array<int, kSeats> kVolumeOfCard = {volume::kSwitchFirstCard, volume::kSwitchSecondCard};
    for (int card = 0; card < kSeats; ++card)
        if (shownOn(b, card) && b.sound_slot[card] == kNoSound)
            startSound(b, card, sound::kSwitch, kVolumeOfCard[card], b.position);
}

// Swings the arm toward its mode's angle; answers whether it moved, and sets `there` once it has arrived.
bool swing(BADDY& b, bool& there) {
    const FLOAT32 step = kSwingRate * frame_time;
    const FLOAT32 was = b.param_a;
    if (b.mode == kLeft) {
        if (b.param_a < kSwing) b.param_a = std::min(b.param_a + step, kSwingStop);
        there = b.param_a >= kSwingStop;
    } else if (b.mode == kRight) {
        if (b.param_a > -kSwing) b.param_a = std::max(b.param_a - step, -kSwingStop);
        there = b.param_a <= -kSwingStop;
    } else {
        if (b.param_a > 0) b.param_a = std::max(b.param_a - step, 0.0f);
        if (b.param_a < 0) b.param_a = std::min(b.param_a + step, 0.0f);
        there = b.param_a == 0;
    }
    return b.param_a != was;
}

}  // namespace

int makeSwitch(BADDY& b) {
    if (defineParts(b, BaddyKind::Switch, 1, "Cannot make switch")) return 1;
    b.param_a = 0;
    b.damage = kReady;
    b.mode = kMiddle;
    placeArm(b);
    b.part[0].model.priority = kHiddenPriority;
    OBJ_set_model(&b.part[0], kSendAll);
    return 0;
}

void processSwitch(BADDY& b) {
    if (b.damage == kThrowAsked) throwSwitch(b);
    for (int card = 0; card < kSeats; ++card)
        if (b.sound_slot[card] != kNoSound && soundClock() >= b.sound_end[card]) b.sound_slot[card] = kNoSound;
    b.timer += frame_time;
    bool moved = false;
    if (b.mode > kMiddleToo || b.mode < kMiddle) {
        MSG_print("Invalid switch statement for SWITCH process");
    } else {
        bool there = false;
        moved = swing(b, there);
        if (there && b.timer > kThrowAgainAfter) b.damage = kReady;
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart)) continue;
        const FLOAT32 d2 = flat2(b.position, cart->track_pos);
        if (d2 < kSwitchSeen2 && b.part[0].model.priority != b.priority) {
            b.part[0].model.priority = b.priority;
            moved = true;
        }
        if (d2 < kSwitchSets2 && !camera_build) cart->branch_choice = branchOf(b.mode);
    }
    if (!moved) return;
    placeArm(b);
    OBJ_set_model(&b.part[0], kSendPlaced);
}

int makeRockPile(BADDY& b) {
    const bool right = b.param_b == baddy_type::kPileRight;
    const BaddyKind kind = right ? BaddyKind::PileRight : BaddyKind::PileLeft;
    if (defineParts(b, kind, figurePartsOf(kind), "Cannot make rock pile")) return 1;
    b.anim = right ? anim::kRockPileRight : anim::kRockPileLeft;
    b.anim_speed = 1.0f;
    pose(b);
    b.damage = b.position.z - 1500;  // the floor of its debris
    b.mode = 1;
    return 0;
}

void processRockPile(BADDY& /*b*/) {}

int makeSkeletonBarrier(BADDY& b) {
    if (defineParts(b, BaddyKind::SkeletonBarrier, figurePartsOf(BaddyKind::SkeletonBarrier),
                    "Cannot make skbar thing"))
        return 1;
    b.route = 0;
    b.waypoint = 1;
    b.anim = anim::kSkeletonBarrier;
    b.anim_speed = 1.0f;
    b.mode = 1;
    pose(b);
    return 0;
}

void processSkeletonBarrier(BADDY& b) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart) || space(b.position, cart->track_pos) >= kOpensAt) continue;
        b.part[0].model.mask = 1;  // its first piece swings away
        OBJ_set_model(&b.part[0], kSendAll);
    }
}

int makeRockEntry(BADDY& b) {
    const int piece = static_cast<int>(b.param_a);
    if (makeOnePart(b, BaddyKind::RockEntry, piece, pc::format("Cannot make rockentry %d thing", piece))) return 1;
    b.route = 0;
    b.waypoint = 1;
    b.anim = anim::kRockEntry;
    b.anim_speed = 1.0f;
    b.mode = 1;
    return 0;
}

void processRockEntry(BADDY& b) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart) || space(b.position, cart->track_pos) >= kOpensAt) continue;
        b.part[0].model.mask |= b.param_a == 2.0f ? 1u : 1u << (cart->track_side & 1);
        OBJ_set_model(&b.part[0], kSendAll);
    }
}

int makeCobweb(BADDY& b) {
    const BaddyKind kind = b.param_a == baddy_type::kCobwebLeft ? BaddyKind::CobwebLeft : BaddyKind::CobwebRight;
    if (makeOnePart(b, kind, 0, "Cannot make cobweb thing")) return 1;
    b.anim = anim::kStill;
    b.anim_speed = 0;
    b.mode = 1;
    return 0;
}

// A web tears for the carts on its own side; whole again when its stage is entered again.
void processCobweb(BADDY& b) {
    const int side = b.kind() == BaddyKind::CobwebLeft ? 0 : 1;
    for (int seat = 0; seat < kSeats && b.active; ++seat) {
        const CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart) || flat2(b.position, cart->track_pos) >= kTearsAt2) continue;
        if ((cart->track_side & 1) != side) continue;
        if (figurePartsOf(b.kind()) > 1) OBJ_change_model(&b.part[0], ride_outside.figureModel(b.mantype, 1));
        OBJ_set_model(&b.part[0], kSendAll);
        b.active = 0;
        for (int card = 0; card < kSeats; ++card) {
            if (!shownOn(b, card) || !ride_outside.soundStartAt) continue;
            b.sound_slot[card] = ride_outside.soundStartAt(card, sound::kCobweb, -1, volumeOf(volume::kRubble),
                                                           cart->track_pos, kSoundRange);
        }
    }
}

// The waterfall's figure has one part that counts.
int makeWaterfall(BADDY& b) {
    if (makeOnePart(b, BaddyKind::Waterfall, 0, "Cannot make waterfall")) return 1;
    b.anim = anim::kStill;
    b.anim_speed = 0;
    b.mode = 1;
    return 0;
}

void processWaterfall(BADDY& b) {
    if (b.dormant) return;
    for (int card = 0; card < kSeats; ++card) {
        if (b.sound_slot[card] != kNoSound) {
            BADDY_set_sound_pos(card, b.sound_slot[card], b.position);
            if (soundClock() >= b.sound_end[card]) b.sound_slot[card] = kNoSound;
        } else if (shownOn(b, card)) {
            startSound(b, card, sound::kWaterfall, volume::kWaterfall, b.position);
        }
    }
}

int makeBuffer(BADDY& b) {
    if (makeOnePart(b, BaddyKind::Buffer, 0, "Cannot make buffer")) return 1;
    b.anim = anim::kStill;
    b.anim_speed = 0;
    b.mode = 0;
    return 0;
}

// A ridden cart that has come to a stop against the buffer has ended its ride.
void processBuffer(BADDY& b) {
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart) continue;
        const QRCVEC at = cart->track_pos;
        if (at.x <= b.position.x - kBufferSide || at.x >= b.position.x + kBufferSide) continue;
        if (at.y > b.position.y - kBufferStrikes) {
            post(*cart, kFighterStriking);
        } else if (at.y > b.position.y - kBufferNear) {
            post(*cart, kFighterNear);
        } else {
            continue;
        }
        if (ridden(current_game, seat) && cart->ride_state == RideState::Stopped) cart->time_left = 0;
    }
}

}  // namespace korva::baddy
