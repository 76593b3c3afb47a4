#include "games/PLH/shell/main_loop.h"

#include "ctrl.h"
#include "games/PLH/core/frame_stats.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/hiscores.h"
#include "games/PLH/core/link.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/play/enemies.h"
#include "games/PLH/play/game_tick.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/scene/text_screens.h"
#include "games/PLH/shell/keys.h"
#include "games/PLH/shell/link.h"
#include "games/PLH/shell/start_up.h"
#include "games/PLH/shell/trackers.h"
#include "games/PLH/shows/attract.h"
#include "games/PLH/world/cameras.h"
#include "net.h"

namespace plh {
namespace {

constexpr INT32 kNetOverload = 11700;  // bytes received in one pass

INT32 lastSecond = 0;

void readClock() {
    const FLOAT32 previous = Now;
    Now = FrameTimer.time();
    FrameTime = Now - previous;
    NewSecond = static_cast<INT32>(Now) > lastSecond;
    if (!NewSecond) return;
    lastSecond = static_cast<INT32>(Now);
    CheckMemory();
    if (!MessagesOff) UpdateStatistics();
}

void tickGames() {
    for (INT32 number = 0; number < kGameNumbers; ++number) {
        GAMEDATA* game = GetGame(number);
        if (!game || !game->Playing || game->Attract) continue;
        CurGame = game;
        UpdateGame();
        if (game->GameFinished) EndGame();
        ++game->TickCount;
    }
}

void processPackets() {
    NetBytes = NetPad = 0;
    NET_ProcessPackets();
    if (NetBytes > kNetOverload) DebugPrint("Possible NET overload, bytes = %5i (inc %5i Pad)\n", NetBytes, NetPad);
    if (OldSetUpdates) LogMessage("NET bytes = %5i (Dangerous above %5i) \n", NetBytes, kNetOverload);
    NetTotal += NetBytes;
    if (!CameraMachine && NewSecond) SendAtom(HiscoreAtom{HiscoreTable}, false);
    CheckPartner();
}

void clearModelFlags() {
    for (INT32 number = 0; number < kGameNumbers; ++number)
        if (GAMEDATA* game = GetGame(number)) game->ModelDirty.fill(0);
}

void checkSecurity() {
    if (Now <= NextSecurityCheck) return;
    CTRL_CheckSecurity();
    NextSecurityCheck = Now + kSecurityInterval;
}

}  // namespace

void MainLoop() {
    while (!ExitRequested) {
        readClock();
        if (CameraMachine) HeardGame = GetGame(KeyGame);  // the one game whose music it plays
        if (StandardKeys) {
            HandleStandardKeys();
        } else {
            HandleOperatorKeys();
        }
        if (!CameraMachine) ReadTrackers();
        tickGames();
        if (!CameraMachine && LinkRoleSetting != LinkNone && LinkOpen()) processPackets();
        UpdateAttract();
        if (!CameraMachine) UpdateSound();
        if (CameraMachine && AutoCamera) KeyGame = FollowGame(KeyGame);
        RenderFrame();
        clearModelFlags();
        if (CameraMachine) processPackets();
        checkSecurity();
    }
}

}  // namespace plh
