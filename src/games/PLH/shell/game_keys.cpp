// The operator's keys for the game that the keys act on. They work only once that game has started.
#include <algorithm>
#include <array>
#include <string_view>

#include "cd.h"
#include "games/PLH/core/debug_switches.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/shell/keys.h"
#include "games/PLH/shell/main_loop.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/PLH/world/world.h"
#include "txt.h"

namespace plh {
namespace {

constexpr QrcKeyCode kExtraTimeKey = 221;
constexpr FLOAT32 kLastSeconds = 5.0f;
constexpr FLOAT32 kExtraSeconds = 60.0f;
constexpr FLOAT32 kViewStep = 100.0f;
constexpr INT16 kLastEntity = kBodies - 1;
constexpr INT32 kCdDrive = 1;
constexpr INT32 kCdPlaying = 1;
constexpr INT32 kLastTestTrack = 11;

INT32 CDTestTrack = 1;

// Only a PC that keeps the game's clock works out what is left.
bool keepsClock(const GAMEDATA& game) { return !CameraMachine && !(game.NetworkGame && IsSlave); }

void showTimeLeft(GAMEDATA& game) {
    if (keepsClock(game))
        game.TimeLeft = static_cast<FLOAT32>(TimeLimitSeconds) + game.LevelStartTime + game.CarriedTime - Now;
    DebugPrint("Game Time Left = %i \n", static_cast<INT32>(game.TimeLeft));
}

void endSoon(GAMEDATA& game) {
    DebugPrint("GAME OVER !!!!!!\n");
    game.LevelStartTime = Now + kLastSeconds - static_cast<FLOAT32>(TimeLimitSeconds) - game.CarriedTime;
    showTimeLeft(game);
}

void giveExtraTime(GAMEDATA& game) {
    DebugPrint("Extra Time !! \n");
    game.CarriedTime += kExtraSeconds;
    showTimeLeft(game);
}

void finishLevel(GAMEDATA& game) {
    constexpr INT32 kLastSelectStage = 21;
    if (game.Level > 0)
        game.LevelWinner = 1;
    else
        game.Select[0].SelectStage = kLastSelectStage;
    for (int seat = 1; seat < kSeats; ++seat) game.Select[seat].SelectStage = kLastSelectStage;
}

bool viewOffsetKey(GAMEDATA& game, QrcKeyCode key) {
    struct Offset {
        char up, down;
        int axis;
    };
    constexpr Offset kOffsets[] = {{'d', 'c', 0}, {'s', 'x', 1}, {'a', 'z', 2}};
    for (const Offset& offset : kOffsets) {
        if (key != offset.up && key != offset.down) continue;
        game.ViewOffset[offset.axis] += key == offset.up ? kViewStep : -kViewStep;
        return true;
    }
    if (key != 'r') return false;
    game.ViewOffset.fill(0);
    return true;
}

void toggle(INT16& value) { value = !value; }

struct Method {
    std::string_view shown;
    int align;
};

constexpr std::array<Method, 6> kMethods{{
    {"Method 0 : Move in direction of vision                    \n", 0},
    {"Method 1 : Move in direction of vision + alignment        \n", 75},
    {"Method 2 : Move towards hand                              \n", 0},
    {"Move Method = Move in direction pointed to by gun         \n", 0},
    {"Move Method = Move in direction pointed to by gun + align \n", 100},
    {"Move Method = Average angle of head and gun                \n", 0},
}};

// From the last method round to the first of the three that follow the gun.
void nextMoveMethod(GAMEDATA& game) {
    MoveMethod = MoveMethod + 1 == static_cast<int>(kMethods.size()) ? AlongGun : MoveMethod + 1;
    DebugPrint("%s", kMethods[MoveMethod].shown);
    ViewAlign = kMethods[MoveMethod].align;
    game.TurnCount.fill(0);
}

void cdKey(QrcKeyCode key) {
    if (key == 'p') {
        if (CD_GetStatus(kCdDrive, CD_STATUS_PLAYING) == kCdPlaying)
            CD_Pause(kCdDrive);
        else
            CD_Resume(kCdDrive);
        return;
    }
    if (key == 'P') {
        if (CD_GetStatus(kCdDrive, CD_STATUS_PLAYING) != 0)
            CD_Stop(kCdDrive);
        else
            CD_PlayTrack(kCdDrive, CDTestTrack, CD_CHANNELS_BOTH, CD_PRIORITY_NOW);
        return;
    }
    CDTestTrack = std::clamp(CDTestTrack + (key == ']' ? 1 : -1), 1, kLastTestTrack);
    CD_PlayTrack(kCdDrive, CDTestTrack, CD_CHANNELS_BOTH, CD_PRIORITY_NOW);
}

// The entity that the dump shows, and the seat that a camera machine follows: one of the 48 bodies.
void stepDebugEntity(GAMEDATA& game, int by) {
    game.DebugEntity = std::clamp(static_cast<INT16>(game.DebugEntity + by), INT16{0}, kLastEntity);
    ModelsOf(game).ViewCell[0] = {};  // so that its view is worked out again
}

// The view follows the hand instead of the head, and the seats then see their own bodies.
void switchViewSensor(GAMEDATA& game) {
    game.DebugSensor = !game.DebugSensor;
    CurGame = &game;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!game.seatActive(seat)) continue;
        if (game.DebugSensor)
            HideBodyParts(BodyAt(seat), seat);
        else
            ShowBodyParts(BodyAt(seat), seat);
    }
}

bool debugKey(GAMEDATA& game, QrcKeyCode key) {
    switch (key) {
        case '/': toggle(game.AIEnabled); return true;
        case '5': game.TurnCount.fill(0); return true;
        case 'g': nextMoveMethod(game); return true;
        case '3': ViewAlign = std::min(ViewAlign + 1, 150); return true;
        case '9': ViewAlign = std::max(ViewAlign - 1, 1); return true;
        case 'n': toggle(WorldOf(game).DoorsOpen); return true;
        case 'f': toggle(game.CameraViewMode); return true;
        case 'm':
        case 'e':
            toggle(key == 'm' ? game.DebugBlock : game.DumpEntity);
            TXT_ClearScreen();
            return true;
        case 't':
        case 'y': stepDebugEntity(game, key == 'y' ? 1 : -1); return true;
        case 'v': switchViewSensor(game); return true;
        case 'p':
        case 'P':
        case '[':
        case ']': cdKey(key); return true;
    }
    return viewOffsetKey(game, key) || DevelopmentKey(game, key);
}

}  // namespace

void QuitKeyGame() {
    GAMEDATA& game = *GetGame(KeyGame);
    if (game.Attract) return;
    DebugPrint("QUITTING GAME %i\n", KeyGame);
    game.Playing = 0;
    CurGame = &game;
    SeatLightsOff();
    RemoveAllModels();
    CloseGame(KeyGame);
    if (!(IsSlave && game.NetworkGame)) SwitchGame(KeyGame, false);
}

bool HandleGameKey(QrcKeyCode key) {
    GAMEDATA* game = GetGame(KeyGame);
    if (!game || !game->GameStarted) return false;
    switch (key) {
        case 'q': QuitKeyGame(); return true;
        case '`': endSoon(*game); return true;
        case kExtraTimeKey: giveExtraTime(*game); return true;
        case '*': finishLevel(*game); return true;
    }
    return debugKey(*game, key);
}

}  // namespace plh
