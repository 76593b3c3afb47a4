#include "games/PLH/play/select_music.h"

#include <array>

#include "games/PLH/core/game_data.h"
#include "games/PLH/scene/sound.h"

namespace plh {
namespace {

// The slot of each seat's music, kept so that it can be stopped; the music loops until then.
std::array<UINT8, kSeats> SelectMusicSlot{kNoSound, kNoSound, kNoSound, kNoSound};

template <class Act>
void forActiveSeats(INT32 seat, Act act) {
    for (int each = 0; each < kSeats; ++each)
        if ((seat == kEverySeat || each == seat) && CurGame->seatActive(each)) act(each);
}

}  // namespace

void StartSelectMusic(INT32 seat) {
    forActiveSeats(seat, [](int each) {
        if (SelectMusicSlot[each] != kNoSound) return;
        SelectMusicSlot[each] = PlayPlayerSound(CurGame->SoundNumbers[EventAttractMusic], each);
    });
}

void StopSelectMusic(INT32 seat) {
    forActiveSeats(seat, [](int each) {
        if (SelectMusicSlot[each] == kNoSound) return;
        StopSound(UINT8(unitOfConsole(CurGame->Console[each])), SelectMusicSlot[each]);
        SelectMusicSlot[each] = kNoSound;
    });
}

}  // namespace plh
