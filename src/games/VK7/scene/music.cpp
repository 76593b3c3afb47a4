#include "games/VK7/scene/music.h"

#include <algorithm>
#include <string>

#include "cd.h"
#include "ctrl.h"
#include "exp.h"

namespace vk7 {

// Tracks are played by number, so the lists are only read to tell the operator of a bad disc.
void CDMUSIC_init() {
    constexpr int kLongestList = 50;
    std::array<INT32, kLongestList> tracks{};
    for (int seat = 0; seat < kSeats; ++seat) {
        const INT32 result = EXP_GetAudioTrackList(cardOfSeat(seat), std::string(kDiscCode).c_str(), tracks);
        if (result < 0) EXP_PrintError(result);
    }
}

void CDMUSIC_play(int seat, Music music) {
    if (noCD || !cdUsable[seat] || music == Music::None) return;
    const INT32 result = CD_PlayTrack(cardOfSeat(seat), trackOf(music), CD_CHANNELS_BOTH, CD_PRIORITY_NOW);
    if (result < 0) CD_PrintError(result);
}

void CDMUSIC_pause(int seat) {
    if (!noCD) CD_Pause(cardOfSeat(seat));
}

void CDMUSIC_fade(UINT32 players, float level) {
    CTRL_SetFade(players, CTRL_SIGNAL_CD, CTRL_TO_EXTERNAL | CTRL_TO_GLOAMCAP, CTRL_BOTH_CHANNELS,
                 std::clamp(level, 0.0f, 1.0f));
}

}  // namespace vk7
