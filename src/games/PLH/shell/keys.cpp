// The experience frame's keys, with the camera machine's view keys.
#include "games/PLH/shell/keys.h"

#include <array>
#include <string_view>

#include "exp.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/scene/text_screens.h"
#include "games/PLH/shell/main_loop.h"
#include "games/PLH/world/cameras.h"
#include "games/PLH/world/model_table.h"
#include "key.h"
#include "pix.h"
#include "txt.h"

namespace plh {
namespace {

constexpr QrcKeyCode kPoundKey = 156;

struct ViewKey {
    QrcKeyCode key;
    CameraViewTypes view;
    std::string_view shown;
};

constexpr std::array<ViewKey, 6> kViewKeys{{
    {'!', AutoView, "Auto View Type\n"},
    {'"', FixedCameraView, "Fixed Camera View\n"},
    {kPoundKey, PlayersView, "Player's View\n"},
    {'$', CloseUpView, "Close up on player View\n"},
    {'%', TeleportView, "Teleport View\n"},
    {'^', SpinView, "Spin View\n"},
}};

void followGame(INT32 number) { KeyGame = SwitchCameraGame(KeyGame, number); }

void followSeat(INT32 seat) {
    if (GAMEDATA* game = GetGame(KeyGame)) {
        CurGame = game;
        SwitchCameraPlayer(seat);
    }
}

void setCreditMode(QrcKey key) {
    const bool device = key.shiftPressed();
    for (int unit = 0; unit < kUnits; ++unit)
        EXP_SetCreditMode(playerOfUnit(unit), device ? EXP_CREDIT_DEVICE : EXP_CREDIT_CONTINUAL);
    DebugPrint("%s", device ? "\nDevice credit mode \n" : "\nContinual credit mode \n");
}

bool cameraKey(QrcKeyCode code) {
    for (const ViewKey& view : kViewKeys) {
        if (code != view.key) continue;
        CameraViewType = view.view;
        DebugPrint("%s", view.shown);
        return true;
    }
    if (code == '0') {
        AutoCamera = !AutoCamera;
        DebugPrint("Auto Camera %s\n", AutoCamera ? "ON" : "OFF");
        return true;
    }
    if (AutoCamera || code < '1' || code > '8') return false;
    if (code <= '4')
        followGame(code - '1');
    else
        followSeat(code - '5');
    return true;
}

}  // namespace

void FindKeyGame() {
    if (CameraMachine || GetGame(KeyGame)) return;
    KeyGame = (KeyGame + 1) % kGameNumbers;
    DebugPrint("\nKEYGAME = %i  \n", KeyGame);
}

void RequestExit() {
    constexpr PIXCOL kBlack{0, 0, 0, 0};
    PIX_SetBufferClearMode(PIX_CLEAR_COLOUR, &kBlack);
    GAMEDATA* const current = CurGame;
    for (INT32 number = 0; number < kGameNumbers; ++number) {
        if (GAMEDATA* game = GetGame(number); game && game->Playing) {
            CurGame = game;
            RemoveAllModels();
        }
    }
    CurGame = current;
    ExitRequested = true;
}

void HandleStandardKeys() {
    FindKeyGame();
    QrcKey key;
    if (!key.getKey()) return;
    EXP_StandardKey(key);
    const QrcKeyCode code = key.value();
    if (cameraKey(code)) return;
    switch (code) {
        case ESC: return RequestExit();
        case 'n':
        case 'N':
            if (GAMEDATA* game = GetGame(KeyGame)) game->GameFinished = 1;
            return;
        case 'd':
            DiagnosticsMode = !DiagnosticsMode;
            LogMessage("Messages %s\n", DiagnosticsMode ? "ON" : "OFF");
            return;
        case F9: return setCreditMode(key);
        case F10:
            MessagesOff = !MessagesOff;
            if (!MessagesOff) ShowStatisticsScreen();
            return;
        case F12:
            StandardKeys = false;
            LogMessage("\nUsing old keys\n");
            return;
    }
}

}  // namespace plh
