// The end of a level or of a game, as the main loop finds it after the game's tick.
#include <algorithm>

#include "games/PLH/core/games.h"
#include "games/PLH/core/hiscores.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/defs/files.h"
#include "games/PLH/play/level_start.h"
#include "games/PLH/play/select_music.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/shell/main_loop.h"
#include "games/PLH/shows/attract.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/resources.h"
#include "pc/file.h"

namespace plh {
namespace {

// The knocked-out player leaves; a network game whose seats on one PC are all gone goes on at the other.
// True when this PC has handed the game over.
bool removeKnockedOut(GAMEDATA& game) {
    if (game.KnockedOutSeat <= 0 || game.KnockedOutSeat > kSeats) return false;
    const int seat = game.KnockedOutSeat - 1;
    game.SeatFlags[seat] &= ~(SeatInGame | SeatAtOtherPc);
    game.Console[seat] = kNoConsole;
    DebugPrint("GAME %i PLAYER %i REMOVED...\n", game.GameNumber, seat);
    if (!game.NetworkGame || (game.SeatFlags[partnerOf(seat)] & SeatInGame)) return false;
    game.NetworkGame = 0;
    if (CameraMachine) return false;
    if ((seat & kConsolePcBit) == MachineBase) {
        game.GameOver = TimeRanOut;
        UsedGame[game.GameNumber] = GameElsewhere;
        return true;
    }
    UsedGame[game.GameNumber] = GameHere;
    return false;
}

// Attract starts again on every record that no longer plays.
void restartIdleAttract() {
    for (INT32 number = 0; number < kGameNumbers; ++number) {
        GAMEDATA* other = GetGame(number);
        if (!other) continue;
        const bool anySeat = std::ranges::any_of(other->SeatFlags, [](UINT32 flags) { return flags & SeatInGame; });
        if (!anySeat || other->Attract || !other->Playing) other->AttractTime = 0;
    }
}

void closeFinishedGame(GAMEDATA& game, bool handedOver) {
    game.Playing = 0;
    SeatLightsOff();
    restartIdleAttract();
    SaveHiscores();
    const INT32 number = game.GameNumber;
    CloseGame(number);
    const bool slaveOfNetworkGame = IsSlave && game.NetworkGame;
    if (!handedOver && !slaveOfNetworkGame) SwitchGame(number, false);
}

}  // namespace

void SeatLightsOff() {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!CurGame->seatActive(seat)) continue;
        const auto hw = static_cast<UINT32>(unitOfConsole(CurGame->Console[seat]) + 1);
        SetLights(hw, 1, LightOff);
        SetLights(hw, 2, LightOff);
    }
}

void SaveHiscores() {
    if (!pc::saveFile(kHiscoreFile, HiscoreBytes(HiscoreTable)))
        LogMessage("Could not save the high scores in %s", kHiscoreFile);
}

void EndGame() {
    GAMEDATA& game = *CurGame;
    RemoveAllModels();
    StopSelectMusic(kEverySeat);
    const bool handedOver = removeKnockedOut(game);
    game.Induction = 0;
    if (game.GameOver) return closeFinishedGame(game, handedOver);
    if (game.Level == 0) PlayPlayerSound(game.SoundNumbers[EventAttractCrowd], kEverySeat);
    game.Level = static_cast<UINT8>(game.Level + 1);
    const Rgb colour = LevelPen(game.Level, kMaterialPen);
    SetMaterials(colour, colour);
    game.LevelInitStep = 0;
    InitLevel();
}

}  // namespace plh
