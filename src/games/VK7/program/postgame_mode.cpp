#include "games/VK7/program/modes.h"
#include "games/VK7/scene/announcer.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/shows/attract.h"
#include "games/VK7/shows/postgame.h"

namespace vk7 {
namespace {

enum class Entry { NotOffered, Running, NotEarned };

PerSeat<Entry> entries{};

void offerEntry(int seat) {
    const bool earned = POSTGAME_setup(rowOfSeat(seat), seat);
    entries[seat] = earned ? Entry::Running : Entry::NotEarned;
    if (!earned) return;
    CDMUSIC_play(seat, Music::HiScores);
    if (isSharedGame()) SOUND_announce(seat, Speech::EnterYourInitials);
}

// From here on each seat goes its own way, in its own slot.
void partSeats() {
    game_mode[0] = game_mode[1] = GameMode::PostGame;
    currentGames = slotsToRun = numPlayers = seatsInPlay = 2;
}

void returnToAttract(int seat) {
    entries[seat] = Entry::NotOffered;
    game_mode[seat] = GameMode::Attract;
    currentGames = slotsToRun = 2;
    --seatsInPlay;
    ATTRACT_start(seat);
}

}  // namespace

void POSTGAME_mode(int slot) {
    if (entries[slot] == Entry::NotOffered) {
        for (const int seat : seatsOf(slot)) offerEntry(seat);
        if (isSharedGame()) partSeats();
    }
    if (entries[slot] == Entry::NotEarned || !POSTGAME_process(slot)) returnToAttract(slot);
}

}  // namespace vk7
