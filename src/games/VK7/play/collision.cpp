#include "games/VK7/play/collision.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/eggs.h"
#include "games/VK7/play/ccp.h"
#include "games/VK7/play/nests.h"

namespace vk7 {
namespace {

constexpr float kPersonalSpace = 4;  // times a player's size
constexpr float kNestFacingAngle = kPi / 4;
constexpr QRCVEC kGoldenEggHalfSize{200, 200, 0};

void reachFor(PLAYERREC& player, EggEvent egg) {
    if (player.carriesEgg()) return;
    player.state = PlayerState::PickingUp;
    player.eggEvent = egg;
}

void touchArenaEgg(PLAYERREC& player, ObjectKind kind, int zone, int slot) {
    if (kind == games::nth(ObjectKind::RedEgg, teamIndex(player.team))) {
        reachFor(player, {EggEvent::Source::ArenaObject, slot, zone, player.team});
    }
}

void touchTarget(PLAYERREC& player, int zone) {
    if (!isOuterZone(zone)) return;
    const NestTarget& target = nestTargets[curGame][sideOf(zone)];
    if (target.state == LiftState::Up && !target.eggTaken) {
        reachFor(player, {.source = EggEvent::Source::Target, .zone = zone, .kind = player.team});
    }
}

void touchNest(int row, const ARENAOBJ& nest) {
    const PLAYERREC& player = players[row];
    if (ANGLE_diff(headingOf(nest.position() - player.pos), player.heading) >= kNestFacingAngle) return;
    NEST_request_egg(curGame, games::numberOf(nest.kind) - games::numberOf(ObjectKind::FirstNest), row);
    ccpNestZone[row] = Zone::None;
}

void touchDelivery(int row) {
    if (players[row].carriesEgg()) players[row].state = PlayerState::Delivering;
    CCP_notice_lost_egg(row);
}

void touchGoldenEgg(PLAYERREC& player) {
    const Egg& egg = goldenEgg[curGame];
    const Bounds reach = Bounds::about(egg.position(), kGoldenEggHalfSize + player.size);
    if (egg.state == EggState::AtRest && reach.enclosesInPlan(player.pos)) {
        reachFor(player, {.source = EggEvent::Source::Golden});
    }
}

// Takes back the step on the axis that is blocked. Sliding spends it along the face instead.
void stopOnAxis(float& blocked, float blockedFrom, float& along, float alongFrom, bool slides) {
    const float lost = std::fabs(blocked - blockedFrom);
    if (slides) along += along > alongFrom ? lost : -lost;
    blocked = blockedFrom;
}

void pushOut(QRCVEC& position, QRCVEC from, const Bounds& box, bool slides) {
    if (box.spansX(from)) {
        stopOnAxis(position.y, from.y, position.x, from.x, slides);
    } else if (box.spansY(from)) {
        stopOnAxis(position.x, from.x, position.y, from.y, slides);
    } else {
        position.x = from.x <= box.low.x ? box.low.x : box.high.x;
    }
}

void noteContact(PLAYERREC& player, int object) {
    player.onSpecial = true;
    player.object = object;
}

void touchSolid(int row, const ARENAOBJ& object) {
    if (object.kind == ObjectKind::Target) touchTarget(players[row], playerZone[row]);
    if (object.kind == ObjectKind::Delivery) touchDelivery(row);
    if (isNest(object.kind)) touchNest(row, object);
}

}  // namespace

Bounds personalSpace(const PLAYERREC& player) { return Bounds::about(player.pos, player.size * kPersonalSpace); }

void MOVE_separate_players(int row) {
    if (isFourPlayerGame()) return;

    PLAYERREC& player = players[row];
    player.object = 0;
    for (const int other : rowsOf(curGame)) {
        const Bounds space = personalSpace(players[other]);
        if (other == row || !space.touches(player.pos)) continue;

        if (!player.human) noteContact(player, kTouchingPlayer);
        if (space.spansX(prevPos[row])) player.pos.y = prevPos[row].y;
        if (space.spansY(prevPos[row])) player.pos.x = prevPos[row].x;
    }
}

bool MOVE_collide(int row) {
    PLAYERREC& player = players[row];
    const int zone = playerZone[row];
    bool touched = false;

    for (int slot = 1; slot < zoneCount[curGame][zone]; ++slot) {
        const ARENAOBJ& object = arenaObjects[curGame][zone][slot];
        const auto& [halfSize, centre] = zoneBoxes[curGame][zone][slot];
        const Bounds box = Bounds::about(centre, absolute(halfSize) + player.size);
        if (!object.active || !box.touches(player.pos)) continue;

        if (isTeamEgg(object.kind)) {
            touchArenaEgg(player, object.kind, zone, slot);
            return true;
        }
        noteContact(player, slot);
        if (isPit(object.kind)) {
            player.state = PlayerState::Fallen;
            return true;
        }
        touchSolid(row, object);
        pushOut(player.pos, prevPos[row], box, object.kind != ObjectKind::Wall);
        touched = true;
    }

    touchGoldenEgg(player);
    if (!touched && player.object != kTouchingPlayer) player.onSpecial = false;
    return touched;
}

}  // namespace vk7
