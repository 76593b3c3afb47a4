// The carts: every rider sits in one, and it runs along the track of its stage from aim point to aim point. Each
// pod has four, two for each of its games; the ride reaches them through game_carts.
#pragma once

#include <array>

#include "games/KORVA/core/game.h"
#include "games/KORVA/core/game_object.h"
#include "games/KORVA/core/world.h"

namespace korva {

inline constexpr int kCartParts = 9;    // the cart figure has no more
inline constexpr int kDrivenRider = 4;  // a driven cart's rider number is this beyond its slot's

enum class RideState : INT32 {
    Riding = 0,
    Placed = 1,    // by CART_init, until it heads for its second aim point
    TrackEnd = 2,  // the stage's track has ended
    Stopped = 3,   // by a ride event or a bump, until the ride lets it go
};

// What a step of CART_next_aim_point reached.
enum : INT16 { kSameSection = 0, kNewSection = 1, kEndOfTrack = 2 };

struct CART {
    UINT8 mantype = 0;     // the figure of its parts
    INT16 track_side = 0;  // the track group, 0 or 1, that its section counts in
    INT16 rider = 0;       // 0 to 3 a player, the game number; first_game + slot + kDrivenRider a driven rider
    INT16 stage = 0;
    INT16 sections_passed = 0;
    INT32 score = 0;
    FLOAT32 time_left = 0;  // seconds of the game
    INT16 fire = 0;         // the trigger is down in this pass
    QRCVEC dir_forward{}, dir_across{}, dir_up{};
    FLOAT32 speed = 0;  // world units a second
    FLOAT32 last_speed = 0;
    QRCVEC velocity{};
    RideState ride_state = RideState::Riding;
    INT32 event = 0;                         // the ride event waiting to be handled, 0 none
    std::array<GAMEOBJ, kCartParts> part{};  // part 0's matrix is the cart's; part 1 is the body
    QRCVEC track_pos{};
    INT16 branch_choice = 0;                   // the branch wanted at the next split, by AimPath
    INT16 branch = 0;                          // the aim path being ridden
    std::array<WORLDNODE*, 2> side_section{};  // how far the cart has come in track groups 1 and 2
    WORLDNODE* section = nullptr;
    std::array<INT8, kSeats> engine_slot{-1, -1};  // by sound card
    std::array<FLOAT32, kSeats> engine_end{};
    std::array<INT8, kSeats> clatter_slot{-1, -1};
    std::array<FLOAT32, kSeats> clatter_end{};
    std::array<FLOAT32, kSeats> clatter_next{};
    INT16 clatter_pending = 0;
    INT8 advanced = 0;  // reached an aim point in this step; on a mirrored cart, the points still to go
    const AIMPOINT* aim = nullptr;
    FLOAT32 pitch = 0;  // radians, of the way to the aim point, positive uphill
    UINT8 stage_counter = 0;
    FLOAT32 shield_time = 0, power_time = 0;
    INT32 section_id = 0;  // the section word of the section last entered
    UINT8 aim_index = 0;
    INT32 remote_section = 0;
    UINT8 remote_aim_index = 0;
    FLOAT32 beam_time = 0;
    std::array<GAMEOBJ, 2> beam{};  // left and right
    QRCVEC beam_end{}, shot_point{};
    FLOAT32 distance = 0;  // world units ridden since play began, summed from the speed each pass

    QRCMAT& matrix() { return part[0].model.mat; }
    QRCVEC riderPoint() const { return part[0].model.mat.row(QRCMAT::Position); }
};

inline std::array<CART, kGames> carts{};  // local game l owns carts 2l and 2l + 1

// Ride events, posted into a cart's `event`. Each has bit 0 set.
enum RideEvent : INT32 {
    kNoEvent = 0,
    kSkeletonHit = 0x40000001,
    kSkeletonHitOld = 0x00000001,
    kBarrierHit = 0x20000001,
    kFireballHit = 0x10000001,
    kRockHit = 0x04000001,
    kRockmanHit = 0x02000001,
    kBlowLanded = 0x01000001,
    kFighterNear = 0x00800001,
    kFighterStriking = 0x00400001,
    kMissileHit = 0x00200001,
    kDragonFireHit = 0x00100001,
    kPowerGunPickUp = 0x00040001,
    kTimePickUp = 0x00020001,
    kShieldPickUp = 0x00010001,
    kEarthquake = 0x00008001,
};

}  // namespace korva
