#include "games/VK7/play/pits.h"

#include <optional>

namespace vk7 {
namespace {

// kReturnPoints has four on the outer platforms, then four on the centre.
constexpr int kFirstOuterExit = 0;
constexpr int kFirstInnerExit = 4;

constexpr float kPlayerEdge = 35000;
constexpr float kBulletEdge = 40000;
constexpr float kBulletExitSpeed = 14142;  // along each axis

// Clockwise from north-east.
int quadrantOf(QRCVEC point) {
    if (point.x >= 0) return point.y >= 0 ? 0 : 1;
    return point.y < 0 ? 2 : 3;
}

// Clockwise from north.
std::optional<int> edgeBeyond(QRCVEC point, float edge) {
    if (point.x < -edge) return 3;
    if (point.y < -edge) return 2;
    if (point.x > edge) return 1;
    if (point.y > edge) return 0;
    return std::nullopt;
}

}  // namespace

int playerExitFrom(QRCVEC point) {
    const auto edge = edgeBeyond(point, kPlayerEdge);
    return edge ? kFirstInnerExit + *edge : kFirstOuterExit + quadrantOf(point);
}

void passBulletThroughPit(QRCVEC& position, QRCVEC& velocity) {
    const auto edge = edgeBeyond(position, kBulletEdge);
    const QRCVEC exit = kReturnPoints[edge ? kFirstOuterExit + *edge : kFirstInnerExit + quadrantOf(position)];
    position = {exit.x, exit.y, position.z + (edge ? kOuterFloor : -kOuterFloor)};
    velocity.x = std::copysign(kBulletExitSpeed, -exit.x);
    velocity.y = std::copysign(kBulletExitSpeed, -exit.y);
}

}  // namespace vk7
