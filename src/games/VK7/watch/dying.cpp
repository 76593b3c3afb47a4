#include "games/VK7/watch/dying.h"

#include <algorithm>
#include <utility>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/bullet.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/ballistics.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/shows/attract.h"
#include "games/VK7/watch/received_players.h"
#include "pc/runtime.h"

namespace vk7 {
namespace {

constexpr float kLongestFall = 3;  // seconds
constexpr float kFadeRate = 500;   // levels a second
constexpr float kInvisible = 255, kBackInSight = 10;
constexpr float kElbowRoom = 2000;

constexpr float kGravity = 9810;
constexpr float kBounce = 0.5f;
constexpr float kPartSpin = 6 * kPi, kHeadSpin = kPi / 4;  // radians a second
constexpr float kVoidFloor = -1000;
constexpr QRCVEC kScatter{0.1f, 0.2f, 0.1f};  // of a random number about 0

// In the figure's own frame, by part: upwards, and outwards on the part's side.
constexpr QRCVEC kBurstVelocities[kFigureParts] = {
    {0, -500, 2500},     {0, -800, 3000},   {0, -1000, 3500},   {0, -600, 5000},
    {-1500, -500, 3500}, {-2200, 0, 3200},  {-2800, 400, 3000}, {1500, -500, 3500},
    {2200, 0, 3200},     {2800, 400, 3000}, {-900, 0, 2200},    {-1300, 300, 1800},
    {-1600, 600, 1500},  {900, 0, 2200},    {1300, 300, 1800},  {1600, 600, 1500},
};

struct FlyingPart {
    QRCVEC velocity{};
    float spin = 0;
};

struct Death {
    enum class Phase { Falling, FadingOut, FadingIn, Bursting };

    Phase phase = Phase::Falling;
    float fallTimer = kLongestFall;
    float fade = 0;
    std::array<FlyingPart, kFigureParts> parts{};
};
using enum Death::Phase;

PerRow<Death> deaths{};
int nextStartPoint = 0;

// A player's material is inverted: 0 is opaque.
void setFade(int row, float level) {
    deaths[row].fade = level;
    PIXMATERIAL material{.transparency = static_cast<UINT16>(level), .update = PIX_MATERIAL_TRANSPARENCY};
    PIX_SetMaterial(Material::FirstPlayer + row, &material);
}

void startFall(int row) {
    PLAYERREC& player = players[row];
    const bool crumples = std::exchange(lostEggToHit[row], false);
    player.startAnim(crumples ? Anim::Crumple : hitFromFront[row] ? Anim::FallBack : Anim::FallForward);
    player.animSpeed = 1;
    deaths[row] = {};
}

void fall(int row) {
    PLAYERREC& player = players[row];
    Death& death = deaths[row];
    death.fallTimer -= frameTime;
    if (player.animTime < kLyingFrame && death.fallTimer > 0) return;
    player.animTime = kLyingFrame;
    player.animSpeed = 0;
    setFade(row, 0);
    death.phase = FadingOut;
}

void fadeOut(int row) {
    const float level = deaths[row].fade + kFadeRate * frameTime;
    setFade(row, std::min(level, kInvisible));
    if (level <= kInvisible) return;
    PLAYER_respawn(row);
    players[row].startAnim(Anim::Still);
    deaths[row].phase = FadingIn;
}

void fadeIn(int row) {
    setFade(row, std::max(0.0f, deaths[row].fade - kFadeRate * frameTime));
    if (deaths[row].fade >= kBackInSight) return;
    players[row].state = PlayerState::Dead;
    players[row].startAnim(Anim::Still);
}

float scatter(float share) { return static_cast<float>(pc::rand() - (pc::kRandMax + 1) / 2) * share; }

void startBurst(int row) {
    deaths[row] = {.phase = Bursting};
    for (int part = 0; part < kFigureParts; ++part) {
        const QRCVEC jitter{scatter(kScatter.x), scatter(kScatter.y), scatter(kScatter.z)};
        deaths[row].parts[part] = {.velocity = turned(kBurstVelocities[part] + jitter, players[row].heading),
                                   .spin = part == Part::Head ? kHeadSpin : kPartSpin};
    }
}

// True if the part has reached the floor.
bool fly(PARTOBJ& part, FlyingPart& flight) {
    QRCVEC position = part.position() + flight.velocity * frameTime;
    const int zone = MOVE_floor_height(position);
    const float floor = zone == Zone::None ? kVoidFloor : bulletFloor(zone, position);
    const bool resting = position.z < floor;
    if (resting && zone != Zone::None) {
        position.z = floor;
        flight.velocity = QRCVEC{flight.velocity.x, flight.velocity.y, std::fabs(flight.velocity.z)} * kBounce;
        flight.spin *= kBounce;
    }
    flight.velocity.z -= kGravity * frameTime;

    const QRCMAT3 axes = part.rotation();
    const float angle = flight.spin * frameTime;
    part.setRotation({{turned(axes[0], angle), turned(axes[1], angle), turned(axes[2], angle)}});
    part.setPosition(position);
    part.send();
    return resting;
}

void burst(int row) {
    int resting = 0;
    for (int part = 0; part < kFigureParts; ++part) resting += fly(players[row].part[part], deaths[row].parts[part]);
    if (resting == kFigureParts) players[row].state = PlayerState::Dead;
}

void advance(int row) {
    const Death::Phase phase = deaths[row].phase;
    if (phase == Bursting) return burst(row);

    WATCH_zone_change(row);
    if (phase == Falling) fall(row);
    if (phase == FadingOut) fadeOut(row);
    if (phase == FadingIn) fadeIn(row);
    ANIM_set_pose(players[row]);
}

bool isOccupied(QRCVEC point, int newcomer) {
    return std::ranges::any_of(
        rowsOf(0), [&](int row) { return row != newcomer && groundLength(players[row].pos - point) < kElbowRoom; });
}

}  // namespace

void WATCH_player_state(int row) {
    PLAYERREC& player = players[row];
    if (std::exchange(player.prevState, player.state) == player.state) {
        advance(row);
    } else if (figureBurst) {
        startBurst(row);
    } else {
        startFall(row);
    }
    if (player.state == PlayerState::Dead && demoRunning[0]) DEMO_start(0);
}

// Three other players can't stand on four points, so the search ends.
void PLAYER_respawn(int row) {
    do {
        nextStartPoint = (nextStartPoint + 1) % static_cast<int>(kStartPoints.size());
    } while (isOccupied(kStartPoints[nextStartPoint], row));

    PLAYERREC& player = players[row];
    player.pos = kStartPoints[nextStartPoint];
    player.heading = headingOf(-player.pos);
    player.startAnim(Anim::Materialise);
}

}  // namespace vk7
