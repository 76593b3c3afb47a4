// The eggs of each game slot.
#pragma once

#include "games/VK7/core/objects.h"
#include "games/VK7/defs/arena.h"

namespace vk7 {

enum class EggState {
    AtRest,   // free to take
    Taken,    // carried or, the golden one, still bouncing
    Falling,  // back to its nest
};

struct Egg : PARTOBJ {
    EggState state = EggState::AtRest;
    EggKind kind = EggKind::None;
    int zone = Zone::Centre;  // always a real one
    QRCVEC velocity{};
};

inline PerSlot<std::array<Egg, kEggCount>> eggs{};  // egg e belongs to the nest of side e / kEggsPerNest
inline PerSlot<PerRow<Egg>> thrownEggs{};           // what a carrier drops when he is hit
inline PerSlot<Egg> goldenEgg{};

}  // namespace vk7
