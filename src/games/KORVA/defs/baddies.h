// The baddies as the world files and the figure files know them: the type that a placement's keyword names, and
// the kind that the type makes, which is also the number of the figure whose parts and animations it wears.
#pragma once

namespace korva {

// By the number that a placement's keyword gives (kBaddyKeywords); 3 and 8 name nothing.
namespace baddy_type {
inline constexpr int kSkeleton = 1;
inline constexpr int kBat = 2;
inline constexpr int kDragon = 4;
inline constexpr int kBarrier = 5;
inline constexpr int kGargoyle = 6;
inline constexpr int kRock = 7;
inline constexpr int kSwitchMiddleRight = 9;
inline constexpr int kSwitchMiddleLeft = 10;
inline constexpr int kSwitchThreeWay = 11;
inline constexpr int kGhoul = 12;
inline constexpr int kPileRight = 13;
inline constexpr int kPileLeft = 14;
inline constexpr int kRockman = 15;
inline constexpr int kSkeletonBarrier = 16;
inline constexpr int kBonusTime = 17;
inline constexpr int kRockEntry = 18;
inline constexpr int kCobwebLeft = 19;
inline constexpr int kCobwebRight = 20;
inline constexpr int kDemon = 21;
inline constexpr int kTunnelEntry = 22;  // the rock entry's second part
inline constexpr int kWaterfall = 23;
inline constexpr int kFirstWolf = 24;  // to 27, one for each of the four runs
inline constexpr int kLastWolf = 27;
inline constexpr int kDevil = 28;
inline constexpr int kBuffer = 29;
inline constexpr int kGoblin = 30;
inline constexpr int kRearEntry = 31;  // the rock entry's third part
inline constexpr int kPowerGun = 32;
inline constexpr int kShield = 33;
inline constexpr int kExtraTime = 34;
inline constexpr int kSecondGhoul = 35;
inline constexpr int kKorva = 36;
inline constexpr int kQuake = 37;
inline constexpr int kLast = 37;
}  // namespace baddy_type

// What a baddy is and does; the figure file holds a figure of each number but the earthquake's.
enum class BaddyKind : unsigned char {
    None = 0,
    Skeleton = 1,
    Bat = 2,
    Barrier = 3,
    Gargoyle = 4,
    Rock = 5,
    Switch = 7,
    Ghoul = 9,
    PileRight = 10,
    PileLeft = 11,
    Rockman = 15,
    SkeletonBarrier = 17,
    BonusTime = 18,
    RockEntry = 19,
    Dragon = 20,
    CobwebLeft = 21,
    CobwebRight = 22,
    Demon = 23,
    Waterfall = 24,
    Wolf = 25,
    Devil = 26,
    Buffer = 27,
    Goblin = 28,
    PowerUp = 31,
    SecondGhoul = 32,
    Korva = 33,
    Quake = 34,
};
inline constexpr int kBaddyKinds = 35;  // kinds are below this

}  // namespace korva
