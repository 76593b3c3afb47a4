#include "games/VK7/play/ground.h"

#include "games/VK7/core/atoms.h"
#include "games/VK7/core/eggs.h"
#include "games/VK7/play/nests.h"
#include "games/VK7/play/player.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/scene/visibility.h"

namespace vk7 {
namespace {

constexpr float kTerminalSpeed = 10000;

// The approach to a door from its outer platform, measured from the centre of the arena.
constexpr float kDoorwayHalfWidth = 4000;
constexpr float kDoorwayReach = 24000;

// How far out along each axis a player wakes a beacon.
constexpr float kInnerBeaconReach = 4000;
constexpr float kOuterBeaconReach = 30000;

void reportNestEggs(int side) {
    NestEggsAtom atom{.kind = {}, .slot = curGame, .side = side};
    for (int i = 0; i < kEggsPerNest; ++i) atom.kind[i] = eggs[curGame][side * kEggsPerNest + i].kind;
    sendAtom(atom);
}

void enterZone(int row, int zone) {
    VIS_update_views();
    resortFigure(row);

    const int opponent = opponentOf(row);
    if (playerZone[opponent] == zone && playStarted[curGame]) tellPlayer(opponent, Speech::OpponentNear);

    if (!isOuterZone(zone)) return;
    reportNestEggs(sideOf(zone));
    if (!NEST_has_egg(curGame, sideOf(zone), players[row].team)) tellPlayer(row, Speech::NoEggsHere);
}

bool isAtDoor(int zone, QRCVEC position) {
    const QRCVEC out = absolute(position);
    const bool inDoorway = std::min(out.x, out.y) < kDoorwayHalfWidth && std::max(out.x, out.y) < kDoorwayReach;
    return isRamp(zone) || (isOuterZone(zone) && inDoorway);
}

void openDoor(int side) {
    LiftState& state = lifts[curGame][side].state;
    if (state == LiftState::Rising) return;
    state = LiftState::Rising;
    sendAtom(LiftAtom{side, curGame, state});
}

void wakeBeacons(QRCVEC position) {
    const bool east = position.x > kInnerBeaconReach, west = position.x < -kInnerBeaconReach;
    const bool north = position.y > kInnerBeaconReach, south = position.y < -kInnerBeaconReach;
    const std::array<bool, kBeaconCount> near{
        east && north,
        east && south,
        west && south,
        west && north,
        position.y > kOuterBeaconReach,
        position.x > kOuterBeaconReach,
        position.y < -kOuterBeaconReach,
        position.x < -kOuterBeaconReach,
    };
    for (int beacon = 0; beacon < kBeaconCount; ++beacon) beaconFlag[beacon] |= near[beacon];
}

// How far the root stands above the floor, in the last pose.
float legLength(const PLAYERREC& player) {
    const auto heightOf = [&](int part) { return player.part[part].position().z; };
    return heightOf(Part::Root) - std::min(heightOf(Part::LeftFoot), heightOf(Part::RightFoot)) - kFootSink;
}

}  // namespace

void PLAYER_zone_change(int row) {
    const QRCVEC position = prevPos[row] = players[row].pos;
    PLAYER_locate(row);
    const int zone = playerZone[row];
    if (zone != lastZone[row]) enterZone(row, zone);
    lastZone[row] = zone;

    if (zone != Zone::Centre && isAtDoor(zone, position)) openDoor(sideOf(zone));
    PLAYER_settle(row, floorUnder(zone, position));
    wakeBeacons(position);
}

void PLAYER_settle(int row, float floor) {
    PLAYERREC& player = players[row];
    player.vz = std::max(player.vz - kGravity * frameTime, -kTerminalSpeed);
    player.pos.z += player.vz * frameTime;
    if (player.pos.z <= floor + kRootHeight) player.pos.z = floor + legLength(player);
}

}  // namespace vk7
