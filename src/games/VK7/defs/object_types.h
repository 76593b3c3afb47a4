// What a line of the arena database can place, and how each type of object behaves.
#pragma once

#include <cstdint>

#include "games/VK7/defs/figures.h"

namespace vk7 {

// A type's number in the database. Those below 10 are platforms; the numbers not named are plain scenery or walls,
// as kindOf tells.
enum class ObjectType : std::int32_t {
    CentrePlatform = 0,
    OuterPlatform = 1,
    Ramp = 2,
    InnerPit = 11,    // four, on the centre; pen 0 is a player's colour
    CentreRoof = 12,  // not solid; figures above its height are drawn behind the zone's objects
    CentrePillar = 13,
    OuterRoof = 14,  // the same for the other zones
    OuterPillar = 15,
    OuterPit = 16,  // one on each outer platform
    Hub = 18,       // turns at the origin
    DarkBlock = 19,
    FloorMarking = 21,  // not solid
    Lift = 22,          // the door between a ramp and its outer platform, and all that shows of the latter when shut
    Wall = 23,
    RedEgg = 25,
    GreenEgg = 26,
    BlueEgg = 27,
    YellowEgg = 28,
    GoldenEgg = 29,
    Nest = 31,  // four, in the order of the sides
    TrimmedWall = 32,
    DeliveryCup = 40,  // four, carried round the hub
    ScoreBoard = 41,   // four, in the order of the characters; drawn as a bitmap
    FirstLamp = 50,    // to 53: one for each nest, with pens 0 to 3 lit for the teams' eggs in it
    TargetCage = 56,   // not solid; rises off its target when that is shot
    Target = 57,       // a stand with an egg, one on each outer platform
    EmptyTarget = 58,
    WestTargetCage = 59,  // the cage that a beginner game replaces by Model::BeginnerTarget
};
inline constexpr int kObjectTypeCount = 60;

enum class ObjectKind : std::int32_t {
    Floor = 0,
    Ramp = 1,
    Wall = 2,   // stops a player dead, and turns him towards the middle of the platform
    Solid = 3,  // a player slides along it
    Roof = 6,
    Delivery = 7,
    InnerPit = 12,
    OuterPit = 13,
    Lift = 14,
    FloorMarking = 15,
    Overhang = 16,  // has a drawing rule, but no type
    RedEgg = 17,
    GreenEgg = 18,
    BlueEgg = 19,
    YellowEgg = 20,
    GoldenEgg = 21,
    Lamp = 22,
    ScoreBoard = 23,
    TargetCage = 24,
    Target = 25,
    FirstNest = 50,  // plus the side
    LastNest = 53,
};

constexpr bool isPlatform(ObjectType type) { return games::numberOf(type) < 10; }
constexpr bool isPit(ObjectKind kind) { return kind == ObjectKind::InnerPit || kind == ObjectKind::OuterPit; }
constexpr bool isNest(ObjectKind kind) { return kind >= ObjectKind::FirstNest && kind <= ObjectKind::LastNest; }
constexpr bool isTeamEgg(ObjectKind kind) { return kind >= ObjectKind::RedEgg && kind <= ObjectKind::YellowEgg; }
constexpr ObjectType eggType(EggKind kind) { return games::nth(ObjectType::RedEgg, teamIndex(kind)); }

// Every nest is FirstNest here; the loader adds its side.
constexpr ObjectKind kindOf(ObjectType type) {
    struct Run {
        int first, last;
        ObjectKind kind;
    };
    using enum ObjectKind;
    constexpr Run kRuns[] = {
        {0, 1, Floor},        {2, 2, Ramp},           {11, 11, InnerPit},   {12, 12, Roof},      {14, 14, Roof},
        {16, 16, OuterPit},   {21, 21, FloorMarking}, {22, 22, Lift},       {23, 24, Wall},      {25, 25, RedEgg},
        {26, 26, GreenEgg},   {27, 27, BlueEgg},      {28, 28, YellowEgg},  {29, 29, GoldenEgg}, {31, 31, FirstNest},
        {32, 39, Wall},       {40, 40, Delivery},     {41, 41, ScoreBoard}, {42, 49, Wall},      {50, 53, Lamp},
        {56, 56, TargetCage}, {57, 57, Target},       {59, 59, TargetCage},
    };
    for (const Run& run : kRuns) {
        if (games::numberOf(type) >= run.first && games::numberOf(type) <= run.last) return run.kind;
    }
    return Solid;
}

// Whether players and bullets meet an object of this kind when the arena is loaded.
constexpr bool startsActive(ObjectKind kind) {
    return kind != ObjectKind::Roof && kind != ObjectKind::FloorMarking && kind != ObjectKind::TargetCage;
}

}  // namespace vk7
