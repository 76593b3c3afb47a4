// The level's ground: a square grid of cells, their world positions, and the four grid directions. A cell
// (gx, gy) is centred at (5000 gx, 5000 gy); x and y span the ground and z is up.
#pragma once

#include <array>
#include <cstdint>

namespace plh {

inline constexpr int kGridSide = 25;
inline constexpr int kGridCells = kGridSide * kGridSide;
inline constexpr int kCellSize = 5000;
inline constexpr int kHalfCell = kCellSize / 2;
inline constexpr int kStoreyHeight = 3500;  // between height levels; level 1 is the ground floor

constexpr bool isOnGrid(int gx, int gy) { return gx >= 0 && gx < kGridSide && gy >= 0 && gy < kGridSide; }
constexpr int cellIndex(int gx, int gy) { return gx * kGridSide + gy; }
constexpr int cellX(int cell) { return cell / kGridSide; }
constexpr int cellY(int cell) { return cell % kGridSide; }

// The cell column or row of a world coordinate, truncating towards zero as the game always has: a point a
// little below -2500 still counts as column 0.
constexpr int gridOf(float coordinate) { return static_cast<int>((coordinate + kHalfCell) / kCellSize); }
// The floor of height level h.
constexpr int floorOfStorey(int h) { return (h - 1) * kStoreyHeight; }

// Directions and the sides of a cell, in quarter turns: 0 +y, 1 +x, 2 -y, 3 -x.
enum Direction : std::uint8_t { North, East, South, West };
inline constexpr int kDirections = 4;

struct CellStep {
    int dx, dy;
};
inline constexpr std::array<CellStep, kDirections> kSteps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

constexpr int turned(int direction, int quarterTurns) { return (direction + quarterTurns) & 3; }
constexpr int opposite(int direction) { return turned(direction, 2); }

}  // namespace plh
