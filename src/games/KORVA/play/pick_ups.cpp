// What rewards or frames the ride: the bonus time that adds seconds, the power-ups that a cart collects by riding
// through them, the KORVA sprite that fades in ahead and grows as it comes, and the earthquake that shakes a
// rider's screen, rains rocks about the cart and rumbles.
#include <algorithm>
#include <array>
#include <cmath>

#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/defs/figures.h"
#include "games/KORVA/defs/sounds.h"
#include "games/KORVA/play/baddies.h"
#include "games/KORVA/play/baddy_frame.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "games/shared/chance.h"
#include "games/shared/geometry.h"
#include "pc/format.h"

namespace korva::baddy {
namespace {

constexpr FLOAT32 kBonusReach2 = 9000000;         // 3000 squared
constexpr int kBonuses = kMaxBonusTimes + 1;      // a stage's announcements and seconds, by the bonuses collected
constexpr int kRewardedBonuses = kMaxBonusTimes;  // the stage-time file gives no more; the rest reward nothing
using Announcements = std::array<int, kBonuses>;
constexpr int kChime = sound::kBonusChime;
constexpr Announcements kBonusAt0 = {sound::kKeepGoing, kChime, kChime, kChime};
constexpr Announcements kBonusAt2 = {sound::kWellDone, sound::kOnward, kChime, kChime};
constexpr Announcements kBonusLater = {sound::kExtraTime, kChime, kChime, kChime};
constexpr Announcements kChimesOnly = {kChime, kChime, kChime, kChime};
constexpr std::array<Announcements, kMaxStages> kBonusSounds = {kBonusAt0,   kBonusLater, kBonusAt2,   kBonusLater,
                                                                kBonusLater, kBonusLater, kBonusLater, kChimesOnly,
                                                                kChimesOnly, kChimesOnly};

constexpr FLOAT32 kSpriteScale = 16;
constexpr FLOAT32 kPickUpReach = 1300;
struct PowerUp {
    int type;
    FLOAT32 frameRate;  // frames a second
    int figurePart;     // whose model number is the first frame's bitmap
    int frames;
    INT32 event;
};
constexpr std::array<PowerUp, 3> kPowerUps = {{
    {baddy_type::kPowerGun, 8, 0, 8, kPowerGunPickUp},
    {baddy_type::kShield, 4, 2, 4, kShieldPickUp},
    {baddy_type::kExtraTime, 8, 1, 7, kTimePickUp},
}};

constexpr FLOAT32 kKorvaScale = 32;
constexpr UINT16 kFadingBitmap = 8;  // the blit's mode bit that lets its transparency fade it
constexpr FLOAT32 kKorvaSeen = 20000, kKorvaCalls = 13000, kKorvaGrows = 7500;
constexpr FLOAT32 kKorvaFadeRate = 170;  // of 255 a second
constexpr FLOAT32 kNoTarget = -1;
constexpr FLOAT32 kBob = 300;

constexpr FLOAT32 kQuakeTime = 300;  // seconds left while the earth shakes
constexpr FLOAT32 kQuakeFade = -0.25f;
constexpr FLOAT32 kShakeUp = 2.0f, kShakeDown = 3.0f;  // of the amplitude, a second
constexpr FLOAT32 kVerticalSwing = 255, kHorizontalSwing = 400;
constexpr FLOAT32 kVerticalAmplitude = 13, kHorizontalAmplitude = 7;
constexpr int kFallingRock = 21;
constexpr FLOAT32 kRockMarker = -100000;

const PowerUp* powerUpOf(FLOAT32 type) {
    for (const PowerUp& p : kPowerUps)
        if (p.type == static_cast<int>(type)) return &p;
    return nullptr;
}

INT32 firstBitmapOf(BaddyKind kind, int part) {
    return ride_outside.figureModel ? ride_outside.figureModel(static_cast<int>(kind), part) : 0;
}

int defineSprite(BADDY& b, BaddyKind kind, INT32 bitmap, FLOAT32 scale, std::string_view failure) {
    b.mantype = static_cast<UINT8>(kind);
    b.part_count = 1;
    if (OBJ_define_bitmap(kSceneBitmap, &b.part[0], bitmap, scale) != 0) {
        MSG_print("%s", std::string(failure));
        return 1;
    }
    b.part[0].model.priority = b.priority;
    games::MAT_from_angle(b.part[0].model.mat.m, b.heading);
    return 0;
}

void collect(BADDY& b) {
    b.active = 0;
    BADDY_add_used(b.game, &b);
    if (!b.dormant) hideParts(b);
}

}  // namespace

int makeBonusTime(BADDY& b) {
    if (defineParts(b, BaddyKind::BonusTime, figurePartsOf(BaddyKind::BonusTime), "Cannot make bonus time thing"))
        return 1;
    b.route = 0;
    b.waypoint = 1;
    b.anim = anim::kBonusTime;
    b.anim_speed = 1.0f;
    b.mode = 1;
    b.param_a = b.param_b = b.damage = 0;  // param_a and param_b: seat 0 and seat 1 have collected it
    pose(b);
    return 0;
}

namespace {

// Past the bonuses that a stage's times can give, a bonus announces nothing and adds nothing.
void announceBonus(int seat, const CART& cart) {
    const int stage = cart.stage;
    const int count = cart.stage_counter;
    if (stage < 0 || stage >= kMaxStages || count >= kRewardedBonuses) return;
    if (player_sound_slot[seat] != kNoSound && ride_outside.soundStop)
        ride_outside.soundStop(seat, player_sound_slot[seat]);
    if (!ride_outside.soundStart) return;
    const auto s = static_cast<std::size_t>(stage), n = static_cast<std::size_t>(count);
    player_sound_slot[seat] = ride_outside.soundStart(seat, kBonusSounds[s][n], -1, volumeOf(volume::kSpeech));
    if (player_sound_slot[seat] >= 0 && ride_outside.soundEnd)
        player_sound_end[seat] = ride_outside.soundEnd(seat, player_sound_slot[seat]);
}

}  // namespace

void processBonusTime(BADDY& b) {
    std::array<FLOAT32*, kSeats> collected = {&b.param_a, &b.param_b};
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart) || *collected[seat] != 0) continue;
        if (flat2(b.position, cart->track_pos) >= kBonusReach2) continue;
        if (!b.dormant && ridden(current_game, seat)) announceBonus(seat, *cart);
        const int count = cart->stage_counter;
        if (cart->stage >= 0 && cart->stage < kMaxStages && count < kRewardedBonuses)
            cart->time_left += bonus_time[static_cast<std::size_t>(cart->stage)][static_cast<std::size_t>(count)];
        cart->stage_counter = static_cast<UINT8>(std::min(count + 1, 255));
        *collected[seat] = 1.0f;
    }
}

int makePowerUp(BADDY& b) {
    const PowerUp* kind = powerUpOf(b.param_a);
    const std::string failure = pc::format("Cannot make powerup %d thing", static_cast<int>(b.param_a));
    if (!kind) {
        MSG_print("%s", failure);
        return 1;
    }
    b.anim_speed = kind->frameRate;
    if (defineSprite(b, BaddyKind::PowerUp, firstBitmapOf(BaddyKind::PowerUp, kind->figurePart), kSpriteScale, failure))
        return 1;
    b.param_b = 0;  // the frame shown
    b.timer = 0;
    b.mode = 1;
    b.part[0].model.mat.setRow(QRCMAT::Position, b.position);
    OBJ_set_model(&b.part[0], kSendAll);
    return 0;
}

void processPowerUp(BADDY& b) {
    const PowerUp* kind = powerUpOf(b.param_a);
    if (kind) {
        b.timer += b.anim_speed * frame_time;
        if (b.timer > 1.0f) {
            b.timer = 0;
            b.param_b = b.param_b + 1 >= FLOAT32(kind->frames) ? 0 : b.param_b + 1;
            OBJ_set_bitmap(&b.part[0], firstBitmapOf(BaddyKind::PowerUp, kind->figurePart) + INT32(b.param_b));
            OBJ_send_bitmap(&b.part[0], kSendAll);
        }
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart) || space(b.position, cart->track_pos) >= kPickUpReach) continue;
        if (kind) {
            post(*cart, kind->event);
        } else {
            MSG_print("Cannot find powerup switch");
        }
        collect(b);
    }
}

int makeKorva(BADDY& b) {
    const INT32 first = firstBitmapOf(BaddyKind::Korva, 0);
    if (defineSprite(b, BaddyKind::Korva, first, kKorvaScale, "Cannot make korva thing")) return 1;
    if (PIXBITMAP* sprite = b.part[0].bitmap) {
        sprite->mode |= kFadingBitmap;
        sprite->transparency = 0;  // it fades in as a cart comes
    }
    b.anim_speed = 8;
    b.param_a = 10000000;  // the distance of its target at the last pass
    b.param_b = 0;
    b.damage = kNoTarget;
    b.home.x = 0;  // its opacity
    b.timer = 0;
    b.mode = 1;
    b.position.z -= 500;
    b.part[0].model.mat.setRow(QRCMAT::Position, b.position);
    OBJ_send_bitmap(&b.part[0], kSendAll);
    OBJ_set_model(&b.part[0], kSendAll);
    return 0;
}

namespace {

void korvaSeen(BADDY& b, int seat) {
    if (b.damage == kNoTarget) b.damage = FLOAT32(seat);
    if (b.damage != FLOAT32(seat) || !b.part[0].bitmap) return;
    if (b.home.x < 255) b.home.x = std::min(b.home.x + kKorvaFadeRate * frame_time, 255.0f);
    b.part[0].bitmap->transparency = static_cast<UINT16>(b.home.x);
    OBJ_send_bitmap(&b.part[0], kSendAll);
}

// It grows with every frame nearer; once its rider moves away again it has been passed.
void korvaNears(BADDY& b, FLOAT32 d) {
    if (d > b.param_a) collect(b);
    b.param_b = std::min((8750 - d) * 0.001f, FLOAT32(kKorvaFrames - 1));
    OBJ_set_bitmap(&b.part[0], firstBitmapOf(BaddyKind::Korva, 0) + static_cast<INT32>(b.param_b));
    OBJ_send_bitmap(&b.part[0], kSendAll);
    b.param_a = d;
}

}  // namespace

void processKorva(BADDY& b) {
    b.timer += frame_time;
    for (int seat = 0; seat < kSeats; ++seat) {
        const CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart) || !concerns(b, *cart)) continue;
        const FLOAT32 d = space(b.position, cart->track_pos);
        if (d < kKorvaSeen) korvaSeen(b, seat);
        if (d < kKorvaCalls) startWhereShown(b, sound::kKorvaCall, volume::kGoblin, b.position);
        if (d < kKorvaGrows && b.damage == FLOAT32(seat)) korvaNears(b, d);
    }
    const FLOAT32 t = 2 * b.timer;
    b.part[0].model.mat.setRow(QRCMAT::Position,
                               b.position + QRCVEC{kBob * std::sin(t), kBob * std::cos(t), kBob * std::sin(t)});
    OBJ_set_model(&b.part[0], kSendMoved);
    followSounds(b);
}

int makeQuake(BADDY& b) {
    b.mantype = static_cast<UINT8>(BaddyKind::Quake);
    b.part_count = 0;
    b.param_a = 0;  // the vertical shake: offset, speed and amplitude
    b.param_b = kVerticalSwing;
    b.damage = 1;
    b.home = {0, kHorizontalSwing, 1};  // the horizontal one
    b.position.x = kVerticalAmplitude;  // the amplitudes it shakes toward
    b.position.y = kHorizontalAmplitude;
    b.timer = 0;
    b.speed = 0;  // seconds it has shaken
    if (baddy_outside.soundFadeRate) baddy_outside.soundFadeRate(b.seat & 1, kQuakeFade);
    if (CART* cart = cartOf(b.game & 3, b.seat & 1)) cart->time_left = kQuakeTime;
    return 0;
}

namespace {

FLOAT32 toward(FLOAT32 value, FLOAT32 target) {
    if (value < target) return std::min(value + kShakeUp * frame_time, target);
    return std::max(value - kShakeDown * frame_time, target);
}

// One axis of the shake: the offset runs at its speed, which turns about at the amplitude.
void shake(FLOAT32& offset, FLOAT32& speed, FLOAT32& amplitude, FLOAT32 target, FLOAT32 swing) {
    offset += speed * frame_time;
    amplitude = toward(amplitude, target);
    if (-amplitude > offset) {
        speed = swing;
    } else if (amplitude < offset) {
        speed = -swing;
    }
}

QRCVEC aroundCart(const CART& cart) {
    const auto x = FLOAT32(games::randomBelow(10000) - 5000);
    const auto y = FLOAT32(games::randomBelow(10000) + 5000);
    const auto z = FLOAT32(games::randomBelow(10000) + 10000);
    return cart.track_pos + QRCVEC{x, y, z};
}

void dropRock(const CART& cart, int seat) {
    QRCMAT rock{};
    rock.setRow(QRCMAT::Position, aroundCart(cart));
    rock[0][0] = kRockMarker;
    const auto fall = FLOAT32(games::randomBelow(2000) + 5000);
    debris(kFallingRock, rock, {0, 0, -fall}, seat);
}

void crack(const CART& cart, int seat) {
    const QRCVEC rumble = aroundCart(cart);
    if (games::percentChance(5) && ride_outside.soundStartAt)
        ride_outside.soundStartAt(seat, sound::kRubble, -1, volumeOf(volume::kRubble), rumble, kSoundRange);
}

void rumble(BADDY& b, int seat) {
    if (b.sound_slot[seat] != kNoSound) {
        if (soundClock() >= b.sound_end[seat]) b.sound_slot[seat] = kNoSound;
        return;
    }
    if (!ride_outside.soundStart) return;
    b.sound_slot[seat] = ride_outside.soundStart(seat, sound::kQuake, -1, volumeOf(volume::kQuake));
    if (b.sound_slot[seat] >= 0 && ride_outside.soundEnd)
        b.sound_end[seat] = ride_outside.soundEnd(seat, b.sound_slot[seat]);
}

}  // namespace

void processQuake(BADDY& b) {
    const int seat = b.seat & 1;
    CART* cart = cartOf(b.game & 3, seat);
    if (!cart) return;
    post(*cart, kEarthquake);
    b.timer += frame_time;
    b.speed += frame_time;
    const bool shaking = b.speed < 5 || (b.speed >= 8 && b.speed < 13);
    b.position.x = shaking ? kVerticalAmplitude : 0;
    b.position.y = shaking ? kHorizontalAmplitude : 0;
    shake(b.param_a, b.param_b, b.damage, b.position.x, kVerticalSwing);
    shake(b.home.x, b.home.y, b.home.z, b.position.y, kHorizontalSwing);
    PIXWINDOW& window = window_rec[static_cast<std::size_t>(seat)];
    window.centerY = static_cast<UINT16>(static_cast<INT32>(FLOAT32(screen_centre.y) + b.param_a));
    window.centerX = static_cast<UINT16>(static_cast<INT32>(FLOAT32(screen_centre.x) + b.home.x));
    window.update = PIX_UPDATE_ALL;
    PIX_SetWindow(1u << seat, &window);
    if (b.timer > 1.0f) {
        b.timer = 0;
        dropRock(*cart, seat);
    }
    crack(*cart, seat);
    rumble(b, seat);
}

}  // namespace korva::baddy
