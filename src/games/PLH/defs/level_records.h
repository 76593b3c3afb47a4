// The level file: the objects of a level as 7-byte records, in the order the builder takes them, ended by a
// record of kind -1. The generator of the levels writes them and the game reads them.
#pragma once

#include <cstdint>

namespace plh {

struct LevelRecord {
    std::int8_t kind;
    std::int8_t style;  // of a section; the other kinds leave it 0
    std::int8_t subtype;
    std::int8_t gx, gy;
    std::int8_t height;     // 1 is the ground floor
    std::int8_t direction;  // quarter turns, as the grid's directions
};
static_assert(sizeof(LevelRecord) == 7);

inline constexpr int kMostLevelRecords = 750;

enum ObjectKind : std::int8_t {
    EndOfLevel = -1,
    SectionObject = 0,
    TargetObject,
    EnemyObject,
    PlayerStart,  // the subtype is the seat
    WeaponObject,
    ItemObject,
};

// A target's subtype: one of the seats' colours, the common target, or the level's special target, the vault.
enum TargetKind : std::int8_t { RedTarget, YellowTarget, BlueTarget, GreenTarget, CommonTarget, SpecialTarget };
inline constexpr int kOwnTargetsOfASeat = 5;

// The enemies that the levels may hold; their subtype is also their body's man type.
enum EnemyKind : std::int8_t { Mech = 3, FlyBoy = 4, Spinner = 6, Bat = 7 };
constexpr bool isEnemyKind(int subtype) {
    return subtype == Mech || subtype == FlyBoy || subtype == Spinner || subtype == Bat;
}

enum ItemKind : std::int8_t {
    RedArrow,
    YellowArrow,
    BlueArrow,
    GreenArrow,
    Coin,
    SecurityCamera,
    FullCrate,
    PipeEnding = 8,
    Balloon = 10,
    Laser = 11,
};

// What one level may hold.
inline constexpr int kMostSections = 400;
inline constexpr int kMostDoors = 32;
inline constexpr int kMostTargets = 64;
inline constexpr int kBodies = 48;  // the four seats first
inline constexpr int kMostEnemies = 50;
inline constexpr int kMostArrows = 32;
inline constexpr int kMostPipeEndings = 32;
inline constexpr int kMostCameras = 32;
inline constexpr int kMostBalloons = 8;
inline constexpr int kMostLasers = 16;
inline constexpr int kMostCoins = 50;  // coins and crates together
inline constexpr int kMostCrates = 32;
inline constexpr int kModelEntries = 1300;

}  // namespace plh
