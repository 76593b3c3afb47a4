#include "games/PLH/play/level_start.h"

#include <memory>
#include <new>

#include "games/PLH/core/level_files.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/play/hits.h"
#include "games/PLH/play/level_music.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/views.h"
#include "pc/timing.h"
#include "pix.h"

namespace plh {
namespace {

constexpr FLOAT32 kDepthCue = 20000.0f;
constexpr FLOAT32 kTimeShownUntilTicked = 599.0f;
constexpr FLOAT32 kLateLevelBonus = 30.0f;  // on levels 5 to 7

enum Step : UINT8 { EmptyTables, ReadAndBuild, StartLevel };

void resetSeats(GAMEDATA& game) {
    for (int seat = 0; seat < kSeats; ++seat) {
        game.HeadAzimuth[seat] = game.TurnCount[seat] = 0;
        game.Buttons[seat] = 0;
        game.NextShotTime[seat] = game.HitTime[seat] = 0;
        if (game.Level == 1) game.Score[seat] = game.BankedScore[seat] = 0;
    }
}

void emptyTables(GAMEDATA& game) {
    LoadViewFile(game.Level, game);
    if (game.Level > 0) LoadRouteFile(game.Level, game);
    DefineBackground();
    DebugPrint("Initialising Level (Game %i, Level %i) \n", game.GameNumber, game.Level);
    resetSeats(game);
    ModelsOf(game).freeSlots();
    game.FlashStart.fill(0);
    game.Speech = {};
    game.BodyCount = kSeats;
    game.KnockedOutSeat = 0;
    game.ModelsUsed = 0;
    game.GameFinished = game.EndLevelState = game.LevelWinner = 0;
    game.EntityCount = 0;
    ResetLevelTables();
    game.LevelInitStep = ReadAndBuild;
}

void buildLevel(GAMEDATA& game) {
    const std::unique_ptr<LevelRecord[]> buffer(new (std::nothrow) LevelRecord[kMostLevelRecords]);
    if (!buffer) {
        const char* kStars = "***********************************************\n";
        for (int line = 0; line < 3; ++line) DebugPrint("%s", kStars);
        DebugPrint("\n");
        DebugPrint("NOT ENOUGH MEMORY AVAILABLE TO LOAD LEVEL %i !!!\a\a\a\a\n\n", game.Level);
        for (int line = 0; line < 3; ++line) DebugPrint("%s", kStars);
        game.Level = game.Level >= kLastLevel ? 1 : game.Level + 1;
        game.LevelInitStep = EmptyTables;
        return;
    }
    const int count = LoadLevelFile(game.Level, LevelBuffer(buffer.get(), kMostLevelRecords));
    BuildLevel({buffer.get(), static_cast<std::size_t>(count)});
    game.LevelInitStep = StartLevel;
}

void startClock(GAMEDATA& game) {
    game.EndLevelTime = 0;
    game.LevelStartTime = Now;
    if (game.Level > 0) {
        game.CarriedTime = game.TimeLeftAtEnd * 0.5f;
        if (game.Level >= 5) game.CarriedTime += kLateLevelBonus;
    }
    game.TimeLeft = kTimeShownUntilTicked;
}

void startLevel(GAMEDATA& game) {
    DebugPrint("Models used in level = %i out of %i\n", game.ModelsUsed, kModelEntries);
    ResetSeatViews(game);
    game.LevelStartClock = pc::processClock();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!game.seatActive(seat)) continue;
        if (game.Level > 0 && !CameraMachine) ShowTargetIcons(seat);
        const int unit = unitOfConsole(game.Console[seat]);
        ViewPolys[unit] = 0;
        game.VIEWCLIP[unit] = kViewClip;
        ChannelFade[unit] = 1.0f;
    }
    StartLevelMusic(game);
    startClock(game);
    PIX_SetPixelSize(HW_Active, PIX_16);
    game.GameOver = NotOver;
    game.LevelInitStep = kLevelReady;
}

}  // namespace

void InitSetupGame(GAMEDATA& game) {
    game.Attract = 1;
    game.Playing = 0;
    game.Level = 0;
    game.LevelInitStep = EmptyTables;
    game.GameFinished = 0;
    game.Console.fill(kNoConsole);
    game.SeatFlags.fill(0);
    game.VIEWCLIP.fill(kViewClip);
}

void InitGame() {
    GAMEDATA& game = *CurGame;
    DebugPrint("Initialising Game %i \n", game.GameNumber);
    game.GameFinished = 0;
    game.LevelInitStep = EmptyTables;
    game.AIEnabled = 1;
    if (CameraMachine) game.CameraViewMode = 1;
    game.Score.fill(0);
    game.BankedScore.fill(0);
    const auto seated = [&](int seat) { return game.Console[seat] != kNoConsole; };
    game.NetworkGame = LinkRoleSetting != LinkNone && (seated(0) || seated(1)) && (seated(2) || seated(3));
    game.GameMachineBase = static_cast<INT16>(MachineBase);
    game.GameIsMaster = IsMaster;
    game.GameIsSlave = IsSlave;
    game.GameStarted = 1;
    game.TickCount = 0;
    game.TimeLeftAtEnd = 0;
    game.CarriedTime = 0;
    game.LevelFlag8 = 0;
    ResetHits(game);
    for (int seat = 0; seat < kSeats; ++seat)
        if (game.seatActive(seat)) SetListener(seat % kUnits, &SeatOf(seat).SeatView.mat);
}

void InitLevel() {
    GAMEDATA& game = *CurGame;
    switch (game.LevelInitStep) {
        case EmptyTables: emptyTables(game); break;
        case ReadAndBuild: buildLevel(game); break;
        case StartLevel: startLevel(game); return;
        default: return;
    }
    PIX_SetDepthCue(kDepthCue);
}

}  // namespace plh
