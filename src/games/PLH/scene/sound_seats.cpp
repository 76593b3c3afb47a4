// The sounds and music that game code asks for by seat: which seats this PC serves, and on which card or drive.
#include <cmath>

#include "cd.h"
#include "ctrl.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/scene/sound.h"

namespace plh {
namespace {

constexpr int kFreeForFootsteps = 24;  // the two footsteps are heard only while a card has this many free slots

struct Route {
    UINT32 signal, destination;
};
// Everything else stays off on both mix buses.
constexpr Route kRoutes[] = {
    {CTRL_SIGNAL_GLOAMCAP_MASTER, CTRL_TO_GLOAMCAP},
    {CTRL_SIGNAL_EXTERNAL_MASTER, CTRL_TO_EXTERNAL},
    {CTRL_SIGNAL_FX, CTRL_TO_EXTERNAL},
    {CTRL_SIGNAL_CD, CTRL_TO_EXTERNAL},
    {CTRL_SIGNAL_MIC, CTRL_TO_GLOAMCAP},
    {CTRL_SIGNAL_MICNET, CTRL_TO_GLOAMCAP},
    {CTRL_SIGNAL_EXTERNAL, CTRL_TO_GLOAMCAP},
};
constexpr UINT32 kEverySignal = 0x3FF;

void routeAudio() {
    CTRL_SetAudioSwitch(CTRL_ALL_PLAYERS, kEverySignal, CTRL_TO_EXTERNAL | CTRL_TO_GLOAMCAP, CTRL_BOTH_CHANNELS,
                        CTRL_OFF);
    for (const Route& route : kRoutes)
        CTRL_SetAudioSwitch(CTRL_ALL_PLAYERS, route.signal, route.destination, CTRL_BOTH_CHANNELS, CTRL_ON);
}

bool served(const GAMEDATA& game, int seat, INT32 wanted) {
    if (wanted != kEverySeat && wanted != seat) return false;
    if ((game.SeatFlags[seat] & SeatInGame) == 0) return false;
    if (game.Console[seat] == kNoConsole) return false;
    if (game.NetworkGame && ((game.Console[seat] & kConsolePcBit) != 0) != (MachineBase != 0)) return false;
    return !(wanted == kEverySeat && game.KnockedOutSeat == seat + 1);
}

UINT8 cardOfSeat(const GAMEDATA& game, int seat) { return static_cast<UINT8>(1 + unitOfConsole(game.Console[seat])); }

INT32 physicalTrack(INT32 track, int drive) {
    if (FixCD) return FirstCDTrack + track;
    return track >= 0 && track < kMostAudioTracks ? AudioTracks[drive][track] : 0;
}

void playTrack(INT32 track, int drive) {
    if (drive >= CD_Active) return;
    const FLOAT32 length = track >= 0 && track < kLogicalTracks ? kTrackLength[track] : 0;
    const CDTIME start{0, 0, 0};
    const CDTIME end{0, static_cast<INT32>(std::trunc(length)) + 1, 0};
    CD_PlayRangeTime(drive + 1, physicalTrack(track, drive), start, end, CD_RANGE_END, CD_CHANNELS_BOTH,
                     CD_PRIORITY_NOW);
}

}  // namespace

void InitSound() {
    routeAudio();
    OpenSound();
    CurGame->SoundNumbers = defaultSoundNumbers();
}

UINT8 PlayPlayerSound(INT32 sound, INT32 seat) {
    if (CameraMachine || !CurGame) return kNoSound;
    const UINT8 flags = sound & kDuckingSound ? kDuck : 0;
    sound &= ~kDuckingSound;
    UINT8 slot = kNoSound;
    for (int each = 0; each < kSeats; ++each) {
        if (served(*CurGame, each, seat))
            slot = Play2DSample(cardOfSeat(*CurGame, each), sound, kAnyChannel, SoundVolume(sound), flags);
    }
    return slot;
}

UINT8 PlayWorldSound(INT32 sound, INT32 seat, const QRCMAT& object) {
    if (CameraMachine || !CurGame) return kNoSound;
    const UINT8 flags = sound & kDuckingSound ? kDuck : 0;
    sound &= ~kDuckingSound;
    const bool footstep =
        sound == CurGame->SoundNumbers[EventFootstepLeft] || sound == CurGame->SoundNumbers[EventFootstepRight];
    const QRCVEC at = object.row(QRCMAT::Position);
    UINT8 slot = kNoSound;
    for (int each = 0; each < kSeats; ++each) {
        if (!served(*CurGame, each, seat)) continue;
        const UINT8 card = cardOfSeat(*CurGame, each);
        if (footstep && SoundCards[card - 1].FreeCount < kFreeForFootsteps) continue;
        slot = Play3DSample(card, sound, kAnyChannel, SoundVolume(sound), flags, at);
    }
    return slot;
}

void PlayCD(INT32 track, INT32 seat) {
    if (!CurGame) return;
    if (CameraMachine && CurGame != HeardGame) return;
    DebugPrint("PLAYCD Track %i, Player %i\n", track, seat);
    for (int each = 0; each < kSeats; ++each) {
        if (!served(*CurGame, each, seat)) continue;
        if (CameraMachine) return playTrack(track, 0);
        playTrack(track, unitOfConsole(CurGame->Console[each]));
    }
}

void PlayCDHW(INT32 track, INT32 unit) {
    DebugPrint("PLAYCDHW Track %i, Card %i\n", track, unit);
    if (unit >= 0 && unit < kUnits) playTrack(track, unit);
}

}  // namespace plh
