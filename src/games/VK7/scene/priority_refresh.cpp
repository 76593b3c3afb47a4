// Decides from the dirty flags what has to be sorted again, and for which windows.
#include <algorithm>

#include "games/VK7/scene/priorities.h"
#include "games/VK7/scene/view.h"

namespace vk7 {
namespace {

// One window's eye on the current slot.
struct Viewpoint {
    int row;
    int zone;
    Delivery delivery;
};

void sortPlayer(int row, const Viewpoint& from) {
    FIGURE_set_priorities(row, from.zone, from.delivery);
    BULLET_set_priority(row, from.zone, from.delivery);
}

// The lesson has no eggs, and keeps other things in their slots.
void sortEggs(const Viewpoint& from) {
    if (game_mode[curGame] != GameMode::Lesson) EGG_set_priorities(curGame, from.zone, from.delivery);
}

void sortEverything(const Viewpoint& from) {
    ZONE_set_priorities(from.row, from.zone, from.delivery);
    for (const int row : rowsOf(curGame)) sortPlayer(row, from);
    WYVORN_set_priorities(curGame, from.row, from.delivery);
    sortEggs(from);
}

void sortWhatMoved(const Viewpoint& from) {
    for (const int row : rowsOf(curGame)) {
        if (playerDirty[row]) {
            sortPlayer(row, from);
            sortEggs(from);
        } else if (bulletDirty[row]) {
            BULLET_set_priority(row, from.zone, from.delivery);
        }
    }
}

// What is sent directly reaches both channels, so the second window is sorted whenever the first is.
void refresh(std::initializer_list<Viewpoint> windows) {
    const bool viewerMoved = std::ranges::any_of(
        windows, [](const Viewpoint& from) { return viewDirty[from.row] || playerDirty[from.row]; });
    std::ranges::for_each(windows, viewerMoved ? sortEverything : sortWhatMoved);
}

}  // namespace

void VIEW_refresh_priorities() {
    if (isFourPlayerGame() || (isSharedGame() && seatsInPlay == kSeats)) {
        refresh({{0, viewZone[0], Delivery::Direct}, {1, viewZone[1], Delivery::Queued}});
    } else {
        const int row = firstRowOf(curGame);
        refresh({{row, VIEW_is_high_above(curGame) ? Zone::HighAbove : viewZone[row], deliveryFor(curGame)}});
    }
    for (const int row : rowsOf(curGame)) viewDirty[row] = playerDirty[row] = bulletDirty[row] = false;
}

}  // namespace vk7
