#include <algorithm>
#include <cmath>

#include "content/plh/levels/design/analysis.h"

namespace heist {
namespace {

constexpr double kSample = 250;  // along a line of sight, in world units
constexpr double kInset = 1600;  // the points of a cell that look and are looked at, off its centre

struct Point {
    double x, y;
};

int columnOf(double coordinate) { return static_cast<int>(std::floor((coordinate + kHalfCell) / kCellSize)); }

bool stepClear(const Terrain& terrain, int from, int to) {
    const int dx = cellX(to) - cellX(from), dy = cellY(to) - cellY(from);
    const auto across = [&](int cell, int x, int y) {
        const int side = x > 0 ? East : x < 0 ? West : y > 0 ? North : South;
        return terrain.seesAcross(cell, side);
    };
    if (dx == 0 || dy == 0) return across(from, dx, dy);
    const int viaX = cellIndex(cellX(from) + dx, cellY(from)), viaY = cellIndex(cellX(from), cellY(from) + dy);
    return (across(from, dx, 0) && across(viaX, 0, dy)) || (across(from, 0, dy) && across(viaY, dx, 0));
}

bool lineClear(const Terrain& terrain, Point a, Point b) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const int steps = std::max(1, static_cast<int>(length / kSample));
    int cell = cellIndex(columnOf(a.x), columnOf(a.y));
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const int gx = columnOf(a.x + (b.x - a.x) * t), gy = columnOf(a.y + (b.y - a.y) * t);
        if (!isOnGrid(gx, gy)) return false;
        const int next = cellIndex(gx, gy);
        if (next == cell) continue;
        if (std::abs(gx - cellX(cell)) > 1 || std::abs(gy - cellY(cell)) > 1) return false;
        if (!stepClear(terrain, cell, next)) return false;
        cell = next;
    }
    return true;
}

std::array<Point, 5> pointsOf(int cell) {
    const double x = cellX(cell) * kCellSize, y = cellY(cell) * kCellSize;
    return {{{x, y},
             {x - kInset, y - kInset},
             {x + kInset, y - kInset},
             {x - kInset, y + kInset},
             {x + kInset, y + kInset}}};
}

bool sees(const Terrain& terrain, int from, int to) {
    for (const Point a : pointsOf(from))
        for (const Point b : pointsOf(to))
            if (lineClear(terrain, a, b)) return true;
    return false;
}

}  // namespace

// Every cell in sight, however far: how far the game draws is its own view clip's to decide.
std::vector<int> cellsSeenFrom(const Terrain& terrain, int cell) {
    if (!terrain.at(cell).section) return {};
    std::vector<std::pair<int, int>> seen;  // squared distance in cells, cell
    for (int other = 0; other < kGridCells; ++other) {
        const int dx = cellX(other) - cellX(cell), dy = cellY(other) - cellY(cell);
        if (other == cell || !terrain.at(other).section) continue;
        if (sees(terrain, cell, other)) seen.emplace_back(dx * dx + dy * dy, other);
    }
    std::ranges::sort(seen);
    std::vector<int> cells{cell};
    for (const auto& [distance, other] : seen) cells.push_back(other);
    return cells;
}

ViewLists viewListsOf(const Terrain& terrain) {
    ViewLists lists;
    for (auto& list : lists) list.fill(kEndOfView);
    for (int cell = 0; cell < kGridCells; ++cell) {
        const std::vector<int> seen = cellsSeenFrom(terrain, cell);
        const int kept = std::min<int>(static_cast<int>(seen.size()), kMostVisibleCells);
        for (int i = 0; i < kept; ++i) lists[cell][i] = static_cast<std::int16_t>(seen[i]);
    }
    return lists;
}

std::vector<std::uint8_t> viewFileOf(const ViewLists& views) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kViewFileBytes);
    for (const auto& list : views) {
        for (const std::int16_t cell : list) {
            bytes.push_back(static_cast<std::uint8_t>(cell & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>((cell >> 8) & 0xFF));
        }
    }
    return bytes;
}

std::vector<std::uint8_t> levelFileOf(std::span<const LevelRecord> records) {
    std::vector<std::uint8_t> bytes;
    for (const LevelRecord& record : records) {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&record);
        bytes.insert(bytes.end(), raw, raw + sizeof(LevelRecord));
    }
    return bytes;
}

}  // namespace heist
