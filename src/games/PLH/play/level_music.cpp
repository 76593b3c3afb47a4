#include "games/PLH/play/level_music.h"

#include <array>

#include "games/PLH/scene/sound.h"

namespace plh {
namespace {

constexpr FLOAT32 kBetweenTracks = 0.2f;
constexpr FLOAT32 kNever = 1.0e9f;
constexpr FLOAT32 kPlayed = 1.0e6f;  // from the moment a follow-on has been called

// The follow-on tracks by level: A the level's briefing, where it has one, and B its long tune. A track below 1
// is none, and the start room plays neither.
constexpr std::array<INT32, kLastLevel + 1> kTuneA{
    -1,
    BriefingBackOffices,
    BriefingDepositClosets,
    BriefingCornerVaults,
    BriefingCountingHouse,
    BriefingStrongroomWing,
    -1,
    -1,
};
constexpr std::array<INT32, kLastLevel + 1> kTuneB{
    -1, TuneOffices, TuneLobby, TuneDucts, TuneVaults, TuneOffices, TuneLobby, TuneDucts,
};

int seatsInGame(const GAMEDATA& game) {
    int count = 0;
    for (const INT8 console : game.Console) count += console != kNoConsole;
    return count;
}

}  // namespace

void StartLevelMusic(GAMEDATA& game) {
    if (game.Level == 0 || game.Attract || game.Level > kLastLevel) return;
    const INT32 own = levelStartTrack(game.Level);
    const INT32 second = game.Level == 1 && seatsInGame(game) < 2 ? -1 : kTuneA[game.Level];
    PlayCD(own, kEverySeat);
    if (second >= 1) {
        game.NextTuneTime = Now + kTrackLength[own] + kBetweenTracks;
        game.NextTuneTime2 = game.NextTuneTime + kTrackLength[second] + kBetweenTracks;
    } else {
        game.NextTuneTime = kNever;
        game.NextTuneTime2 = Now + kTrackLength[own] + kBetweenTracks;
    }
}

void UpdateLevelMusic(GAMEDATA& game) {
    if (CameraMachine || game.Level == 0 || game.Attract || game.Level > kLastLevel) return;
    if (Now > game.NextTuneTime) {
        PlayCD(kTuneA[game.Level], kEverySeat);
        game.NextTuneTime = Now + kPlayed;
    }
    if (Now > game.NextTuneTime2) {
        PlayCD(kTuneB[game.Level], kEverySeat);
        game.NextTuneTime2 = Now + kPlayed;
    }
}

}  // namespace plh
