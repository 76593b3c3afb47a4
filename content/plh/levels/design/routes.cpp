#include <algorithm>
#include <cmath>
#include <deque>

#include "content/plh/levels/design/analysis.h"

namespace heist {
namespace {

// Steps from every cell to the target, on the floor that walkers can use; -1 where there is no way.
std::array<int, kGridCells> distancesTo(const Terrain& terrain, int target) {
    std::array<int, kGridCells> distance;
    distance.fill(-1);
    distance[target] = 0;
    std::deque<int> waiting{target};
    while (!waiting.empty()) {
        const int cell = waiting.front();
        waiting.pop_front();
        for (int side = 0; side < kDirections; ++side) {
            const auto next = neighbour(cell, side);
            if (!next || distance[*next] >= 0 || !terrain.walks(*next, opposite(side))) continue;
            distance[*next] = distance[cell] + 1;
            waiting.push_back(*next);
        }
    }
    return distance;
}

void fillLayer(const Terrain& terrain, int target, RouteBytes& routes, int seat, int layer) {
    const auto distance = distancesTo(terrain, target);
    for (int cell = 0; cell < kGridCells; ++cell) {
        std::uint8_t step = kNoStep;
        for (int side = 0; side < kDirections && distance[cell] > 0; ++side) {
            const auto next = neighbour(cell, side);
            if (next && distance[*next] == distance[cell] - 1 && terrain.walks(cell, side)) {
                step = static_cast<std::uint8_t>(side);
                break;
            }
        }
        routes[routeOffset(seat, layer, cell)] = step;
    }
}

}  // namespace

std::array<std::array<int, kRouteLayers>, 4> routeTargets(std::span<const LevelRecord> records) {
    std::array<std::array<int, kRouteLayers>, 4> targets;
    for (auto& layers : targets) layers.fill(-1);
    std::array<int, 4> slots{};
    for (const LevelRecord& record : records) {
        if (record.kind == EndOfLevel) break;
        if (record.kind != TargetObject) continue;
        const int cell = cellIndex(record.gx, record.gy);
        if (record.subtype == SpecialTarget) {
            for (auto& layers : targets) layers[kVaultLayer] = cell;
        } else if (record.subtype >= RedTarget && record.subtype <= GreenTarget) {
            int& slot = slots[record.subtype];
            if (slot < kOwnTargetsOfASeat) targets[record.subtype][slot] = cell;
            ++slot;
        }
    }
    return targets;
}

RouteBytes routesOf(std::span<const LevelRecord> records) {
    RouteBytes routes;
    routes.fill(kNoStep);
    const Terrain barred = terrainOf(records), open = terrainOf(records, false);
    const auto targets = routeTargets(records);
    for (int seat = 0; seat < 4; ++seat) {
        for (int layer = 0; layer < kRouteLayers; ++layer) {
            if (targets[seat][layer] < 0) continue;
            // The last step into the vault goes through its bars, which only the compass follows.
            fillLayer(layer == kVaultLayer ? open : barred, targets[seat][layer], routes, seat, layer);
        }
    }
    return routes;
}

std::vector<int> cameraCellsOf(std::span<const LevelRecord> records) {
    std::vector<int> cameras;
    for (const LevelRecord& record : records) {
        if (record.kind == EndOfLevel) break;
        if (record.kind == ItemObject && record.subtype == SecurityCamera)
            cameras.push_back(cellIndex(record.gx, record.gy));
    }
    return cameras;
}

CameraCells cameraTableOf(std::span<const LevelRecord> records, const ViewLists& views) {
    CameraCells table;
    table.fill(kNoCamera);
    const std::vector<int> cameras = cameraCellsOf(records);
    const Terrain terrain = terrainOf(records);
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (!terrain.at(cell).section || terrain.at(cell).floor != 0) continue;
        int best = -1;
        int nearest = 0;
        for (int camera = 0; camera < std::min<int>(static_cast<int>(cameras.size()), kMostCameras); ++camera) {
            const auto& seen = views[cameras[camera]];
            if (std::ranges::find(seen, cell) == seen.end()) continue;
            const int dx = cellX(cell) - cellX(cameras[camera]), dy = cellY(cell) - cellY(cameras[camera]);
            if (best < 0 || dx * dx + dy * dy < nearest) {
                best = camera;
                nearest = dx * dx + dy * dy;
            }
        }
        if (best >= 0) table[cameraEntry(cellX(cell), cellY(cell))] = best;
    }
    return table;
}

}  // namespace heist
