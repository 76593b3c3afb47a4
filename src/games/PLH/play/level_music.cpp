#include "games/PLH/play/level_music.h"

#include <array>

#include "games/PLH/scene/sound.h"

namespace plh {
namespace {

constexpr int kFirstLevelTrack = 31;  // level n's own track is n + 31
constexpr FLOAT32 kBetweenTracks = 0.2f;
constexpr FLOAT32 kNever = 1.0e9f;
constexpr FLOAT32 kPlayed = 1.0e6f;  // from the moment a follow-on has been called

// The follow-on tracks by level; an A below 1 is none.
constexpr std::array<INT32, kLastLevel + 1> kTuneA{-1, 50, 43, 64, 44, 42, -1, -1};
constexpr std::array<INT32, kLastLevel + 1> kTuneB{0, 3, 1, 4, 2, 3, 1, 4};

int seatsInGame(const GAMEDATA& game) {
    int count = 0;
    for (const INT8 console : game.Console) count += console != kNoConsole;
    return count;
}

}  // namespace

void StartLevelMusic(GAMEDATA& game) {
    if (game.Level == 0 || game.Attract || game.Level > kLastLevel) return;
    const INT32 own = game.Level + kFirstLevelTrack;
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
