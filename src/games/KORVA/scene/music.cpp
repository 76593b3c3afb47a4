#include "games/KORVA/scene/music.h"

#include <array>

#include "cd.h"
#include "exp.h"
#include "games/KORVA/core/game.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/messages.h"

namespace korva {
namespace {

constexpr int kListLength = 50;

PerSeat<std::array<INT32, kListLength>> track_list{};
PerSeat<INT16> has_tracks{};

INT32 driveOf(int game) { return game == first_game ? 1 : 2; }

bool playable(int game) { return cd_status == 0 && has_tracks[seatOf(game)] != 0; }

void report(INT32 result) {
    const CHAR* text = CD_GetErrorText(result);
    MSG_print("%s", text ? text : "");
}

}  // namespace

void CDMUSIC_get_tracks() {
    for (int seat = 0; seat < kSeats; ++seat) {
        const INT32 result = EXP_GetAudioTrackList(seat + 1, kExperienceCode, track_list[seat]);
        if (result < 0) {
            const CHAR* text = EXP_GetErrorText(result);
            MSG_print_startup("%s", text ? text : "");
            continue;
        }
        has_tracks[seat] = 1;
    }
}

void CDMUSIC_forget_second_drive() { has_tracks[1] = 0; }

void CDMUSIC_play(int game, Music track) {
    if (!playable(game)) return;
    const INT32 entry = track_list[seatOf(game)][static_cast<int>(track) - 1];
    if (const INT32 result = CD_PlayTrack(driveOf(game), entry, CD_CHANNELS_BOTH, CD_PRIORITY_NOW); result < 0)
        report(result);
}

void CDMUSIC_pause(int game) {
    if (!playable(game)) return;
    if (const INT32 result = CD_Pause(driveOf(game)); result < 0) report(result);
}

}  // namespace korva
