// The words that fly over attract from below the screen, letter by letter: INSERT CREDIT, or PRESS BUTTON TO START
// once a credit waits. They turn red and then flash, both seats of a pod in step.
#pragma once

#include <array>

#include "games/KORVA/core/game.h"
#include "games/KORVA/core/game_object.h"

namespace korva {

enum MessageState : INT16 {
    kMessageFlyIn = 0,
    kMessageFade = 3,
    kMessageFlash = 4,
    kMessageRebuild = 5,
};

// While a presentation shows, the letters take its colour: 0 over the title and the table, 1 over the ride.
inline PerGame<INT16> message_colour_mode{};
// The first attract after start-up is entered without a reset: the message is built on its first pass.
inline PerGame<INT16> message_state{kMessageRebuild, kMessageRebuild, kMessageRebuild, kMessageRebuild};

inline constexpr int kMessageLetters = 18;
struct MESSAGESLOT {
    GAMEOBJ letter;  // its exact place in its model's position row, its state in `spare`
    GAMEOBJ shadow;
};
inline PerSeat<std::array<MESSAGESLOT, kMessageLetters>> message_slots{};

void ATTRACT_message(int game);        // once an attract pass
void ATTRACT_message_reset(int game);  // rebuild on the next pass
void ATTRACT_message_free(int game);   // every letter and shadow of the seat

}  // namespace korva
