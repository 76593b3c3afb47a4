// The arena database as its file gives it. A fault in the file ends the program with a message that names the item.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/VK7/core/arena.h"

namespace vk7 {

inline constexpr int kMaxFigureTypes = 7;
inline constexpr int kMaxNamedModels = 16;

struct ArenaDatabase {
    struct Type {
        ObjectType type;
        std::string file;
        float value;  // ARENAOBJ::typeValue
        QRCVEC size;  // half-extents
    };
    struct NumberedModel {
        int number;
        std::string file;
    };
    struct Object {
        QRCVEC position;
        float heading;    // radians
        ObjectType type;  // one that `types` lists
        QRCVEC scale;
    };
    using Figure = std::vector<NumberedModel>;  // by part

    std::vector<Type> types;
    float figureNearRadius = 0;
    QRCVEC figureSize{};
    std::array<std::vector<Figure>, 2> figures;  // [Detail][character]
    float wyvornNearRadius = 0;
    QRCVEC wyvornHitBox{}, wyvornSize{};
    std::vector<NumberedModel> namedModels;  // 0 to 9 are the creature's parts
    PerZone<PerZone<int>> zonePriority{};
    PerZone<PerZone<QRCVEC>> zoneVectors{};

    // At most four each of the outer platforms, either kind of pit, the nests, cups, score boards and lamps.
    std::vector<Object> objects;
};

ArenaDatabase parseArenaDatabase(std::string_view text);
ArenaDatabase readArenaDatabase();

}  // namespace vk7
