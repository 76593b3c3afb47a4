// Who sees and hears what happens to a row of the current slot.
#pragma once

#include "games/VK7/core/views.h"
#include "games/VK7/scene/announcer.h"
#include "games/VK7/scene/sound.h"

namespace vk7 {

// The other row of its pair: 0 and 1, 2 and 3.
constexpr int opponentOf(int row) { return row ^ 1; }

// The row's own seat; for a computer player with a game to itself, that of the human it plays against.
inline int seatWatching(int row) { return isSharedGame() ? seatOfRow(row) : curGame; }

// A computer player, or a person on the other pod, hears nothing.
inline bool tellPlayer(int row, Speech line) { return isSeated(row) && SOUND_announce(seatOfRow(row), line); }
inline bool interruptPlayer(int row, Speech line) { return isSeated(row) && SOUND_announce_now(seatOfRow(row), line); }

inline void soundForPlayer(int row, Sound sound) {
    if (isSeated(row)) SOUND_play_2d(cardOfSeat(seatOfRow(row)), sound, kAnyChannel, kFullVolume);
}

// Has the drawing order worked out afresh: of all that the row sees, and of its own figure.
inline void resortFigure(int row) { viewDirty[row] = playerDirty[row] = true; }

inline void resortFigureAndBullet(int row) {
    resortFigure(row);
    bulletDirty[row] = true;
}

// Takes an object out of the slot's views for good, whatever the visibility pass makes of its zone.
inline void withdrawFromSlot(PARTOBJ& object, int slot) {
    object.setViewStates(ViewState::KeptOut);
    object.removeFrom(viewsOf(slot));
}

}  // namespace vk7
