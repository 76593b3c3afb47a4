#include "games/VK7/play/nests.h"

#include <optional>
#include <utility>

#include "games/VK7/core/arena.h"
#include "games/VK7/play/eggs.h"
#include "games/VK7/play/seating.h"

namespace vk7 {
namespace {

using Tally = PerSide<std::array<int, kTeamCount>>;
constexpr Tally kFullNests{{{1, 2, 2, 1}, {1, 1, 2, 2}, {2, 2, 1, 1}, {2, 1, 1, 2}}};

struct LampColours {
    Rgb lit, dim;
};
constexpr std::array<LampColours, kTeamCount> kLampColours{{
    {kRed, {50, 0, 0}},
    {kGreen, {0, 50, 0}},
    {kBlue, {0, 0, 50}},
    {kYellow, {50, 50, 0}},
}};

PerSlot<Tally> nestTally;
PerSlot<PerSide<std::optional<int>>> eggPickupRequest;  // the row that asks

ARENAOBJ& lampOf(int slot, int side) { return arenaObjects[slot][Zone::Centre][type50Slots[side]]; }

void NEST_update_lamps(int slot) {
    if (advancedGame[slot]) return;
    for (int side = 0; side < kSides; ++side) {
        ARENAOBJ& lamp = lampOf(slot, side);
        for (int team = 0; team < kTeamCount; ++team) {
            const auto& [lit, dim] = kLampColours[team];
            lamp.setPen(team, NEST_has_egg(slot, side, teamAt(team)) ? lit : dim);
        }
        lamp.send();
    }
}

void NEST_show_lamps(int slot) {
    for (int side = 0; side < kSides; ++side) {
        if (advancedGame[slot]) {
            withdrawFromSlot(lampOf(slot, side), slot);
        } else {
            lampOf(slot, side).setViewStates(ViewState::Shown);
        }
    }
    NEST_update_lamps(slot);
}

// Of several eggs of his team, he is offered the last. One who has fallen since he asked is on his way out of the
// arena, and only the end of the fall brings him back.
void offerEgg(int slot, int side, PLAYERREC& player) {
    if (player.carriesEgg() || player.state == PlayerState::Fallen) return;
    for (int index = side * kEggsPerNest; index < (side + 1) * kEggsPerNest; ++index) {
        const Egg& egg = eggs[slot][index];
        if (egg.kind != player.team || egg.state != EggState::AtRest) continue;
        player.state = PlayerState::PickingUp;
        player.eggEvent = {.source = EggEvent::Source::Nest, .index = index};
    }
}

}  // namespace

void NEST_reset(int slot) {
    eggPickupRequest[slot] = {};
    nestTally[slot] = kFullNests;
    NEST_show_lamps(slot);
}

void NEST_request_egg(int slot, int side, int row) { eggPickupRequest[slot][side] = row; }

void EGG_process_pickups(int slot) {
    for (int side = 0; side < kSides; ++side) {
        if (const auto row = std::exchange(eggPickupRequest[slot][side], std::nullopt)) {
            offerEgg(slot, side, players[*row]);
        }
    }
}

bool NEST_has_egg(int slot, int side, EggKind team) { return nestTally[slot][side][teamIndex(team)] > 0; }

void NEST_count_egg(int slot, int side, EggKind team, int change) {
    nestTally[slot][side][teamIndex(team)] += change;
    NEST_update_lamps(slot);
}

}  // namespace vk7
