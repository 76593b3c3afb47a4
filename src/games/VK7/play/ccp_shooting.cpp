// When a walking computer player shoots, and whether it kneels or stands to do so.
#include <algorithm>

#include "games/VK7/core/arena.h"
#include "games/VK7/play/ccp_mind.h"
#include "games/VK7/play/gun.h"
#include "games/shared/chance.h"

namespace vk7 {
namespace {

// Seconds between shots.
constexpr float kLongPause = 2;
constexpr float kNearMissPause = 1.5f;
constexpr float kBasicHitPause = 1;
constexpr float kShortestPause = 0.2f;
constexpr float kSkillSaves = 0.5f;
constexpr float kNearMissRange = 10000;

// Within the first range and beyond the last it shoots on the move.
constexpr float kPointBlank = 3000;
constexpr float kStandingRange = 15000;
constexpr float kKneelingRange = 30000;
constexpr int kFirstChoicePercent = 30;
constexpr int kSecondChoicePercent = 18;

// Two players can see each other across the void if both are near the same corner of the arena.
constexpr QRCVEC kCorners[] = {{43000, 43000, 0}, {43000, -43000, 0}, {-43000, -43000, 0}, {-43000, 43000, 0}};
constexpr float kCornerRange = 54500;
constexpr float kSameZoneRange = 40000;

bool CCP_can_see(const Ccp& ccp) {
    const bool sameZone = playerZone[ccp.row] == playerZone[opponentOf(ccp.row)];
    if (sameZone && length(ccp.toOpponent()) < kSameZoneRange) return true;
    return std::ranges::any_of(kCorners, [&](QRCVEC corner) {
        return std::max(groundLength(corner - ccp.self.pos), groundLength(corner - ccp.opponent.pos)) <= kCornerRange;
    });
}

// By what its last shot hit.
float ccpFireDelay(const Ccp& ccp) {
    const float saved = ccp.skilled() ? kSkillSaves : 0;
    switch (bullets[ccp.row].lastHit) {
        case HitKind::Floor: return (length(ccp.toOpponent()) > kNearMissRange ? kLongPause : kNearMissPause) - saved;
        case HitKind::Object:
        case HitKind::Wyvorn: return kLongPause - saved;
        case HitKind::Player: return basicGun[ccp.row] ? kBasicHitPause - saved : kShortestPause;
        default: return kShortestPause;
    }
}

bool hasClearShot(const Ccp& ccp) {
    const Bullet& bullet = bullets[ccp.row];
    const bool loaded = bullet.type == BulletType::Ready && bullet.reload > ccpFireDelay(ccp);
    const bool blocked = ccp.self.onSpecial && ccp.self.object != kTouchingPlayer;
    return ccp.mind.engaged && loaded && !blocked && ccp.opponent.state != PlayerState::Dying && CCP_can_see(ccp);
}

bool tryStance(Ccp& ccp, CcpState stance, int percent) {
    const bool possible = !isRamp(playerZone[ccp.row]) && (stance == CcpState::Kneel || !ccp.self.carriesEgg());
    if (!games::percentChance(percent) || !possible) return false;
    ccp.pauseFor(stance);
    return true;
}

bool takeStance(Ccp& ccp) {
    const float range = length(ccp.toOpponent());
    if (range <= kPointBlank || range > kKneelingRange) return false;

    const bool far = range > kStandingRange;
    return tryStance(ccp, far ? CcpState::Kneel : CcpState::Fire, kFirstChoicePercent) ||
           tryStance(ccp, far ? CcpState::Fire : CcpState::Kneel, kSecondChoicePercent);
}

}  // namespace

void CCP_consider_shot(Ccp& ccp) {
    if (hasClearShot(ccp) && !takeStance(ccp)) BULLET_fire(ccp.row);
}

}  // namespace vk7
