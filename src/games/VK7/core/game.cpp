#include "games/VK7/core/game.h"

#include <algorithm>

#include "games/VK7/core/edition.h"

namespace vk7 {
namespace {

constexpr int kIndices[kRows] = {0, 1, 2, 3};

}  // namespace

std::span<const int> rowsOf(int slot) {
    const int first = firstRowOf(slot);
    return std::span(kIndices).subspan(first, std::min(numPlayers, kRows - first));
}

std::span<const int> seatsOf(int slot) {
    const bool both = isSharedGame() && !edition.spectator;
    return both ? std::span(kIndices, kSeats) : std::span(kIndices).subspan(slot, 1);
}

}  // namespace vk7
