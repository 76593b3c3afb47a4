// From a coin to the start of a game, on one pod or two. Attract does the watching; these are the link's events.
#pragma once

namespace vk7 {

void LINK_on_request();            // answers it
void LINK_on_answer(bool agreed);  // ignored unless this pod has asked

// The other pod has started a game of its own: this one starts its pre-game again with two seats.
void LINK_on_two_seat_start();

// The other pod has fallen silent in the pre-game: this one carries on from where it is, with two seats.
void LINK_abandon();

}  // namespace vk7
