// A level of the game built from its plan, and one entity of it served by the enemy logic.
#pragma once

#include <vector>

#include "content/plh/levels/design/plan.h"
#include "games/PLH/world/entities.h"
#include "level_fixture.h"

namespace plh {

struct EnemyFixture : LevelFixture {
    static constexpr int kProbe = kEntities - 1;  // a slot that no level fills

    void buildLevel(int level) {
        game().Level = UINT8(level);
        build(heist::recordsOf(heist::levelPlans()[level]));
    }
    // The served entity, standing at the centre of the cell.
    static Entity& probe(INT8 type, int gx, int gy, INT8 body = kSeats) {
        Entity& entity = CurEntities().Entities[kProbe];
        entity = Entity{};
        entity.Type = type;
        entity.Num = body;
        entity.X = FLOAT32(gx * kCellSize), entity.Y = FLOAT32(gy * kCellSize);
        CurEntityIndex = kProbe;
        return entity;
    }
    static void heading(Entity& entity, int gx, int gy) {
        entity.Tac_Mve_X = gx * kCellSize, entity.Tac_Mve_Y = gy * kCellSize;
    }
    // The route's legs as cells and directions, up to its end mark.
    struct Leg {
        int gx, gy, dir;
        bool operator==(const Leg&) const = default;
    };
    static std::vector<Leg> legs(const Entity& entity) {
        std::vector<Leg> out;
        for (const RouteLeg& leg : entity.Route) {
            if (leg.X == kRouteEnd) break;
            out.push_back({leg.X / kCellSize, leg.Y / kCellSize, leg.Dir});
        }
        return out;
    }
};

inline std::ostream& operator<<(std::ostream& out, const EnemyFixture::Leg& leg) {
    return out << '(' << leg.gx << ',' << leg.gy << " d" << leg.dir << ')';
}

}  // namespace plh
