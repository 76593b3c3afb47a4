// Drawing order. The windows share one table of models, so the second window's priorities are queued and sent to
// its channel alone, just before the render.
#pragma once

#include "games/VK7/core/views.h"

namespace vk7 {

enum class Delivery { Direct, Queued };

constexpr Delivery deliveryFor(int window) { return window == 0 ? Delivery::Direct : Delivery::Queued; }

// A full queue drops what comes later.
void PRIORITY_queue(int modelNumber, int priority);
void PRIORITY_send_queue();  // and empties it

// Queues an object of the centre again, at the priority that it last had in the second window.
void PRIORITY_requeue(int slot, int centreObject);

// Each pass in play, once everything has moved: serves the dirty flags for the current slot.
void VIEW_refresh_priorities();

// A viewer's zone may be Zone::HighAbove.
void ZONE_set_priorities(int viewRow, int viewerZone, Delivery delivery);
void FIGURE_set_priorities(int row, int viewerZone, Delivery delivery);
void BULLET_set_priority(int row, int viewerZone, Delivery delivery);
void EGG_set_priorities(int slot, int viewerZone, Delivery delivery);
void WYVORN_set_priorities(int slot, int viewerRow, Delivery delivery);

}  // namespace vk7
