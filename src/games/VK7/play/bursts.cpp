#include "games/VK7/play/bursts.h"

#include <algorithm>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/link.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/ballistics.h"
#include "games/VK7/play/bullets.h"
#include "games/VK7/play/gun.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/priorities.h"
#include "pc/runtime.h"

namespace vk7 {
namespace {

// In the frame of the bullet's flight.
constexpr std::array<QRCVEC, kDebrisPieces> kBaseVelocities{{{2000, 0, 2000}, {-2000, 0, 2000}, {0, 0, 5000}}};
constexpr float kScatter = 0.1f;  // of a random number, added sideways and upwards
constexpr int kMiddleRandom = (pc::kRandMax + 1) / 2;

constexpr QRCVEC kDebrisScale{4, 4, 4};
constexpr QRCVEC kParkedDebris{0, 0, 1000};
constexpr float kDebrisSpin = 10 * kPi;
constexpr float kDebrisGravity = 9810;
constexpr float kBounce = 0.5f;
constexpr float kDebrisSeconds = 1;

constexpr float kExplosionSeconds = 0.1f;
constexpr float kExplosionFrameEnds[] = {0.07f, 0.04f};  // in seconds left

struct Piece : PARTOBJ {
    QRCVEC velocity{};
    float angle = 0;
    float spin = 0;
};

PerRow<std::array<Piece, kDebrisPieces>> debris;
PerRow<float> debrisFloor;  // where the row's last bullet burst; no piece comes to rest above it
PerRow<float> effectTime;   // seconds left
PerRow<int> explosionFrame;

void buildPiece(int row, int index, QRCVEC position) {
    Piece& piece = debris[row][index];
    piece = {};
    piece.reset(slots::debris(row) + index, objectModels[games::nth(Model::Debris1, index)], priority::kUnsorted);
    piece.setScale(kDebrisScale);
    piece.setPosition(position);
    piece.setPen(0, index == 0 ? kBulletBrown : kRed);
    piece.setPen(1, kPlayerColours[siteRow(row)]);
    if (index == 0) piece.setPen(2, kRed);
}

QRCVEC scatter() {
    const float sideways = (pc::rand() - kMiddleRandom) * kScatter;
    return {sideways, 0, pc::rand() * kScatter};
}

void bounce(Piece& piece, float floor) {
    piece.setHeight(floor);
    piece.velocity.z = std::fabs(piece.velocity.z);
    piece.velocity = piece.velocity * kBounce;
    piece.spin *= kBounce;
}

void movePiece(int row, Piece& piece) {
    piece.setPosition(piece.position() + piece.velocity * frameTime);
    piece.angle += piece.spin * frameTime;
    piece.setRotation(orientation(piece.angle));

    const int zone = MOVE_floor_height(piece.position());
    if (zone == Zone::None) {
        effectTime[row] = 0;
    } else {
        const float floor = std::min(bulletFloor(zone, piece.position()), debrisFloor[row]);
        if (piece.position().z < floor) bounce(piece, floor);
    }
    piece.velocity.z -= kDebrisGravity * frameTime;
    piece.send();
}

bool spendEffectTime(int row) {
    effectTime[row] -= frameTime;
    return effectTime[row] >= 0;
}

int nextExplosionFrame(int row, ExplosionPace pace) {
    if (pace == ExplosionPace::ByPass) return std::min<int>(explosionFrame[row] + 1, flourBlits.size() - 1);
    return std::ranges::count_if(kExplosionFrameEnds, [&](float end) { return effectTime[row] < end; });
}

}  // namespace

void DEBRIS_init(int row) {
    debrisFloor[row] = 0;
    for (int index = 0; index < kDebrisPieces; ++index) {
        buildPiece(row, index, kParkedDebris);
        debris[row][index].send();
    }
}

void DEBRIS_start(int row) {
    const Bullet& bullet = bullets[row];
    for (int index = 0; index < kDebrisPieces; ++index) {
        buildPiece(row, index, bullet.position());
        Piece& piece = debris[row][index];
        piece.velocity = turned(kBaseVelocities[index] + scatter(), headingOf(bullet.velocity));
        piece.spin = kDebrisSpin;
        piece.setPriority(bulletPriority[row][0]);
        PRIORITY_queue(piece.modelNumber, bulletPriority[row][1]);
        piece.send();
        piece.addTo(viewsOf(curGame));
    }
    BULLET_hide(row);
    effectTime[row] = kDebrisSeconds;
}

bool DEBRIS_move(int row) {
    if (!spendEffectTime(row)) return false;
    for (Piece& piece : debris[row]) movePiece(row, piece);
    return true;
}

void DEBRIS_end(int row) {
    removeSlotsFromViews(slots::debris(row), kDebrisPieces, viewsOf(curGame));
    debrisFloor[row] = bullets[row].position().z;
    BULLET_show(row);
    BULLET_reset(row);
    bulletDirty[row] = true;
    bullets[row].reload = 0;
}

void EXPLOSION_start(int row, float size) {
    Bullet& bullet = bullets[row];
    effectTime[row] = kExplosionSeconds;
    explosionFrame[row] = 0;
    bullet.makeWorldBlit(flourBlits[0], PIX_BLIT_PERSPECTIVE | PIX_BLIT_MASK, size, size);
    bullet.setMask(kBlack);
    bullet.send(PIX_UPDATE_ALL);
    bulletDirty[row] = true;
    BULLET_show(row);
}

bool EXPLOSION_play(int row, ExplosionPace pace) {
    if (!spendEffectTime(row)) return false;
    explosionFrame[row] = nextExplosionFrame(row, pace);
    bullets[row].setPicture(flourBlits[explosionFrame[row]]);
    bullets[row].send();
    return true;
}

}  // namespace vk7
