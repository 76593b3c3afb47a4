// The baddies that fly: bats and gargoyles that circle a rider's cart and spit fireballs, the dragon that rears
// and breathes fire, and the demon and the goblin that hover in a figure of eight and tumble away when shot down.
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
#include "games/shared/geometry.h"

namespace korva::baddy {
namespace {

enum : int { kFireball = 5, kFire = 16, kSpark = 18 };

// The circle of a bat or a gargoyle, in the frame of its cart (x across, y ahead, z up), and the speed toward each
// point, taken as it becomes the target.
constexpr int kFlightPoints = 5;
constexpr std::array<QRCVEC, kFlightPoints> kFlight = {
    {{3500, 7000, 4000}, {0, 3000, 2000}, {-2500, 4000, 4000}, {-3500, 7000, 3000}, {0, 7000, 2000}}};
constexpr std::array<FLOAT32, kFlightPoints> kFlightSpeed = {6000, 4000, 6000, 4000, 5000};
constexpr FLOAT32 kSpitEvery = 2.0f;  // seconds
constexpr FLOAT32 kSpitLift = 200;
constexpr FLOAT32 kFireballSpeed = 6000;

constexpr std::array<INT8, 6> kDragonAttack = {anim::kDragonBreath, anim::kDragonSnap,   anim::kDragonBlast,
                                               anim::kDragonBlast,  anim::kDragonBreath, anim::kDragonSnap};
constexpr FLOAT32 kDragonAttackSpeed = 0.75f;
constexpr int kDragonHead = 5;
constexpr FLOAT32 kDragonReach = 50000;
constexpr FLOAT32 kDragonFireSpeed = 20000;
constexpr FLOAT32 kDragonNear = 25000, kDragonStrikes = 17000;

constexpr int kDemonHand = 7;
constexpr FLOAT32 kDemonNear2 = 400000000;      // 20000 squared
constexpr FLOAT32 kHovererStrikes2 = 16000000;  // 4000 squared
constexpr FLOAT32 kDemonFires2 = 900000000;     // 30000 squared
constexpr FLOAT32 kDemonFireSpeed = 12000;
constexpr FLOAT32 kGoblinNear2 = 100000000;  // 10000 squared
constexpr FLOAT32 kFallingFor = 5.0f;        // seconds that a shot-down hoverer stays in sight
constexpr FLOAT32 kTwoPi = 2 * kPi;
constexpr FLOAT32 kGoblinSpin = 9.42477796076938f;  // radians a second
constexpr FLOAT32 kGoblinDrop = 5500;

QRCVEC local(const BADDY& b) { return {b.param_a, b.param_b, b.damage}; }
void setLocal(BADDY& b, QRCVEC v) {
    b.param_a = v.x;
    b.param_b = v.y;
    b.damage = v.z;
}

QRCMAT placedAt(QRCVEC at) {
    QRCMAT m{};
    m.setRow(QRCMAT::Position, at);
    return m;
}

bool shownAnywhere(const BADDY& b) { return shownOn(b, 0) || shownOn(b, 1); }

// The figure of eight that the demon and the goblin hover in, about their home, at t seconds.
QRCVEC hover(QRCVEC home, FLOAT32 t) {
    return home + QRCVEC{-1500 * std::sin(t), 1500 * std::cos(2 * t), 1000 * std::sin(2 * t)};
}

int makeFlier(BADDY& b, BaddyKind kind, std::string_view failure) {
    if (defineParts(b, kind, figurePartsOf(kind), failure)) return 1;
    b.route = 0;
    b.waypoint = 1;
    setLocal(b, kFlight[0]);
    b.speed = 3000;
    b.anim_speed = 2.5f;
    b.anim_frame = 0;
    return 0;
}

void flyOn(BADDY& b) {
    const auto point = static_cast<std::size_t>(std::clamp<int>(b.waypoint, 0, kFlightPoints - 1));
    const QRCVEC d = kFlight[point] - local(b);
    const FLOAT32 length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const FLOAT32 reach = b.speed * frame_time;
    const QRCVEC step = length > 0 ? d * (reach / length) : QRCVEC{};
    if (reach >= length) {
        b.waypoint = static_cast<INT8>(point + 1 >= kFlightPoints ? 0 : point + 1);
        b.speed = kFlightSpeed[static_cast<std::size_t>(b.waypoint)];
    }
    setLocal(b, local(b) + step);
}

}  // namespace

int makeBat(BADDY& b) {
    if (makeFlier(b, BaddyKind::Bat, "Cannot make bat thing")) return 1;
    b.anim = anim::kBatFlight;
    return 0;
}

int makeGargoyle(BADDY& b) {
    if (makeFlier(b, BaddyKind::Gargoyle, "Cannot make garg thing")) return 1;
    b.anim = anim::kGargoyleFlight;
    return 0;
}

void processFlier(BADDY& b) {
    if (b.mode != 0) return;
    const CART* cart = cartOf(b.game & 3, b.seat & 1);
    if (!cart) return;
    flyOn(b);
    const QRCVEC at = local(b);
    games::MAT_transform_point(cart->part[0].model.mat.m, &at, &b.position, &cart->track_pos);
    b.heading = bearing(b.position, cart->track_pos);
    if (pose(b) == kPoseWrapped) {
        b.anim_frame = b.prev_frame;
        b.anim_speed = -b.anim_speed;  // the wings beat back and forth
    }
    const bool bat = b.kind() == BaddyKind::Bat;
    if (bat && b.dormant) return;
    if (bat) {
        loopSound(b, sound::kWings, volume::kBat, b.position, true);
    } else {
        loopSound(b, sound::kGargoyleCall + games::randomBelow(2), volume::kGargoyle, b.position, true);
    }
    b.timer += frame_time;
    if (b.timer <= kSpitEvery) return;
    const QRCVEC mouth{at.x, at.y, at.z + kSpitLift};
    QRCVEC offset{};
    games::MAT_rotate_vector(cart->part[0].model.mat.m, &mouth, &offset);
    if (shownAnywhere(b))
        debris(kFireball, placedAt(offset), {FLOAT32(b.game), FLOAT32(b.seat), kFireballSpeed}, b.seat);
    b.timer = 0;
}

int makeDragon(BADDY& b) {
    if (defineParts(b, BaddyKind::Dragon, figurePartsOf(BaddyKind::Dragon), "Cannot make dragon thing")) return 1;
    b.route = 0;
    b.waypoint = 1;
    b.anim = anim::kDragonRise;
    b.anim_speed = 0.7f;
    b.mode = 0;
    b.last_mode = 2;
    pose(b);
    b.param_a = 0;
    b.damage = 0;
    return 0;
}

namespace {

enum DragonMode : INT8 { kRising = 0, kAttacking = 1, kDying = 2, kHit = 3 };

// The frame of an attack at which its fire comes.
int fireFrameOf(int attack) {
    switch (attack) {
        case anim::kDragonBreath: return anim::kDragonBreathFires;
        case anim::kDragonSnap: return anim::kDragonSnapFires;
        case anim::kDragonBlast: return anim::kDragonBlastFires;
        default: return -1;
    }
}

void dragonBreathes(BADDY& b) {
    const QRCVEC head = partAt(b, kDragonHead);
    for (int seat = 0; seat < kSeats; ++seat) {
        const CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart)) continue;
        const QRCVEC d = head - cart->track_pos;
        const FLOAT32 length = space(head, cart->track_pos);
        if (length <= 0 || length >= kDragonReach) continue;
        if (shownAnywhere(b)) debris(kFire, placedAt(d), {FLOAT32(b.game), FLOAT32(seat), kDragonFireSpeed}, seat);
        startWhereShown(b, sound::kDragonRoar, volume::kDragon, head);
        return;
    }
}

void dragonAttacks(BADDY& b) {
    if (b.last_mode != kAttacking) {
        b.last_mode = kAttacking;
        b.param_a = b.param_a + 1 >= FLOAT32(kDragonAttack.size()) ? 0 : b.param_a + 1;
        b.anim = kDragonAttack[static_cast<std::size_t>(std::clamp<int>(int(b.param_a), 0, 5))];
        b.anim_speed = kDragonAttackSpeed;
        b.anim_frame = 0;
        b.prev_frame = -1;
    }
    if (movedInto(b, fireFrameOf(b.anim))) dragonBreathes(b);
    if (pose(b) == kPoseWrapped) b.last_mode = kHit;  // the next pass starts the next step
}

void dragonDies(BADDY& b) {
    if (b.last_mode != kDying) {
        b.last_mode = kDying;
        b.anim_frame = 0;
        b.prev_frame = -1;
        b.anim = anim::kDragonDeath;
        b.anim_speed = 1;
        playWhereShown(b, sound::kDragonDeath, volume::kDragon, partAt(b, kDragonHead));
    }
    if (pose(b) != kPoseWrapped) return;
    damageBarFreeNear(b);
    b.active = 0;  // it lies where it fell
}

void dragonThreatens(BADDY& b) {
    bool close[kSeats] = {false, false};
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart)) continue;
        const FLOAT32 d = space(cart->track_pos, b.position);
        if (d < kDragonNear && cart->event != kFighterStriking) post(*cart, kFighterNear);
        if (d < kDragonStrikes) {
            close[seat] = true;
            post(*cart, kFighterStriking);
        }
    }
    if (close[0] && close[1] && game_setup[current_game].linked && !b.dormant) damageBarShow(b, 3);
}

}  // namespace

void processDragon(BADDY& b) {
    switch (b.mode) {
        case kRising:
            if (b.last_mode != kRising) {
                b.last_mode = kRising;
                startWhereShown(b, sound::kDragonRoar, volume::kDragon, partAt(b, kDragonHead));
            }
            if (pose(b) == kPoseWrapped) b.mode = kAttacking;
            break;
        case kHit: b.mode = kAttacking; break;
        case kAttacking: dragonAttacks(b); break;
        case kDying: dragonDies(b); break;
        default: break;
    }
    if (b.mode != kDying) dragonThreatens(b);
    followSounds(b);
}

namespace {

enum HoverMode : INT8 { kHovering = 0, kShotDown = 1 };

// Near and striking calls for the carts on the hoverer's side in its stage; the cart of its seat at the start of
// the pass turns it.
void hovererThreatens(BADDY& b, FLOAT32 near2) {
    const int facing = b.seat;
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart || !concerns(b, *cart) || !inStage(b, *cart)) continue;
        b.seat = static_cast<INT8>(seat);
        const FLOAT32 d2 = flat2(cart->track_pos, b.home);
        if (d2 < near2 && cart->event != kFighterStriking) post(*cart, kFighterNear);
        if (d2 < kHovererStrikes2) post(*cart, kFighterStriking);
        if (seat == facing) b.heading = bearing(b.position, cart->track_pos) + kPi;
    }
}

QRCVEC cartPositionOf(const BADDY& b) {
    const CART* cart = cartOf(b.game & 3, b.seat & 1);
    return cart ? cart->track_pos : QRCVEC{};
}

void fallenOutOfSight(BADDY& b) {
    if (b.timer <= b.param_b) return;
    BADDY_add_used(b.game, &b);
    b.active = 0;
    if (!b.dormant) hideParts(b);
}

}  // namespace

int makeDemon(BADDY& b) {
    if (defineParts(b, BaddyKind::Demon, figurePartsOf(BaddyKind::Demon), "Cannot make demon")) return 1;
    b.speed = 5000;
    b.anim = anim::kDemonHover;
    b.anim_speed = 1.0f;
    b.mode = 0;
    b.param_a = b.param_b = b.damage = 0;
    b.home = b.position;
    b.timer = 0;
    pose(b);
    return 0;
}

namespace {

void demonHovers(BADDY& b) {
    if (b.last_mode != kHovering) {
        b.anim = anim::kDemonHover;
        b.anim_frame = 0;
        b.anim_speed = 1;
        b.prev_frame = 0;
        b.last_mode = kHovering;
        b.param_a = 1;
    }
    b.position = hover(b.home, b.timer);
    if (pose(b) == kPoseWrapped) b.anim = b.anim == anim::kDemonHover ? anim::kDemonSway : anim::kDemonHover;
    startWhereShown(b, sound::kDemonHum, volume::kDemon, partAt(b, kDemonHand));
    const int frame = static_cast<int>(b.anim_frame);
    if (!b.dormant && frame != b.prev_frame && frame % 5 == 0)
        debris(kSpark, placedAt(b.position), {0, 1, 2}, first_game & 1);
}

void demonFalls(BADDY& b) {
    if (b.last_mode != kShotDown) {
        b.last_mode = kShotDown;
        b.param_b = b.timer + kFallingFor;
        b.home = b.position - cartPositionOf(b);
        playWhereShown(b, sound::kDemonDeath, volume::kDemon, partAt(b, kDemonHand));
    }
    QRCMAT turned{};
    games::MAT_from_two_angles(turned.m, b.heading, b.param_a);
    if (baddy_outside.poseTurned) baddy_outside.poseTurned(&b, &turned);
    b.home += QRCVEC{-std::sin(b.heading) * 13000, std::cos(b.heading) * 13000, 7000} * frame_time;
    b.position = b.home + cartPositionOf(b);
    b.param_a -= kTwoPi * frame_time;  // it tumbles
    fallenOutOfSight(b);
}

void demonFires(BADDY& b) {
    if (b.anim != anim::kDemonSway || !movedInto(b, 15)) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        const CART* cart = seatCart(seat);
        if (!cart || !concerns(b, *cart) || flat2(b.position, cart->track_pos) >= kDemonFires2) continue;
        if (b.dormant || !shownAnywhere(b)) continue;
        debris(kFire, placedAt(partAt(b, kDemonHand) - cart->track_pos),
               {FLOAT32(b.game), FLOAT32(seat), kDemonFireSpeed}, seat);
    }
}

}  // namespace

void processDemon(BADDY& b) {
    b.timer += frame_time;
    if (b.mode == kHovering) {
        demonHovers(b);
    } else if (b.mode == kShotDown) {
        demonFalls(b);
    } else {
        MSG_print("Unknown switch in demon process");
    }
    if (b.mode != kShotDown) hovererThreatens(b, kDemonNear2);
    demonFires(b);
    followSounds(b);
}

int makeGoblin(BADDY& b) {
    if (defineParts(b, BaddyKind::Goblin, figurePartsOf(BaddyKind::Goblin), "Cannot make goblin thing")) return 1;
    for (int k = 0; k < b.part_count; ++k) {
        b.part[k].model.pen[0] = {90, 0, 150};
        b.part[k].model.pen[1] = {60, 0, 120};
    }
    sendAll(b, kSendPriority | kSendPens);
    b.anim = anim::kGoblinDart;
    b.anim_speed = 1.0f;
    b.mode = 0;
    b.param_a = b.param_b = b.damage = 0;
    b.home = b.position + QRCVEC{0, 0, kGoblinDrop};  // it comes down into its place
    b.timer = 0;
    pose(b);
    return 0;
}

namespace {

void goblinHovers(BADDY& b) {
    if (b.last_mode != kHovering) {
        b.anim = anim::kGoblinDart;
        b.anim_frame = 0;
        b.anim_speed = 1;
        b.prev_frame = 0;
        b.last_mode = kHovering;
        b.param_a = 1;
    }
    if (b.timer < 1.0f) b.home.z -= 5000 * frame_time;
    b.position = hover(b.home, b.timer);
    if (pose(b) == kPoseWrapped) b.anim = b.anim == anim::kGoblinDart ? anim::kGoblinHover : anim::kGoblinDart;
    startWhereShown(b, sound::kGoblinCackle + games::randomBelow(2), volume::kGoblin, b.position);
}

void goblinFalls(BADDY& b) {
    if (b.last_mode != kShotDown) {
        b.last_mode = kShotDown;
        b.param_b = b.timer + kFallingFor;
        b.home = b.position - cartPositionOf(b);
        stopSounds(b);
        startWhereShown(b, sound::kGoblinDeath, volume::kGoblin, b.position);
    }
    pose(b);
    b.home.z += 5000 * frame_time;
    b.position = cartPositionOf(b) + b.home;
    b.heading += kGoblinSpin * frame_time;  // it spins away upward over the cart
    fallenOutOfSight(b);
}

}  // namespace

void processGoblin(BADDY& b) {
    b.timer += frame_time;
    if (b.mode == kHovering) {
        goblinHovers(b);
    } else if (b.mode == kShotDown) {
        goblinFalls(b);
    } else {
        MSG_print("Unknown switch in goblin process");
    }
    if (b.mode != kShotDown) hovererThreatens(b, kGoblinNear2);
    followSounds(b);
}

}  // namespace korva::baddy
