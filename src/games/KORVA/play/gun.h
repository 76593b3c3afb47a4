// The riders' laser guns: the sight at the middle of each rider's screen, red while the line of sight lies on a
// target; the aim ray cast each pass against the game's baddies and the other cart; the shot on a trigger press,
// with its sound and beam; and what a hit does to each kind of baddy.
#pragma once

#include <array>

#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/cart.h"

namespace korva {

// What the last aim cast of a game lay on.
enum AimKind : INT16 { kAimNothing = 0, kAimBaddy = 1, kAimOtherCart = 3 };

namespace gun {
inline constexpr FLOAT32 kRange = 100000;  // nothing this far or farther is a target
inline constexpr QRCVEC kAim{0, 1000, 0};  // in the eye's axes
inline constexpr QRCVEC kMissEnd{0, 50000, 0};
inline constexpr QRCVEC kCartBox{800, 800, 500};  // half extents about the other cart
inline constexpr QRCVEC kBeamScale{4, 1000, 4};
inline constexpr FLOAT32 kBeamTime = 0.1f;     // seconds
inline constexpr FLOAT32 kSoundRange = 30000;  // of the shot and the pain sounds
inline constexpr UINT8 kBeamMiss = 0, kBeamHit = 1;
inline constexpr FLOAT32 kPowerGunExtra = 4;  // damage that a shot of the power gun adds
}  // namespace gun

inline PerGame<INT16> aim_kind{};
inline PerGame<INT32> aim_id{};  // a baddy's id, or the other cart's slot
inline PerSeat<GAMEOBJ> sight_obj{};

// A box as its least corner then its greatest: min x, y, z, max x, y, z.
using RayBox = std::array<FLOAT32, 6>;

// What the gun asks of the modules that it does not own. An entry left empty is a module that this program lacks.
struct GunOutside {
    // The shot's report to the other pod: a hit on a target, or a miss ending at a point.
    void (*sendHit)(int game, int slot, INT16 kind, INT32 id, QRCVEC at) = nullptr;
    void (*sendMiss)(int game, int slot, QRCVEC end) = nullptr;
};

inline GunOutside gun_outside;

void SIGHT_init(INT16 slot);  // a sight that gets no model slot ends the program
void SIGHT_free(INT16 slot);

// Once a pass for each slot whose sight is defined: the sight's colour, and on a trigger press the shot.
void GUN_fire(INT16 game, INT16 slot);
// The distance to the nearest target under the slot's aim ray, or -1; `aim_kind` and `aim_id` name it.
FLOAT32 GUN_find_target(INT16 game, INT16 slot, QRCVEC* hit);
// The distance from the origin to where the ray enters the box, or -1: also when the origin lies inside it.
FLOAT32 COLL_ray_box(const RayBox& box, const QRCVEC* origin, const QRCVEC* direction, QRCVEC* hit);
// One hit by the rider of (game, slot) at a point; the list game's baddies and effects are the ones hit.
void COLL_do_hits(INT16 game, INT16 slot, INT16 kind, INT32 id, const QRCVEC* hit, INT16 listGame);
// A baddy of several hits that has taken all it can: another hit only sparks.
bool COLL_spent(const BADDY& baddy);
void GUN_show_beam(INT16 game, INT16 slot, INT16 hit);

}  // namespace korva
