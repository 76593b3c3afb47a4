// The rooms and tunnels of a level: one section a cell, a prefabricated model in one of the construction styles,
// turned to face one of the four directions. What each kind of section is made of, and which of its sides are
// walled, is one table that the game builds from and the generator of the levels plans with.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "games/PLH/defs/grid.h"

namespace plh {

enum SectionStyle : std::int8_t {
    FullTunnel,
    HalfTunnel,  // with a hand rail
    OpenTunnel,
    Pit,
    Room,
    DecoratedRoom,    // a room's T-junction, its decoration chosen by the record's height byte
    DecoratedTunnel,  // a tunnel's T-junction, likewise
};

enum SectionShape : std::int8_t {
    Straight,
    Bend,
    InnerBend,
    OuterBend,
    TJunction,
    Crossroads,
    Hole,
    DeadEnd,
    LeftEnd,
    RightEnd,
    DoorSection,
    Roof = 12,  // this shape and the two after it add to the section of a cell that has one already
    ExtraWall,
    Cove,
    RoomDoorway,
};

// A side's wall. A low wall or hand rail stops walkers, not flyers; a full wall stops both.
enum Wall : std::uint8_t { Open = 0, LowWall = 2, FullWall = 3 };
inline constexpr std::uint8_t kVaultWallBit = 2;  // added to the walls facing the vault, and behind extra walls

// Front, right, back and left: sides d, d + 1, d + 2 and d + 3 of a section facing d.
using SectionWalls = std::array<std::uint8_t, kDirections>;

enum class CeilingRule : std::uint8_t {
    Kept,        // the cell's ceiling stays as it was
    Storey,      // h x 3500
    TallRoom,    // h x 3500 + 3500
    BelowFloor,  // (h - 1) x 3500
};

struct SectionKind {
    SectionShape shape;
    SectionStyle style;
    std::string_view model;    // the model file's name
    std::string_view variant;  // its Z-named variant inside a level's vault rooms, or empty
    CeilingRule ceiling;
    SectionWalls walls;
    bool setsWalls = true;  // false for what adds to a cell: its walls stay as they were
    bool handRail = false;
};

// Every shape and style pair that builds something, except doors, which are made of several models, and the
// decorated T-junctions, whose models are numbered by the record's height byte. A pair that is not listed
// builds nothing.
inline constexpr std::array<SectionKind, 29> kSectionKinds{{
    {Straight, FullTunnel, "FTUNSTRT", "", CeilingRule::Storey, {Open, FullWall, Open, FullWall}},
    {Straight, HalfTunnel, "HTUNSTRT", "", CeilingRule::Kept, {Open, FullWall, Open, LowWall}, true, true},
    {Straight, OpenTunnel, "OTUNSTRT", "", CeilingRule::Kept, {Open, LowWall, Open, LowWall}},
    {Straight, Pit, "CPITSTRT", "", CeilingRule::Kept, {Open, Open, Open, Open}},
    {Bend, FullTunnel, "FTUNBEND", "", CeilingRule::Storey, {FullWall, Open, Open, FullWall}},
    {Bend, OpenTunnel, "OTUNBEND", "", CeilingRule::Kept, {LowWall, Open, Open, LowWall}},
    {Bend, Pit, "CPITBEND", "", CeilingRule::Kept, {Open, Open, Open, Open}},
    {Bend, Room, "ROOMBEND", "ZOOMBEND", CeilingRule::TallRoom, {FullWall, Open, Open, FullWall}},
    {InnerBend, HalfTunnel, "HTUNIBND", "", CeilingRule::Kept, {FullWall, Open, Open, FullWall}},
    {OuterBend, HalfTunnel, "HTUNOBND", "", CeilingRule::Kept, {LowWall, Open, Open, LowWall}},
    {TJunction, FullTunnel, "FTUNTJNC", "", CeilingRule::Storey, {FullWall, Open, Open, Open}},
    {TJunction, HalfTunnel, "HTUNTJNC", "", CeilingRule::Kept, {FullWall, Open, Open, Open}},
    {TJunction, OpenTunnel, "OTUNTJNC", "", CeilingRule::Kept, {LowWall, Open, Open, Open}, true, true},
    {TJunction, Pit, "CPITTJNC", "", CeilingRule::Kept, {Open, Open, Open, Open}},
    {TJunction, Room, "ROOMTJNC", "ZOOMTJNC", CeilingRule::TallRoom, {FullWall, Open, Open, Open}},
    {Crossroads, FullTunnel, "FTUNXRDS", "", CeilingRule::Storey, {Open, Open, Open, Open}},
    {Crossroads, OpenTunnel, "OTUNXRDS", "", CeilingRule::Storey, {Open, Open, Open, Open}},
    {Crossroads, Pit, "CPITXRDS", "", CeilingRule::Storey, {Open, Open, Open, Open}},
    {Crossroads, Room, "ROOMXRDS", "ZOOMXRDS", CeilingRule::TallRoom, {Open, Open, Open, Open}},
    {Hole, Pit, "CPITHOLE", "", CeilingRule::Kept, {Open, Open, Open, Open}},
    {DeadEnd, FullTunnel, "FTUNDEND", "ZTUNDEND", CeilingRule::Storey, {FullWall, FullWall, Open, FullWall}},
    {DeadEnd, OpenTunnel, "OTUNDEND", "", CeilingRule::Kept, {LowWall, LowWall, Open, LowWall}},
    {DeadEnd, Pit, "CPITDEND", "", CeilingRule::Kept, {Open, Open, Open, Open}},
    {LeftEnd, HalfTunnel, "HTUNLEND", "", CeilingRule::Kept, {LowWall, FullWall, FullWall, Open}, true, true},
    {RightEnd, HalfTunnel, "HTUNREND", "", CeilingRule::Kept, {LowWall, Open, FullWall, FullWall}, true, true},
    {Roof, Room, "ROOMROOF", "", CeilingRule::BelowFloor, {}, false, false},
    {RoomDoorway, Room, "ROOMDWAY", "ZOOMDWAY", CeilingRule::TallRoom, {Open, Open, Open, Open}},
    {ExtraWall, Room, "ROOMWALL", "", CeilingRule::Kept, {}, false, false},
    {Cove, Room, "ROOMCOVE", "", CeilingRule::Kept, {}, false, false},
}};

// Shapes that are built whatever the style; the table lists them under Room.
constexpr bool isAnyStyleShape(int shape) {
    return shape == DoorSection || shape == ExtraWall || shape == Cove || shape == RoomDoorway;
}

constexpr std::optional<SectionKind> sectionKind(int shape, int style) {
    for (const SectionKind& kind : kSectionKinds) {
        if (kind.shape == shape && (kind.style == style || isAnyStyleShape(shape))) return kind;
    }
    return std::nullopt;
}

// The decorated T-junctions: walls as a room's, numbered by h mod 7 (rooms) or h mod 6 (tunnels).
inline constexpr SectionWalls kDecoratedWalls{FullWall, Open, Open, Open};
inline constexpr int kRoomDecorations = 7;
inline constexpr int kTunnelDecorations = 6;
inline constexpr int kDecoratedRoomCeiling = 2 * kStoreyHeight;
inline constexpr int kDecoratedTunnelCeiling = kStoreyHeight;
// Their models by number: a room's, a vault room's and a tunnel's.
inline constexpr std::array<std::string_view, kRoomDecorations> kDecoratedRoomModels{
    "DECOTJNC", "DEC1TJNC", "DEC2TJNC", "DEC3TJNC", "DEC4TJNC", "DEC5TJNC", "DEC6TJNC"};
inline constexpr std::array<std::string_view, kRoomDecorations> kDecoratedVaultModels{
    "ZECOTJNC", "ZEC1TJNC", "ZEC2TJNC", "ZEC3TJNC", "ZEC4TJNC", "ZEC5TJNC", "ZEC6TJNC"};
inline constexpr std::array<std::string_view, kTunnelDecorations> kDecoratedTunnelModels{
    "FTUNTJN1", "FTUNTJN2", "FTUNTJN3", "FTUNTJN4", "FTUNTJN5", "FTUNTJN6"};

// A door: a passage along its facing between full walls, two sliding leaves and two frames.
inline constexpr SectionWalls kDoorWalls{Open, FullWall, Open, FullWall};
inline constexpr int kDoorTravel = 1800;  // how far a leaf slides open
// The frames stand this far ahead of and behind the cell's centre, and the leaves this far to its sides.
inline constexpr int kDoorPieceOffset = 1250;

// The cell's wall on a side, for a section facing d.
constexpr std::uint8_t wallOnSide(const SectionWalls& walls, int facing, int side) {
    return walls[(side - facing) & 3];
}

// Where a level's vault rooms stand: the cells inside these rectangles take the Z-named models, and the door
// entries mark the doors between such a room and the rest. Level 0 takes the variants everywhere.
struct CellRectangle {
    std::uint8_t x0, y0, x1, y1;
    constexpr bool holds(int gx, int gy) const { return gx >= x0 && gx <= x1 && gy >= y0 && gy <= y1; }
};
struct VaultDoor {
    std::uint8_t gx, gy, facing;
};
struct VaultRooms {
    std::array<CellRectangle, 4> rooms;
    std::array<VaultDoor, 4> doors;
};
inline constexpr std::array<VaultRooms, 8> kVaultRooms{{
    {},
    {{{{3, 2, 5, 4}, {9, 2, 11, 4}, {13, 2, 15, 4}, {19, 2, 21, 4}}},
     {{{4, 5, 2}, {10, 5, 2}, {20, 5, 2}, {14, 5, 2}}}},
    {{{{5, 3, 6, 3}, {10, 3, 11, 3}, {13, 3, 14, 3}, {18, 3, 19, 3}}},
     {{{18, 3, 1}, {14, 3, 3}, {10, 3, 1}, {6, 3, 3}}}},
    {{{{1, 21, 3, 23}, {1, 1, 3, 3}, {21, 21, 23, 23}, {21, 1, 23, 3}}},
     {{{4, 22, 3}, {4, 2, 3}, {20, 22, 1}, {20, 2, 1}}}},
    {{{{1, 1, 3, 3}, {9, 1, 11, 3}, {13, 1, 15, 3}, {21, 1, 23, 3}}},
     {{{10, 4, 2}, {2, 4, 2}, {22, 4, 2}, {14, 4, 2}}}},
    {{{{1, 21, 3, 23}, {1, 1, 3, 3}, {21, 21, 23, 23}, {21, 1, 23, 3}}},
     {{{22, 20, 0}, {2, 20, 0}, {22, 4, 2}, {2, 4, 2}}}},
    {},
    {{{{10, 10, 14, 14}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     {{{15, 11, 3}, {11, 9, 0}, {9, 13, 1}, {13, 15, 2}}}},
}};

constexpr bool takesVariant(int level, int gx, int gy) {
    if (level == 0) return true;
    for (const CellRectangle& room : kVaultRooms[level].rooms)
        if (room.holds(gx, gy)) return true;
    return false;
}

}  // namespace plh
