#include "games/VK7/scene/priorities.h"

#include <vector>

#include "games/VK7/core/arena.h"
#include "games/VK7/core/bullet.h"
#include "games/VK7/core/eggs.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/scene/view.h"
#include "pix.h"

namespace vk7 {
namespace {

constexpr std::size_t kQueueRoom = 1023;

// From high above there is no order among the zones, so they all get this.
constexpr int kHighAbovePriority = 0;

// A zone's contents are drawn in layers about the zone's own priority.
struct Layer {
    enum : int { Wyvorn = -4, Walls = -3, Markings = -2, Floor = -1, Contents = 0, Ceiling = 1, OverRamp = 2 };
};

struct QueuedPriority {
    int modelNumber, priority;
};

std::vector<QueuedPriority> priorityQueue;
PerSlot<std::array<int, kZoneObjects>> centrePriority{};  // in the second window

void deliver(PARTOBJ& object, int priority, Delivery delivery) {
    if (delivery == Delivery::Queued) return PRIORITY_queue(object.modelNumber, priority);
    object.setPriority(priority);
    object.send();
}

int priorityAt(int tableRow, int tableColumn, int layer = Layer::Contents) {
    return layer + (isZone(tableRow) && isZone(tableColumn) ? zonePriority[tableRow][tableColumn] : kHighAbovePriority);
}

// Seen from below, a floor hides what stands on it.
int platformLayer(const ARENAOBJ& platform, float eyeHeight) {
    const bool overhead = platform.position().z > eyeHeight && platform.kind != ObjectKind::Ramp;
    return overhead ? Layer::Ceiling : Layer::Floor;
}

int objectLayer(ObjectKind kind, bool seenFromAbove) {
    using enum ObjectKind;
    switch (kind) {
        case Wall: return Layer::Walls;
        case FloorMarking:
        case Lamp:
        case Target: return Layer::Markings;
        case Roof: return seenFromAbove ? Layer::Ceiling : Layer::Floor;
        case Overhang: return seenFromAbove ? Layer::Ceiling : Layer::Contents;
        default: return Layer::Contents;
    }
}

bool isAboveRoof(const PLAYERREC& figure, int zone) {
    const float roofHeight = zone == Zone::Centre ? type12Height : type14Height;
    return isZone(zone) && figure.pos.z >= zoneBoxes[curGame][zone][0].centre.z + roofHeight;
}

int flightLayer(int row) {
    if (MOVE_floor_height(bullets[row].position()) == Zone::None) return Layer::Markings;
    return isRamp(bulletZone[row]) ? Layer::OverRamp : Layer::Contents;
}

}  // namespace

void PRIORITY_queue(int modelNumber, int priority) {
    if (priorityQueue.size() < kQueueRoom) priorityQueue.push_back({modelNumber, priority});
}

void PRIORITY_send_queue() {
    if (!priorityQueue.empty() && channelsUsed == kSeats) {
        PIX_SelectChannels(PIX_CHANNEL2);
        for (const auto [modelNumber, priority] : priorityQueue) PIX_ModifyModelPriority(modelNumber, priority);
        PIX_SelectChannels(channelMask);
    }
    priorityQueue.clear();
}

void PRIORITY_requeue(int slot, int centreObject) {
    PRIORITY_queue(arenaObjects[slot][Zone::Centre][centreObject].modelNumber, centrePriority[slot][centreObject]);
}

void ZONE_set_priorities(int viewRow, int viewerZone, Delivery delivery) {
    const float eyeHeight = views[viewRow].eye().z;
    for (int zone = 0; zone < platformCount[curGame]; ++zone) {
        for (int i = 0; i < zoneCount[curGame][zone]; ++i) {
            ARENAOBJ& object = arenaObjects[curGame][zone][i];
            const bool seenFromAbove = eyeHeight >= zoneBoxes[curGame][zone][i].centre.z;
            const int layer = i == 0 ? platformLayer(object, eyeHeight) : objectLayer(object.kind, seenFromAbove);
            const int priority = priorityAt(viewerZone, zone, layer);
            deliver(object, priority, delivery);
            if (zone == Zone::Centre) centrePriority[curGame][i] = priority;
        }
    }
}

void FIGURE_set_priorities(int row, int viewerZone, Delivery delivery) {
    const int layer = isAboveRoof(players[row], viewerZone) ? Layer::Floor : Layer::Contents;
    const int priority = priorityAt(playerZone[row], viewerZone, layer);
    for (PARTOBJ& part : players[row].parts()) deliver(part, priority, delivery);
}

void BULLET_set_priority(int row, int viewerZone, Delivery delivery) {
    const int priority = bullets[row].type == BulletType::Ready
                             ? priorityAt(playerZone[row], viewerZone)
                             : priorityAt(bulletZone[row], viewerZone, flightLayer(row));
    bulletPriority[row][delivery == Delivery::Direct ? 0 : 1] = priority;
    deliver(bullets[row], priority, delivery);
}

void EGG_set_priorities(int slot, int viewerZone, Delivery delivery) {
    const auto sort = [=](Egg& egg, int zone) { deliver(egg, priorityAt(viewerZone, zone), delivery); };
    for (int egg = 0; egg < kEggCount; ++egg) sort(eggs[slot][egg], outerZone(egg / kEggsPerNest));
    for (const int row : rowsOf(slot)) sort(thrownEggs[slot][row], thrownEggs[slot][row].zone);
    sort(goldenEgg[slot], goldenEgg[slot].zone);
}

void WYVORN_set_priorities(int slot, int viewerRow, Delivery delivery) {
    if (wyvornNewZone[slot] != Zone::None) wyvornZone[slot] = wyvornNewZone[slot];

    const int viewerZone = playerZone[demoRunning[slot] ? 0 : viewerRow];
    const int priority =
        VIEW_is_high_above(slot) ? priority::kUnsorted : priorityAt(viewerZone, wyvornZone[slot], Layer::Wyvorn);
    for (PARTOBJ& part : wyvorns[slot].parts()) deliver(part, priority, delivery);
}

}  // namespace vk7
