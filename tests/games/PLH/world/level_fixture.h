// A game record whose level is built from a few records written out in the test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fatal_end.h"
#include "fresh_records.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/world_outside.h"
#include "tests/support/test_pc.h"

namespace plh {

inline LevelRecord section(int shape, int style, int gx, int gy, int d = 0, int h = 1) {
    return {SectionObject,   std::int8_t(style), std::int8_t(shape), std::int8_t(gx),
            std::int8_t(gy), std::int8_t(h),     std::int8_t(d)};
}
inline LevelRecord object(ObjectKind kind, int subtype, int gx, int gy, int d = 0, int h = 1) {
    return {kind, 0, std::int8_t(subtype), std::int8_t(gx), std::int8_t(gy), std::int8_t(h), std::int8_t(d)};
}

// A sound that the level asked for: the event, who hears it, and from where.
struct HeardSound {
    INT32 event, seat;
    QRCVEC at;
    bool operator==(const HeardSound&) const = default;
};
inline std::vector<HeardSound> heardSounds;
// The announcer's lines that the level asked for, as (seat, line).
inline std::vector<std::pair<INT32, INT32>> spokenLines;

struct LevelFixture : FreshRecords {
    LevelFixture() {
        heardSounds.clear();
        world_outside.playWorldSound = [](INT32 event, INT32 seat, const QRCMAT& at) {
            heardSounds.push_back({event, seat, at.row(QRCMAT::Position)});
        };
        spokenLines.clear();
        world_outside.speak = [](INT32 seat, INT32 line) { spokenLines.emplace_back(seat, line); };
        CurGame = &GameRecords[0];
        game().Level = 1;
        game().BodyCount = kSeats;
        ResetLevelTables();
    }
    static GAMEDATA& game() { return *CurGame; }
    static World& world() { return CurWorld(); }

    void build(const std::vector<LevelRecord>& records) {
        ModelsOf(game()) = ModelTable{};  // as the level before leaves it
        game().ModelsUsed = 0;
        ResetLevelTables();
        game().BodyCount = kSeats;
        BuildLevel(records);
    }
    // The first model laid out under that name.
    static const Placement& model(std::string_view name) {
        for (const Placement& placement : world().Models)
            if (placement.name == name) return placement;
        ADD_FAILURE() << "no model " << name;
        static const Placement none{};
        return none;
    }
    static int modelsNamed(std::string_view name) {
        return static_cast<int>(std::ranges::count(world().Models, name, &Placement::name));
    }
    static const MapCell& cell(int gx, int gy) { return world().cell(gx, gy); }

    // The reason with which the action ended the program, after the key that the fatal exit waits for.
    std::string fatalOf(const auto& action) {
        const auto end = fatalEndOf(pc, action);
        return end ? end->reason() : "went on";
    }

    test::Pc pc;
};

}  // namespace plh
