// The baddies on the ground: the dancing skeleton, the barrier, the falling rock, the ghouls that rise and claw,
// the rockman who throws, the wolves that run beside the carts, and the devil who dances before them and slashes.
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
#include "games/shared/chance.h"

namespace korva::baddy {
namespace {

// Debris types that these kinds throw or leave.
enum : int {
    kBarrierPlanks = 0,
    kBones = 1,
    kBarrierSplinters = 2,
    kRockDust = 6,
    kSlash = 10,
    kClaw = 11,
    kThrownRock = 14,
    kRockmanRubble = 15,
    kDevilParts = 19,
};

constexpr FLOAT32 kSkeletonReach = 1300;  // half the side of the square about it that a cart knocks
constexpr FLOAT32 kBarrierReach = 1200;
constexpr FLOAT32 kRockWakes = 15000;
constexpr FLOAT32 kRockStrikes2 = 3240000;  // 1800 squared
constexpr FLOAT32 kFallLimit = -20000;      // units a second
constexpr std::array<FLOAT32, 8> kRockPieceFloor = {0, -300, -300, -410, -410, -540, -540, -540};
constexpr FLOAT32 kGhoulWakes2 = 625000000;   // 25000 squared
constexpr FLOAT32 kNear2 = 400000000;         // 20000 squared: a fighter is near
constexpr FLOAT32 kGhoulStrikes2 = 25000000;  // 5000 squared
constexpr FLOAT32 kRockmanStrikes = 1800;
constexpr FLOAT32 kRockmanTurn = kPi / 2;  // radians a second
constexpr FLOAT32 kWolfWakes = 3500;
constexpr FLOAT32 kWolfTurn = kPi * 1.5f;
constexpr FLOAT32 kWolfLeast = 8000;
constexpr FLOAT32 kDevilNear2 = 324000000;    // 18000 squared
constexpr FLOAT32 kDevilStrikes2 = 42250000;  // 6500 squared
constexpr FLOAT32 kDevilStep = 10000;         // units a second to its next station

struct Step {
    INT8 anim;
    FLOAT32 speed;
};
constexpr std::array<Step, 6> kGhoulAttack = {{{anim::kGhoulSwipe, 1.0f},
                                               {anim::kGhoulSwipe, 3.0f},
                                               {anim::kGhoulPounce, 1.6f},
                                               {anim::kGhoulSwipe, 2.0f},
                                               {anim::kGhoulPounce, 1.0f},
                                               {anim::kGhoulPounce, 3.0f}}};
constexpr std::array<INT8, 10> kDevilRoutine = {
    anim::kDevilDance, anim::kDevilSlash, anim::kDevilDance, anim::kDevilSlash, anim::kDevilSpin,
    anim::kDevilSlash, anim::kDevilDance, anim::kDevilSpin,  anim::kDevilDance, anim::kDevilHop};
constexpr std::array<QRCVEC, 8> kDevilStations = {{{5000, -2000, 0},
                                                   {0, 0, 0},
                                                   {-5000, -2000, 0},
                                                   {0, 0, 0},
                                                   {-5000, -2000, 0},
                                                   {5000, -2000, 0},
                                                   {-5000, -2000, 0},
                                                   {0, 0, 0}}};

// The wolves' runs: four of ten points through the first stage, and four of two for the later ones, which run
// back and forth.
struct Point2 {
    FLOAT32 x, y;
};
constexpr int kWolfRoutes = 8, kRoutePoints = 10, kLongRoutes = 4;
constexpr std::array<std::array<Point2, kRoutePoints>, kWolfRoutes> kWolfRuns = {{
    {{{-8000, 11100},
      {-7400, 63000},
      {-9100, 88000},
      {-9800, 120000},
      {-10600, 152000},
      {-11000, 185000},
      {-11600, 218000},
      {-12100, 252000},
      {-12500, 290000},
      {-12900, 335300}}},
    {{{-5670, 14600},
      {-5200, 60000},
      {-6400, 90000},
      {-7100, 122000},
      {-7800, 150000},
      {-8300, 183000},
      {-8800, 220000},
      {-9300, 255000},
      {-9700, 292000},
      {-10100, 333000}}},
    {{{3270, 13700},
      {3600, 61000},
      {2900, 89000},
      {2500, 121000},
      {2100, 151000},
      {1700, 186000},
      {1300, 219000},
      {900, 253000},
      {500, 291000},
      {100, 334000}}},
    {{{6050, 11500},
      {6400, 62000},
      {5800, 87000},
      {5400, 119000},
      {5000, 153000},
      {4600, 184000},
      {4200, 217000},
      {3800, 251000},
      {3400, 289000},
      {3000, 336000}}},
    {{{-8000, 11100}, {-1200, 129800}}},
    {{{-5670, 14600}, {-3260, 137400}}},
    {{{3270, 13700}, {189, 109150}}},
    {{{6050, 11500}, {3980, 123200}}},
}};

bool inSquare(QRCVEC centre, QRCVEC at, FLOAT32 half) {
    const auto cx = static_cast<INT32>(centre.x), cy = static_cast<INT32>(centre.y);
    const auto x = static_cast<INT32>(at.x), y = static_cast<INT32>(at.y);
    return x > cx - half && x < cx + half && y > cy - half && y < cy + half;
}

// Which cards show the baddy now, so that a sound can follow the hiding of its parts.
std::array<bool, kSeats> cardsShowing(const BADDY& b) { return {shownOn(b, 0), shownOn(b, 1)}; }

void playOn(BADDY& b, std::array<bool, kSeats> cards, int sound, int volume, QRCVEC at) {
    for (int card = 0; card < kSeats; ++card) {
        if (!cards[card]) continue;
        if (b.sound_slot[card] != kNoSound && ride_outside.soundStop) ride_outside.soundStop(card, b.sound_slot[card]);
        startSound(b, card, sound, volume, at);
    }
}

}  // namespace

int makeSkeleton(BADDY& b) {
    if (defineParts(b, BaddyKind::Skeleton, figurePartsOf(BaddyKind::Skeleton), "Cannot make skeleton")) return 1;
    b.position.z += 750;
    b.anim = anim::kSkeletonDance;
    b.anim_speed = 1.8f;
    b.mode = 0;
    return 0;
}

void processSkeleton(BADDY& b) {
    const INT16 posed = pose(b);
    if (b.mode == 0) {
        if (b.last_mode != b.mode) {
            b.anim_speed = 2.0f;
            b.last_mode = b.mode;
        }
        if (posed == kPoseWrapped) b.mode = 1;
        if (movedInto(b, 5)) fireWhereShown(b, sound::kBoneClack, volume::kSkeleton, partAt(b, 6));
    }
    if (b.mode != 0) {
        if (posed == kPoseWrapped) b.anim_speed = 0;
        if (b.last_mode != b.mode) {
            b.timer = static_cast<FLOAT32>(games::randomBelow(10)) * 0.3333333f;
            b.last_mode = b.mode;
        } else if (b.timer > 0) {
            b.timer -= frame_time;
        } else {
            b.mode = 0;
        }
    }
    loopSound(b, sound::kBoneRattle, volume::kSkeleton, partAt(b, 6), false);
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart || !concerns(b, *cart) || !inSquare(b.position, cart->track_pos, kSkeletonReach)) continue;
        BADDY_add_used(b.game, &b);
        b.active = 0;
        post(*cart, kSkeletonHit);
        b.mode = 1;
        if (b.dormant) continue;
        hideParts(b);
        debris(kBones, poseOf(b), cart->velocity, seat);
    }
}

int makeBarrier(BADDY& b) {
    if (defineParts(b, BaddyKind::Barrier, 1, "Cannot make barrier")) return 1;
    placeFirstPart(b);
    b.anim = anim::kStill;
    b.anim_speed = 0;
    b.mode = 0;
    return 0;
}

void processBarrier(BADDY& b) {
    if (b.mode != 0) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart || !inSquare(b.position, cart->track_pos, kBarrierReach)) continue;
        post(*cart, kBarrierHit);
        BADDY_add_used(b.game, &b);
        b.active = 0;
        b.mode = 1;
        if (b.dormant) continue;
        hideParts(b);
        debris(kBarrierPlanks, poseOf(b), cart->velocity, seat);
        debris(kBarrierSplinters, poseOf(b), cart->velocity, seat);
    }
}

int makeRock(BADDY& b) {
    if (defineParts(b, BaddyKind::Rock, 1, "Cannot make rock thing")) return 1;
    b.param_a = 0;
    b.param_b = 300;
    b.damage = b.position.z;  // the ground it lands on
    b.speed = 3000;
    b.position.z += 3000;
    placeFirstPart(b);
    b.part[0].model.priority = -60;  // drawn behind until it falls
    OBJ_set_model(&b.part[0], kSendPlaced);
    b.mode = 1;
    return 0;
}

namespace {

enum RockMode : INT8 { kFalling = 0, kWaiting = 1, kStruck = 2, kBreaking = 3, kPieces = 4 };

void fall(BADDY& b) {
    if (b.param_a > kFallLimit) b.param_a -= kGravity * frame_time;
}

void rockWaits(BADDY& b) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const CART* cart = seatCart(seat);
        if (!cart || !concerns(b, *cart) || flat2(b.position, cart->track_pos) >= kRockWakes * kRockWakes) continue;
        if (baddy_outside.weemanLookUp) baddy_outside.weemanLookUp(b.game, seat);
        b.mode = kFalling;
        startWhereShown(b, sound::kRockRumble, volume::kRubble, b.position);
        for (int k = 0; k < b.part_count; ++k) b.part[k].model.priority = b.priority;
        sendAll(b, kSendPriority);
    }
}

void rockFalls(BADDY& b) {
    fall(b);
    QRCMAT& m = b.part[0].model.mat;
    m[QRCMAT::Position][2] += b.param_a * frame_time;
    if (m[QRCMAT::Position][2] < b.damage) {
        m[QRCMAT::Position][2] = b.damage;
        b.mode = kBreaking;
        playWhereShown(b, sound::kRockCrash, volume::kRubble, b.position);
    }
    OBJ_set_model(&b.part[0], kSendPosition);
}

void rockBreaks(BADDY& b) {
    b.part_count = static_cast<INT8>(figurePartsOf(BaddyKind::Rock));
    for (int k = 1; k < b.part_count; ++k)
        if (!b.part[k].defined) OBJ_define_model(&b.part[k], ride_outside.figureModel(b.mantype, k));
    b.anim = anim::kRockBreaking;
    b.anim_frame = 0;
    b.anim_speed = 0;
    b.position.z = b.part[0].model.mat[QRCMAT::Position][2];
    pose(b);
    if (b.part_count > 3) {
        b.part[0].model.id = b.part[3].model.id;
        OBJ_set_model(&b.part[0], PIX_MODEL_ID);
    }
    for (int k = 1; k < b.part_count; ++k)
        for (int channel = 0; channel < kSeats; ++channel)
            if (b.part[k].defined && b.part[0].shown[channel]) OBJ_show(&b.part[k], channel);
    b.param_a = 2000;  // the pieces jump up
    b.mode = kPieces;
}

void piecesFall(BADDY& b) {
    fall(b);
    for (int k = 0; k < b.part_count; ++k) {
        FLOAT32& z = b.part[k].model.mat[QRCMAT::Position][2];
        const FLOAT32 floor = b.damage + (k < int(kRockPieceFloor.size()) ? kRockPieceFloor[k] : 0);
        z = std::max(z + b.param_a * frame_time, floor);
        if (b.part[k].defined) OBJ_set_model(&b.part[k], kSendPosition);
    }
}

}  // namespace

void processRock(BADDY& b) {
    switch (b.mode) {
        case kWaiting: rockWaits(b); break;
        case kFalling: rockFalls(b); break;
        case kBreaking: rockBreaks(b); break;
        case kPieces: piecesFall(b); break;
        default: break;
    }
    if (b.mode == kStruck) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart || !concerns(b, *cart) || flat2(b.position, cart->track_pos) >= kRockStrikes2) continue;
        b.active = 0;
        BADDY_add_used(b.game, &b);
        b.mode = kStruck;
        post(*cart, kRockHit);
        if (b.dormant) continue;
        hideOnView(b);
        QRCMAT dust = poseOf(b);
        dust[0][1] = 0;
        dust[0][2] = 1.0f;
        debris(kRockDust, dust, cart->velocity, seat);
    }
}

namespace {
enum GhoulMode : INT8 { kRising = 0, kAttacking = 1, kStanding = 2, kUnderground = 3, kDying = 4 };
}  // namespace

int makeGhoul(BADDY& b) {
    const BaddyKind kind = b.param_b == baddy_type::kSecondGhoul ? BaddyKind::SecondGhoul : BaddyKind::Ghoul;
    if (defineParts(b, kind, figurePartsOf(kind), "Cannot make ghoul thing")) return 1;
    b.route = 0;
    b.waypoint = 1;
    b.anim = anim::kGhoulRise;
    b.anim_speed = 1.0f;
    b.mode = kUnderground;
    b.param_a = 0;
    b.damage = 0;
    pose(b);
    return 0;
}

namespace {

void ghoulAttackStep(BADDY& b) {
    const auto step = static_cast<std::size_t>(std::clamp<int>(static_cast<int>(b.param_a), 0, 5));
    b.anim = kGhoulAttack[step].anim;
    b.anim_speed = kGhoulAttack[step].speed;
}

void ghoulAttacks(BADDY& b) {
    if (b.last_mode != kAttacking) {
        ghoulAttackStep(b);
        b.anim_frame = 0;
        b.anim_speed = 1;
        b.prev_frame = 0;
        b.last_mode = kAttacking;
        b.param_a = 1;
    }
    if (pose(b) == kPoseWrapped) {
        b.anim_frame = 0;
        ghoulAttackStep(b);
        b.param_a = b.param_a + 1 >= FLOAT32(kGhoulAttack.size()) ? 0 : b.param_a + 1;
    }
    startWhereShown(b, sound::kGhoulGroan + games::randomBelow(2), volume::kGhoul, b.position);
}

void ghoulDies(BADDY& b) {
    if (b.last_mode != kDying) {
        b.anim = b.kind() == BaddyKind::SecondGhoul ? anim::kWraithDeath : anim::kGhoulDeath;
        b.anim_frame = 0;
        b.anim_speed = 1;
        b.prev_frame = 0;
        b.last_mode = kDying;
        BADDY_add_used(b.game, &b);
        damageBarFreeNear(b);
        playWhereShown(b, sound::kGhoulDeath, volume::kGhoul, b.position);
        return;
    }
    if (pose(b) == kPoseWrapped) {
        b.active = 0;
        if (!b.dormant) hideParts(b);
    }
    if (movedInto(b, 26)) {
        for (int k = 0; k < b.part_count; ++k) b.part[k].model.priority = -1;
        sendAll(b, kSendPriority);
    }
}

void ghoulFights(BADDY& b) {
    bool close[kSeats] = {false, false};
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart) continue;
        const FLOAT32 d2 = flat2(cart->track_pos, b.position);
        if (d2 < kNear2) post(*cart, kFighterNear);
        if (d2 < kGhoulStrikes2) {
            close[seat] = true;
            post(*cart, kFighterStriking);
        }
        const bool own = seat == b.seat && !b.dormant && !camera_build;
        if (b.anim == anim::kGhoulPounce && movedInto(b, anim::kGhoulPounceLands)) {
            post(*cart, kBlowLanded);
            if (own) debris(kSlash, poseOf(b), cart->velocity, seat);
        }
        if (b.anim == anim::kGhoulSwipe && movedInto(b, anim::kGhoulSwipeLands)) {
            post(*cart, kBlowLanded);
            if (own) debris(kClaw, poseOf(b), cart->velocity, seat);
        }
        if (seat == b.seat) b.heading = bearing(b.position, cart->track_pos) + kPi;
    }
    if (close[0] && close[1] && game_setup[current_game].linked && !b.dormant) damageBarShow(b, 3);
}

}  // namespace

void processGhoul(BADDY& b) {
    switch (b.mode) {
        case kUnderground:
            b.last_mode = kUnderground;
            for (int seat = 0; seat < kSeats; ++seat) {
                const CART* cart = seatCart(seat);
                if (cart && flat2(partAt(b, 0), cart->track_pos) < kGhoulWakes2) b.mode = kRising;
            }
            break;
        case kRising:
            b.last_mode = kRising;
            if (pose(b) == kPoseWrapped) b.mode = kAttacking;
            break;
        case kAttacking: ghoulAttacks(b); break;
        case kStanding: b.last_mode = kStanding; break;
        case kDying: ghoulDies(b); break;
        default: MSG_print("Unknown switch in ghoul process"); break;
    }
    if (b.mode != kDying && b.mode != kStanding) ghoulFights(b);
    followSounds(b);
}

namespace {
enum RockmanMode : INT8 { kThrowing = 0, kResting = 1 };
}  // namespace

int makeRockman(BADDY& b) {
    if (defineParts(b, BaddyKind::Rockman, figurePartsOf(BaddyKind::Rockman), "Cannot make rockman thing")) return 1;
    b.route = 0;
    b.waypoint = 1;
    b.anim = anim::kRockmanThrow;
    b.anim_speed = 1.0f;
    b.mode = kResting;
    b.param_a = 0;
    b.damage = 0;
    pose(b);
    return 0;
}

namespace {

// The nearest cart in the stage is the target; one that comes too near knocks the rockman down. Answers the
// target's seat, or -1, and the heading toward it.
int rockmanLooks(BADDY& b, FLOAT32& heading) {
    int target = -1;
    FLOAT32 nearest = 1000000;
    heading = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart)) continue;
        const FLOAT32 d = space(cart->track_pos, b.position);
        if (d < nearest) {
            nearest = d;
            target = seat;
            heading = bearing(b.position, cart->track_pos);
        }
        if (d >= kRockmanStrikes) continue;
        post(*cart, kRockmanHit);
        BADDY_add_used(b.game, &b);
        b.active = 0;
        if (b.dormant) continue;
        hideParts(b);
        debris(kRockmanRubble, poseOf(b), cart->velocity, seat);
    }
    return target;
}

void rockmanEnters(BADDY& b, INT8 mode, FLOAT32 speed) {
    b.anim = anim::kRockmanThrow;
    b.anim_speed = speed;
    b.anim_frame = 0;
    b.prev_frame = -1;
    b.last_mode = mode;
}

}  // namespace

void processRockman(BADDY& b) {
    b.timer += frame_time;
    FLOAT32 towards = 0;
    const int target = rockmanLooks(b, towards);
    b.heading = ANGLE_approach(b.heading, towards, kRockmanTurn);
    if (b.mode == kResting) {
        if (b.last_mode != kResting) {
            b.timer = 0;
            rockmanEnters(b, kResting, 0);
        }
        pose(b);
        if (b.timer > 0.5f) b.mode = kThrowing;
    } else if (b.mode == kThrowing) {
        if (b.last_mode != kThrowing) rockmanEnters(b, kThrowing, 1.5f);
        const INT16 posed = pose(b);
        if (!b.dormant && target >= 0 && movedInto(b, anim::kRockmanLetsGo))
            debris(kThrownRock, poseOf(b, figure::kRockmanRockPart), {FLOAT32(b.game), FLOAT32(target), 0}, target);
        if (posed == kPoseWrapped) b.mode = kResting;
    } else {
        MSG_print("Unknown switch in rockman process");
    }
}

int makeWolf(BADDY& b) {
    if (defineParts(b, BaddyKind::Wolf, figurePartsOf(BaddyKind::Wolf), "Cannot make wolf")) return 1;
    b.waypoint = 1;
    const int type = static_cast<int>(b.param_a);
    b.route = 0;
    if (type >= baddy_type::kFirstWolf && type <= baddy_type::kLastWolf) {
        b.route = static_cast<INT8>(type - baddy_type::kFirstWolf);
    } else {
        MSG_print("Error creating wolf");
    }
    if (b.stage != 0) b.route = static_cast<INT8>(b.route + kLongRoutes);
    b.speed = 3000;
    const PIXCOL coat = b.stage == 0 ? PIXCOL{255, 255, 255} : PIXCOL{255, 100, 100};
    for (int k = 0; k < b.part_count; ++k) b.part[k].model.pen[0] = coat;
    sendAll(b, kSendPriority | kSendPens);
    b.anim = anim::kWolfRun;
    b.anim_speed = 0;
    b.mode = 0;
    b.param_a = -1;  // no cart to run beside yet
    return 0;
}

namespace {

void wolfWaits(BADDY& b) {
    for (int seat = 0; seat < kSeats && b.param_a == -1; ++seat) {
        const CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart) || flat2(b.position, cart->track_pos) >= kWolfWakes * kWolfWakes) continue;
        b.param_a = FLOAT32(seat);
        b.position.x += b.position.x < 0 ? -2000.0f : 2000.0f;
        b.position.y += 7000;
        b.mode = 1;
    }
    b.last_mode = 0;
}

void wolfRuns(BADDY& b) {
    if (b.last_mode != 1) {
        b.param_b = 0;
        b.anim = anim::kWolfRun;
        b.anim_frame = 0;
        b.speed = 12000;
        b.anim_speed = 1.2f;
        b.last_mode = 1;
        return;
    }
    const auto& run = kWolfRuns[static_cast<std::size_t>(std::clamp<int>(b.route, 0, kWolfRoutes - 1))];
    const int last = b.stage == 0 ? kRoutePoints - 1 : 1;
    const FLOAT32 reach = b.speed * frame_time;
    const QRCVEC step{-std::sin(b.param_b) * reach, std::cos(b.param_b) * reach, 0};
    b.waypoint = static_cast<INT8>(std::clamp<int>(b.waypoint, 0, last));
    const Point2 point = run[static_cast<std::size_t>(b.waypoint)];
    if (reach >= std::hypot(point.x - b.position.x, point.y - b.position.y))
        b.waypoint = static_cast<INT8>(b.waypoint >= last ? 0 : b.waypoint + 1);
    b.position += step;
    const Point2 next = run[static_cast<std::size_t>(b.waypoint)];
    const FLOAT32 towards = std::atan2(-(next.x - b.position.x), next.y - b.position.y);
    if (towards > b.param_b) b.param_b += kWolfTurn * frame_time;
    if (towards < b.param_b) b.param_b -= kWolfTurn * frame_time;
    b.heading = b.param_b + kPi;
    const CART* cart = seatCart(static_cast<int>(b.param_a) & 1);
    b.speed = std::max(cart ? cart->speed : 0.0f, kWolfLeast);
}

void wolfHowls(BADDY& b) {
    if (b.stage != 0 || (b.route & 1) == 0) return;
    for (int card = 0; card < kSeats; ++card) {
        if (!shownOn(b, card)) continue;
        if (b.sound_slot[card] != kNoSound) {
            BADDY_set_sound_pos(card, b.sound_slot[card], b.position);
            if (soundClock() >= b.sound_end[card]) b.sound_slot[card] = kNoSound;
        } else if (games::percentChance(1)) {
            startAtLevel(b, card, sound::kHowl, volumeOf(volume::kWolf) + 10, b.position);
        }
    }
}

}  // namespace

void processWolf(BADDY& b) {
    if (b.mode == 0)
        wolfWaits(b);
    else if (b.mode == 1)
        wolfRuns(b);
    wolfHowls(b);
    pose(b);
}

int makeDevil(BADDY& b) {
    if (defineParts(b, BaddyKind::Devil, figurePartsOf(BaddyKind::Devil), "Cannot make devil thing")) return 1;
    b.route = 0;
    b.waypoint = 1;
    b.anim = anim::kDevilDance;
    b.anim_speed = 1.0f;
    b.mode = 0;
    b.param_a = b.param_b = b.damage = 0;
    b.home = b.position;
    pose(b);
    return 0;
}

namespace {

enum DevilMode : INT8 { kDancing = 0, kDevilDying = 1, kGone = 2 };

void devilEnters(BADDY& b, INT8 mode, INT8 anim) {
    b.anim = anim;
    b.anim_frame = 0;
    b.anim_speed = 1;
    b.prev_frame = -1;
    b.last_mode = mode;
}

void devilDances(BADDY& b) {
    if (b.last_mode != kDancing) {
        devilEnters(b, kDancing, kDevilRoutine[0]);
        b.param_a = 1;
    }
    if (pose(b) == kPoseWrapped) {
        b.param_b = b.param_b + 1 >= 8 ? 0 : b.param_b + 1;
        b.param_a = b.param_a + 1 >= 10 ? 0 : b.param_a + 1;
        b.anim = kDevilRoutine[static_cast<std::size_t>(std::clamp<int>(int(b.param_a), 0, 9))];
        b.anim_speed = 1;
        b.anim_frame = 0;
        b.prev_frame = -1;
        startWhereShown(b, sound::kDevilLaugh + games::randomBelow(2), volume::kDevil, b.position);
    }
    const QRCVEC station = b.home + kDevilStations[static_cast<std::size_t>(std::clamp<int>(int(b.param_b), 0, 7))];
    const QRCVEC d = station - b.position;
    const FLOAT32 length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length == 0) return;
    const FLOAT32 step = kDevilStep * frame_time;
    b.position = step >= length ? station : b.position + d * (step / length);
}

// The death cry follows the burst: it sounds on the cards that showed the devil before its parts were hidden.
void devilDies(BADDY& b) {
    if (b.last_mode != kDevilDying) devilEnters(b, kDevilDying, 34);
    if (pose(b) != kPoseWrapped) return;
    debris(kDevilParts, poseOf(b), {FLOAT32(b.prev_frame), b.heading, 0}, b.seat, &b);
    BADDY_add_used(b.game, &b);
    const auto cards = cardsShowing(b);
    if (!b.dormant) hideParts(b);
    b.mode = kGone;
    playOn(b, cards, sound::kDevilDeath, volume::kDevil, b.position);
}

void devilGoes(BADDY& b) {
    if (b.last_mode != kGone) {
        b.timer = 0;
        b.last_mode = kGone;
    }
    b.timer += frame_time;
    if (b.timer <= 2.0f) return;
    damageBarFreeNear(b);
    b.active = 0;
}

void devilFights(BADDY& b) {
    if (b.anim == anim::kDevilSlash && movedInto(b, anim::kDevilSlashLands) && !camera_build) {
        for (int seat = 0; seat < kSeats; ++seat) {
            const CART* cart = seatCart(seat);
            if (!cart || !inStage(b, *cart) || !concerns(b, *cart) || !ridden(current_game, seat)) continue;
            if (cart->ride_state == RideState::Stopped && !b.dormant) debris(kSlash, poseOf(b), cart->velocity, seat);
        }
    }
    bool close[kSeats] = {false, false};
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart || !concerns(b, *cart)) continue;
        b.seat = static_cast<INT8>(seat);
        const FLOAT32 d2 = flat2(cart->track_pos, b.home);
        if (d2 < kDevilNear2) post(*cart, kFighterNear);
        if (d2 < kDevilStrikes2) {
            close[seat] = true;
            post(*cart, kFighterStriking);
        }
        b.heading = bearing(b.position, cart->track_pos) + kPi;
    }
    if (close[0] && close[1] && game_setup[current_game].linked && !b.dormant) damageBarShow(b, 3);
}

}  // namespace

void processDevil(BADDY& b) {
    switch (b.mode) {
        case kDancing: devilDances(b); break;
        case kDevilDying: devilDies(b); break;
        case kGone: devilGoes(b); break;
        default: MSG_print("Unknown switch in devil process"); break;
    }
    devilFights(b);
    followSounds(b);
}

}  // namespace korva::baddy
