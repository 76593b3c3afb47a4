// The shape of the arena, as far as the rules depend on it: a central platform, a ramp up from each of its
// sides, and beyond each ramp a door and an outer platform with a nest.
#pragma once

#include <array>

#include "games/VK7/defs/vectors.h"

namespace vk7 {

// East is +x and north +y. The database lists the platforms in this order.
struct Zone {
    enum : int {
        None = -1,
        Centre,
        EastRamp,
        NorthRamp,
        WestRamp,
        SouthRamp,
        East,
        North,
        West,
        South,
        HighAbove = 13,  // a viewpoint over everything; it has no row in any table
    };
};
inline constexpr int kZoneCount = 9;
inline constexpr int kZoneObjects = 60;  // the platform is object 0

// A side is 0 to 3, from east: the index of a ramp, and of the door, nest and target beyond it.
inline constexpr int kSides = 4;

constexpr bool isZone(int zone) { return zone >= Zone::Centre && zone < kZoneCount; }
constexpr bool isRampZone(int zone) { return zone >= Zone::EastRamp && zone <= Zone::SouthRamp; }
constexpr bool isOuterZone(int zone) { return zone >= Zone::East && zone <= Zone::South; }
constexpr int sideOf(int zone) { return zone - (isOuterZone(zone) ? Zone::East : Zone::EastRamp); }
constexpr int outerZone(int side) { return Zone::East + side; }

struct Platform {
    QRCVEC centre;
    float headingDegrees;         // a ramp rises the way it faces
    float halfWidth, halfLength;  // across and along the heading
};

inline constexpr float kRampHalfRise = 1500;  // the slope is 1
inline constexpr float kOuterFloor = 3000;

inline constexpr std::array<Platform, kZoneCount> kPlatforms{{
    {{0, 0, 0}, 0, 15000, 15000},
    {{16500, 0, 1500}, 270, 3000, 1500},
    {{0, 16500, 1500}, 0, 3000, 1500},
    {{-16500, 0, 1500}, 90, 3000, 1500},
    {{0, -16500, 1500}, 180, 3000, 1500},
    {{30500, 0, kOuterFloor}, 270, 12500, 12500},
    {{0, 30500, kOuterFloor}, 0, 12500, 12500},
    {{-30500, 0, kOuterFloor}, 90, 12500, 12500},
    {{0, -30500, kOuterFloor}, 180, 12500, 12500},
}};

inline constexpr std::array<QRCVEC, 4> kStartPoints{
    {{9000, -9000, 1750}, {-9000, -9000, 1750}, {-9000, 9000, 1750}, {9000, 9000, 1750}}};

// Where a fallen player comes back, to run a few steps towards the centre of the arena.
inline constexpr std::array<QRCVEC, 8> kReturnPoints{{
    {-8000, -39000, 5000},
    {-39000, 8000, 5000},
    {8000, 39000, 5000},
    {39000, -8000, 5000},
    {-11000, -11000, 2000},
    {-11000, 11000, 2000},
    {11000, 11000, 2000},
    {11000, -11000, 2000},
}};

// A pit stands at each: four inner, then four outer. A pit's box must reach less than 1000 from it.
inline constexpr int kBeaconCount = 8;
inline constexpr std::array<QRCVEC, kBeaconCount> kBeacons{{
    {12000, 12000, 1500},
    {12000, -12000, 1500},
    {-12000, -12000, 1500},
    {-12000, 12000, 1500},
    {9500, 40000, 4500},
    {40000, -9500, 4500},
    {-9500, -40000, 4500},
    {-40000, 9500, 4500},
}};

// Where a computer player walks to for an egg, by side.
inline constexpr std::array<QRCVEC, kSides> kNestPoints{
    {{30500, 10000, 0}, {0, 30500, 0}, {-30500, 0, 0}, {0, -40000, 0}}};

inline constexpr int kEggsPerNest = 4;
inline constexpr int kEggCount = kSides * kEggsPerNest;
inline constexpr std::array<QRCVEC, kEggCount> kEggHomes{{
    {30300, 10200, 4953},
    {30300, 9800, 4953},
    {30700, 10200, 4953},
    {30700, 9800, 4953},
    {-200, 30300, 4953},
    {200, 30300, 4953},
    {-200, 30700, 4953},
    {200, 30700, 4953},
    {-30300, -200, 4953},
    {-30300, 200, 4953},
    {-30700, -200, 4953},
    {-30700, 200, 4953},
    {200, -39800, 4953},
    {-200, -39800, 4953},
    {200, -40200, 4953},
    {-200, -40200, 4953},
}};
inline constexpr QRCVEC kGoldenEggHome{11000, 41500, 3110};

// Heights of the centres of the moving objects.
inline constexpr float kLiftDownHeight = 5600;
inline constexpr float kLiftUpHeight = 11000;
inline constexpr float kTargetDownHeight = 5500;
inline constexpr float kTargetUpHeight = 6600;

// The centrepiece, about the origin.
inline constexpr float kDeliveryHalfSize = 2000;
inline constexpr float kDeliveryRadius = 1300;
inline constexpr float kScoreBoardRadius = 1550;
inline constexpr float kScoreBoardFoot = 1023;

// The lesson borrows the nest, at scale (0.5, 0.5, 0.7), and shuts the centre off with four doors.
inline constexpr QRCVEC kLessonNest{-8000, -3000, 540};
inline constexpr QRCVEC kLessonEgg{-8000, -3000, 1953};

inline constexpr int kBillboardCount = 4;
inline constexpr std::array<QRCVEC, kBillboardCount> kBillboards{
    {{50000, 50000, 11000}, {-50000, 50000, 11000}, {-50000, -50000, 11000}, {50000, -50000, 11000}}};

// Texture slots with a meaning to the program. The texture list numbers them from 1.
inline constexpr int kMaskedTextureSlot = 17;  // (240, 240, 240) is left out
inline constexpr int kNoiseTextureSlot = 230;  // the boards refill it every frame
inline constexpr int kNoiseTextureSide = 128;
inline constexpr int kFirstBillboardTextureSlot = 252;

struct Material {
    enum : int {
        FirstPlayer,  // four, in kPlayerColours
        Beacon = 4,   // noise, pulsing in and out
        Veil,         // the masked texture, translucent
        Noise,
    };
};

}  // namespace vk7
