#include "games/PLH/core/games.h"

#include <new>

#include "games/PLH/core/link.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/program.h"
#include "games/PLH/core/settings.h"

namespace plh {
namespace {

bool recordTaken(INT32 index) {
    for (const INT32 record : GameIdx)
        if (record == index) return true;
    return false;
}

INT32 openOnCamera(INT32 n) {
    constexpr const char* kCameraRecord[] = {"", "", "(CamGame 0) ", "(CamGame 1) "};
    GAMEDATA* record = RecordAt(n);
    if (!record) {
        DebugPrint("Could not allocate a game structure for game %i \n", n);
        return kNoGame;
    }
    record->GameNumber = static_cast<INT8>(n);
    GameIdx[n] = n;
    DebugPrint("Game %i opened, game structure %i %s\n", n, n, kCameraRecord[n]);
    return n;
}

INT32 openOnPlayerPc(INT32 n) {
    for (INT32 index = 0; index < static_cast<INT32>(GameRecords.size()); ++index) {
        if (recordTaken(index)) continue;
        GameRecords[index].GameNumber = static_cast<INT8>(n);
        GameIdx[n] = index;
        DebugPrint("Game %i opened, game structure %i \n", n, index);
        return index;
    }
    DebugPrint("Could not allocate a game structure for game %i \n", n);
    return kNoGame;
}

bool isGameNumber(INT32 n) { return n >= 0 && n < kGameNumbers; }

}  // namespace

bool AllocateCameraGames() {
    for (auto& record : CamGame) {
        record.reset(new (std::nothrow) GAMEDATA);
        if (!record) return false;
    }
    return true;
}

void FreeCameraGames() {
    for (auto& record : CamGame) record.reset();
}

GAMEDATA* RecordAt(INT32 index) {
    if (index < 0 || index >= 4) return nullptr;
    if (index < 2) return &GameRecords[index];
    return CamGame[index - 2].get();  // null on a pseudo camera and on a player PC
}

GAMEDATA* GetGame(INT32 n) {
    if (!isGameNumber(n) || GameIdx[n] == kNoGame) return nullptr;
    return RecordAt(CameraMachine ? n : GameIdx[n]);
}

INT32 OpenGame(INT32 n) {
    if (!isGameNumber(n)) return kNoGame;
    if (GameIdx[n] != kNoGame) {
        DebugPrint("Can't open game %i - already open ! \n", n);
        return kNoGame;
    }
    return CameraMachine ? openOnCamera(n) : openOnPlayerPc(n);
}

INT32 CloseGame(INT32 n) {
    if (!isGameNumber(n) || GameIdx[n] == kNoGame) {
        DebugPrint("Could not close game %i, not open \n", n);
        return kNoGame;
    }
    GameIdx[n] = kNoGame;
    DebugPrint("Game %i closed OK \n", n);
    return 0;
}

INT32 FindFreeGame() {
    if (CameraMachine) return 0;
    FreeGameCursor = MachineBase;
    for (int tried = 1; UsedGame[FreeGameCursor] != GameFree; ++tried) {
        if (tried == kGameNumbers) {
            LogMessage("**********\n\a\a\a\a\a\a\a\a\a\a\a\aNO MORE FREE GAMES !! (FindFreeGame) \n********\n");
            PrintGameTables();
            return kNoGame;
        }
        FreeGameCursor = (FreeGameCursor + 1) % kGameNumbers;
    }
    PrintGameTables();
    DebugPrint("FOUND A FREE GAME %i \n", FreeGameCursor);
    return FreeGameCursor;
}

void SwitchGame(INT32 n, bool on) {
    if (CameraMachine || !isGameNumber(n)) return;
    UsedGame[n] = on ? GameHere : GameFree;
    // The message window shows a line a print, so the line is written whole.
    const bool broadcast = (LinkRoleSetting != LinkNone || CameraFitted) && Running;
    if (broadcast) SendAtom(GameSwitchAtom{static_cast<UINT8>(n), on}, false);
    DebugPrint("Game %i switched %s - %s\n", n, on ? "ON" : "OFF", broadcast ? "Broadcast too.. " : "");
}

void PrintGameTables() {
    DebugPrint("UsedGame[] = %2i %2i %2i %2i \n", UsedGame[0], UsedGame[1], UsedGame[2], UsedGame[3]);
    DebugPrint("DemoGame[] = %2i %2i         \n", DemoGame[0], DemoGame[1]);
    DebugPrint("GameIdx[]  = %2i %2i %2i %2i \n", GameIdx[0], GameIdx[1], GameIdx[2], GameIdx[3]);
}

}  // namespace plh
