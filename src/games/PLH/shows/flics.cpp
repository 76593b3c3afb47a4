// The films of the attract cycle: eight in turn over both units, with their CD tracks and crowd cues. There is
// one film player, so the unit that runs them holds both headsets' pictures while they play.
#include <array>

#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/defs/films.h"
#include "games/PLH/defs/sounds.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/shows/attract.h"
#include "games/PLH/shows/attract_units.h"
#include "pix.h"

namespace plh {
namespace {

constexpr INT32 kLastFilm = static_cast<INT32>(kAttractFilms.size()), kSequenceOver = kLastFilm + 1;
constexpr INT32 kCrowdFilm = 2;  // its track starts at a frame of its own
constexpr SoundEvent kKeyClick = static_cast<SoundEvent>(130);
constexpr INT32 kCueFrame = 4, kClickFrame = 10, kCrowdTrackFrame = 12;
constexpr FLOAT32 kLastCrowdLead = 0.5f;

bool playerOpen = false;  // the library's player holds a film

bool unitActive(INT32 unit) { return (HW_Active & (1u << unit)) != 0; }

void bothCards(SoundEvent event) {
    const INT32 sound = CurGame->SoundNumbers[event];
    for (UINT8 card = 1; card <= kUnits; ++card) Play2DSample(card, sound, kAnyChannel, SoundVolume(sound), 0);
}

void bothTracks(INT32 track) {
    for (INT32 unit = 0; unit < kUnits; ++unit) PlayCDHW(track, unit);
}

void hideOnBoth(bool prompt) {
    for (INT32 unit = 0; unit < kUnits; ++unit) {
        if (!unitActive(unit)) continue;
        if (prompt) HideAttractText(CreditPromptText, unit);
        HideIntroAll(unit);
    }
}

// A film that can't be opened is passed over with its line: its time has passed already, so the next opens.
void openFilm() {
    if (FlicIndex == 0) {
        ClearAttractBackground();
        hideOnBoth(true);
    }
    hideOnBoth(false);
    if (FlicIndex > 0) CloseAttractFlic("CloseFLIC");
    const FilmShowing& film = kAttractFilms[FlicIndex];
    const INT32 result = PIX_OpenFlic(film.file, PIX_FLIC_SCREEN, &FlicInfo);
    if (result != 0) {
        const char* reason = PIX_GetErrorText(result);
        LogMessage("InitFLIC : %s %s\n", reason ? reason : "", film.file);
        return;
    }
    playerOpen = true;
    FlicFramesShown = 0;
    FlicOpen = 1;
    CurGame->AttractTime = Now + film.seconds;
}

void cues() {
    if (FlicIndex == 0 && FlicFramesShown == kCueFrame) bothCards(EventFlicCue);
    if (FlicIndex == kCrowdFilm && FlicFramesShown == kClickFrame) bothCards(kKeyClick);
    if (FlicIndex == kCrowdFilm && FlicFramesShown == kCrowdTrackFrame) bothTracks(kAttractFilms[kCrowdFilm].track);
    if (FlicIndex != kLastFilm || Now < CurGame->AttractTime - kLastCrowdLead) return;
    const INT32 crowd = CurGame->SoundNumbers[EventAttractCrowd];
    for (INT32 unit = 0; unit < kUnits; ++unit) {
        if (!unitActive(unit) || FlicCueDone[unit]) continue;
        Play2DSample(static_cast<UINT8>(unit + 1), crowd, kAnyChannel, SoundVolume(crowd), 0);
        DebugPrint("Last Crowd Noise Played:%d\n", unit);
        FlicCueDone[unit] = 1;
    }
}

bool nextFilm() {
    ++FlicIndex;
    if (FlicIndex == kLastFilm) {
        bothTracks(kAttractClosingTrack);
        CurGame->AttractTime = Now + kClosingSeconds;
        return false;
    }
    FlicOpen = 0;
    if (FlicIndex < kLastFilm) {
        if (FlicIndex != kCrowdFilm && kAttractFilms[FlicIndex].track) bothTracks(kAttractFilms[FlicIndex].track);
        return false;
    }
    CloseAttractFlic("Last CloseFLIC");
    ClearAttractBackground();
    hideOnBoth(true);
    return true;
}

}  // namespace

bool PlayFlics() {
    if (FlicIndex >= kSequenceOver) FlicIndex = 0;
    if (!FlicOpen && FlicIndex < kLastFilm) openFilm();
    cues();
    if (Now <= CurGame->AttractTime) return false;
    return nextFilm();
}

void CloseAttractFlic(const char* line) {
    if (!playerOpen) return;
    playerOpen = false;
    FlicOpen = 0;
    const INT32 result = PIX_CloseFlic();
    if (result == 0) return DebugPrint("%s OK \n", line);
    const char* reason = PIX_GetErrorText(result);
    DebugPrint("%s : %s\n", line, reason ? reason : "");
}

bool AttractFlicOpen() { return FlicOpen && playerOpen; }

void ShowAttractFlicFrame() {
    if (FlicFramesShown == 0) PIX_SetPixelSize(PIX_ALL_CHANNELS, 0);
    const INT32 limit = FlicIndex < kLastFilm ? kAttractFilms[FlicIndex].frameLimit : 0;
    if (limit != 0 && FlicFramesShown >= limit) return;
    const INT32 result = PIX_ShowFlicFrame(kFilmX, kFilmY, 0, &FlicInfo);
    if (result < 0) {
        LogMessage("ReadFLIC ERROR :\n");
        PIX_PrintError(result);
    }
    ++FlicFramesShown;
}

bool AttractHoldsFrame() {
    const GAMEDATA* game = GetGame(DemoGame[0]);
    return game && game->Attract && AttractOf(*game).AttractState == FlicState;
}

}  // namespace plh
