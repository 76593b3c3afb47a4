#include "games/VK7/play/wyvorn.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/bounds.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/priorities.h"

namespace vk7 {
namespace {

constexpr std::array<QRCVEC, 8> wyvornWaypoints{{
    {0, 35500, 18000},
    {0, 0, 17000},
    {0, -35500, 18000},
    {-25103, -25103, 22000},
    {-35500, 0, 18000},
    {0, 0, 17000},
    {35500, 0, 18000},
    {25103, 25103, 26000},
}};
constexpr int kFirstWaypoint = 4;
constexpr QRCVEC kArrival{1500, 1500, 1500};  // about a waypoint

constexpr float kSpeed = 5000;
constexpr float kClimbSpeed = 1.3f * kSpeed;
constexpr float kWideTurnRate = kPi / 3;
constexpr float kTightTurnRate = kPi;
constexpr float kTightTurnRange = 5000;
constexpr float kTurningAnimSpeed = 1.2f;
constexpr float kGlideDescent = 100;

PerSlot<QRCVEC> wyvornTarget;
PerSlot<int> wyvornWaypoint;  // the one after the target
PerSlot<GameSound> wyvornCryVoice;
PerSlot<GameSound> wyvornWingVoice;

void WYVORN_next_target(int slot) {
    if (!Bounds::about(wyvornTarget[slot], kArrival).encloses(wyvorns[slot].pos)) return;
    wyvornTarget[slot] = wyvornWaypoints[wyvornWaypoint[slot]];
    wyvornWaypoint[slot] = (wyvornWaypoint[slot] + 1) % wyvornWaypoints.size();
}

void flyTowards(PLAYERREC& wyvorn, QRCVEC target) {
    const QRCVEC way = target - wyvorn.pos;
    const float wanted = headingOf(way);
    const float turnRate = length(way) >= kTightTurnRange ? kWideTurnRate : kTightTurnRate;

    wyvorn.animSpeed = wanted == wyvorn.heading ? 1 : kTurningAnimSpeed;
    wyvorn.heading = ANGLE_turn_towards(wanted, wyvorn.heading, turnRate);
    wyvorn.pos += (facing(wyvorn.heading) * kSpeed + kUp * (std::sin(elevationOf(way)) * kClimbSpeed)) * frameTime;
}

// A beat or a glide is always played to its end.
void chooseWings(PLAYERREC& wyvorn, QRCVEC target) {
    if (wyvorn.animTime != 0) return;
    wyvorn.anim = target.z > wyvorn.pos.z - kGlideDescent ? Anim::WyvornFly : Anim::WyvornGlide;
}

void warnPlayersIn(int zone, int slot) {
    for (const int row : rowsOf(slot)) {
        if (playerZone[row] == zone) tellPlayer(row, Speech::WyvornOverhead);
    }
}

void trackZone(int slot, bool warn) {
    const int zone = MOVE_floor_height(wyvorns[slot].part[WyvornPart::Neck].position());
    if (zone == wyvornZone[slot]) return;

    if (warn) warnPlayersIn(zone, slot);
    wyvornNewZone[slot] = zone;
    for (const int seat : seatsOf(slot)) WYVORN_set_priorities(slot, rowOfSeat(seat), deliveryFor(seat));
}

bool beatsWings(const PLAYERREC& wyvorn) {
    const bool flapping = wyvorn.anim == Anim::WyvornFly || wyvorn.anim == Anim::WyvornHover;
    return flapping && wyvorn.atNewFrame() && wyvorn.frame() == kWingBeatFrame;
}

}  // namespace

void WYVORN_init_figure(int slot) {
    FIGURE_init_wyvorn(slot);
    wyvornTarget[slot] = wyvorns[slot].pos;
    wyvornWaypoint[slot] = kFirstWaypoint;
    wyvornHitCry[slot] = false;
}

void WYVORN_update(int slot) {
    PLAYERREC& wyvorn = wyvorns[slot];
    WYVORN_next_target(slot);
    flyTowards(wyvorn, wyvornTarget[slot]);
    ANIM_set_pose(wyvorn);
    chooseWings(wyvorn, wyvornTarget[slot]);
    trackZone(slot, playStarted[slot]);
    WYVORN_sound(slot);
}

void WYVORN_apply_remote() {
    trackZone(0, true);
    WYVORN_sound(0);
    ANIM_set_pose(wyvorns[0]);
}

void WYVORN_sound(int slot) {
    const QRCVEC body = wyvorns[slot].part[WyvornPart::Body].position();
    const auto start = [&](Sound sound) { return SOUND_game_3d(slot, sound, volumes[Volume::Wyvorn], body); };

    wyvornCryVoice[slot].moveTo(body);
    if (wyvornHitCry[slot] && !wyvornCryVoice[slot].playing()) {
        wyvornHitCry[slot] = false;
        wyvornCryVoice[slot] = start(Sound::WyvornCry);
    }

    wyvornWingVoice[slot].moveTo(body);
    if (beatsWings(wyvorns[slot])) wyvornWingVoice[slot] = start(Sound::WingBeat);
}

}  // namespace vk7
