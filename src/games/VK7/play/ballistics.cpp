#include "games/VK7/play/ballistics.h"

#include "games/VK7/core/atoms.h"
#include "games/VK7/play/bounds.h"
#include "games/VK7/play/pits.h"
#include "games/VK7/play/seating.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr Bounds kArenaLimits{{-50000, -50000, -50000}, {50000, 50000, 50000}};
constexpr float kAbyss = -5000;
constexpr float kRampSink = 500;
constexpr QRCVEC kCupHollow{750, 780, 750};  // half-extents
constexpr QRCVEC kGuideHalfSize{500, 500, 1400};
constexpr float kIdleAimDistance = kAimRange / 4;

Bounds boundsOf(const ZoneBox& box) { return {box.low(), box.high()}; }

Bounds wyvornBounds() {
    const PLAYERREC& wyvorn = wyvorns[curGame];
    return Bounds::about(wyvorn.part[WyvornPart::Chest].position(), wyvorn.hitBox);
}

bool isInFigure(QRCVEC point, int row, QRCVEC halfSize) {
    return Bounds::about(players[row].part[Part::Root].position(), halfSize).encloses(point);
}

void strike(Bullet& bullet, HitKind what) {
    bullet.type = BulletType::Striking;
    bullet.lastHit = what;
}

void openCage(int zone) {
    if (!isOuterZone(zone)) return pc::print("Error !! bullet hit safe  \n");

    NestTarget& target = nestTargets[curGame][sideOf(zone)];
    if (target.state == LiftState::Rising) return;
    target.state = LiftState::Rising;
    sendAtom(NestObjectAtom{sideOf(zone), curGame, target.state, target.eggTaken});
}

// For a bullet inside the object's box.
bool isStoppedBy(Bullet& bullet, ObjectKind kind, const ZoneBox& box, int zone) {
    if (isPit(kind)) {
        QRCVEC position = bullet.position();
        passBulletThroughPit(position, bullet.velocity);
        bullet.setPosition(position);
        return false;
    }
    if (kind == ObjectKind::Delivery) return !Bounds::about(box.centre, kCupHollow).encloses(bullet.position());
    if (kind == ObjectKind::Target || kind == ObjectKind::TargetCage) openCage(zone);
    return true;
}

bool strikeObjects(Bullet& bullet, int zone) {
    for (int slot = 1; slot < zoneCount[curGame][zone]; ++slot) {
        const ARENAOBJ& object = arenaObjects[curGame][zone][slot];
        const ZoneBox& box = zoneBoxes[curGame][zone][slot];
        if (object.active && boundsOf(box).encloses(bullet.position()) && isStoppedBy(bullet, object.kind, box, zone)) {
            strike(bullet, HitKind::Object);
            return true;
        }
    }
    return false;
}

bool strikePlayers(int row) {
    Bullet& bullet = bullets[row];
    for (const int other : rowsOf(curGame)) {
        const PLAYERREC& player = players[other];
        const bool exposed = player.state == PlayerState::Walking || player.state == PlayerState::Hit;
        if (other != row && exposed && isInFigure(bullet.position(), other, player.size)) {
            strike(bullet, HitKind::Player);
            bullet.hitPlayer = other;
            return true;
        }
    }
    return false;
}

// Keeps the nearest of the boxes that it is shown.
class AimRay {
public:
    explicit AimRay(const Bullet& bullet)
        : origin_(bullet.position()),
          direction_(normalised(bullet.velocity)),
          aim_{origin_ + direction_ * kIdleAimDistance, std::nullopt} {}

    void test(const Bounds& box) {
        const auto hit = RAY_hit_box(box, origin_, direction_);
        if (hit && hit->distance < aim_.distance.value_or(kAimRange)) aim_ = {hit->point, hit->distance};
    }

    void testZone(int zone, int window) {
        for (int slot = 0; slot < zoneCount[curGame][zone]; ++slot) {
            const ARENAOBJ& object = arenaObjects[curGame][zone][slot];
            if (object.active && object.viewState[window] == ViewState::Shown && object.kind != ObjectKind::Ramp) {
                test(boundsOf(zoneBoxes[curGame][zone][slot]));
            }
        }
    }

    const Aim& aim() const { return aim_; }

private:
    QRCVEC origin_, direction_;
    Aim aim_;
};

}  // namespace

float bulletFloor(int zone, QRCVEC point) { return floorUnder(zone, point) - (isRamp(zone) ? kRampSink : 0); }

void BULLET_hit(int row) {
    Bullet& bullet = bullets[row];
    const QRCVEC position = bullet.position();
    const int zone = MOVE_floor_height(position);

    bulletOut[row] = !kArenaLimits.touches(position) || (zone == Zone::None && position.z < kAbyss);
    if (bulletOut[row]) return strike(bullet, HitKind::Nothing);
    if (zone != bulletZone[row]) bulletDirty[row] = true;
    if (zone == Zone::None) return;
    bulletZone[row] = zone;

    // A later hit replaces an earlier one.
    if (position.z < bulletFloor(zone, position)) strike(bullet, HitKind::Floor);
    if (strikeObjects(bullet, zone) || strikePlayers(row)) return;
    if (wyvornBounds().encloses(bullet.position())) strike(bullet, HitKind::Wyvorn);
    if (game_mode[curGame] == GameMode::Lesson &&
        isInFigure(bullet.position(), opponentOf(curPlayer), kGuideHalfSize)) {
        strike(bullet, HitKind::Object);
    }
}

Aim BULLET_aim(int row, AimScope scope) {
    AimRay ray(bullets[row]);
    for (int zone = 0; zone < platformCount[curGame]; ++zone) {
        if (scope == AimScope::AllZones || zone == playerZone[row]) ray.testZone(zone, seatWatching(row));
    }
    for (const int other : rowsOf(curGame)) {
        if (other != row) ray.test(Bounds::about(players[other].pos, players[other].size));
    }
    ray.test(wyvornBounds());
    return ray.aim();
}

}  // namespace vk7
