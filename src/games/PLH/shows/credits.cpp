#include "games/PLH/shows/credits.h"

#include <bit>
#include <string>

#include "ctrl.h"
#include "exp.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/play/level_start.h"
#include "games/PLH/shows/attract.h"
#include "games/PLH/shows/attract_units.h"
#include "games/PLH/world/model_table.h"

namespace plh {
namespace {

constexpr FLOAT32 kNetStartGap = 5.0f;  // a later repeat of the same request must not start a second game
constexpr INT32 kPromptX = 175, kPromptY = 214;
constexpr INT16 kGameViewSlots = kUnitSlots, kGameViewLimit = 246;
constexpr INT32 kSeatFree = 0, kSeatBusy = 1, kSeatElsewhere = -1;
constexpr INT32 kChosenForSlave = 3;  // of UsedGame: the master has picked the number, the slave is to open it

INT32 seatOfUnit(INT32 unit) { return MachineBase + unit; }
UINT32 hwOf(INT32 unit) { return static_cast<UINT32>(unit + 1); }
bool unitActive(INT32 unit) { return (HW_Active & (1u << unit)) != 0; }
bool seatReady(INT32 seat) { return SeatBusy[seat] == kSeatFree && SeatWaiting[seat]; }
bool inPlayerIn(UINT32 playerIn, INT32 seat) { return (playerIn >> seat) & 1u; }
bool decidesSharedStarts() { return LinkRoleSetting == LinkNone || (LinkRoleSetting == LinkMaster && IsMaster); }

bool otherSeatReady(INT32 seat) {
    for (INT32 other = 0; other < kSeats; ++other)
        if (other != seat && seatReady(other)) return true;
    return false;
}

void blinkPrompt(INT32 unit, const char* text) {
    if (static_cast<INT32>(Now * 2.0f) % 2 == 1) {
        DrawAttractText(kPromptX, kPromptY, text, AlignCentre, kPromptSlot, unit);
    } else {
        HideAttractText(CreditPromptText, unit);
    }
}

void routeMicrophones(INT32 unit, UINT32 on) {
    CTRL_SetAudioSwitch(playerOfUnit(unit), CTRL_SIGNAL_MIC | CTRL_SIGNAL_MICNET, CTRL_TO_GLOAMCAP, CTRL_BOTH_CHANNELS,
                        on);
}

// A game of several seats shows its link light, a game of one its solo light.
void takeCreditsOfSeats(const GAMEDATA& game) {
    const int seats = std::popcount(PlayerIn);
    for (INT32 unit = 0; unit < kUnits; ++unit) {
        if (!unitActive(unit) || game.Console[seatOfUnit(unit)] == kNoConsole) continue;
        EXP_RemoveCredit(playerOfUnit(unit));
        SetLights(hwOf(unit), 1, seats > 1 ? LightOff : LightOn);
        SetLights(hwOf(unit), 2, seats > 1 ? LightOn : LightOff);
        routeMicrophones(unit, CTRL_ON);
    }
}

void leaveAttractOfPlayers(bool musicLine) {
    for (INT32 unit = 0; unit < kUnits; ++unit)
        if (unitActive(unit) && inPlayerIn(PlayerIn, seatOfUnit(unit))) LeaveAttract(unit, musicLine);
}

// One line of the message window: the seats taking part and their count.
void printPlayersIn() {
    std::string seats;
    for (INT32 seat = 0; seat < kSeats; ++seat) seats += inPlayerIn(PlayerIn, seat) ? "1 " : "0 ";
    DebugPrint("NetWorkGame starting : PlayerIn[] = %s   Players = %i \n", seats, std::popcount(PlayerIn));
}

// Every start ends here, with the game current and its seats filled.
void commonStart(bool shared, INT32 network) {
    GAMEDATA& game = *CurGame;
    ModelTable& models = CurModels();
    models.ViewSlots = kGameViewSlots;
    models.ViewLimit = kGameViewLimit;
    InitGame();
    if (shared) {
        game.NetworkGame = static_cast<INT16>(network);
        printPlayersIn();
        PlayerIn = 0;
    }
    game.Playing = 1;
    game.Attract = 0;
    game.DebugSensor = 0;
    FlicOpen = 0;
    game.Level = 0;
    game.Induction = 1;
    game.LevelInitStep = 0;
    InitLevel();
}

// The first number that neither PC uses, else one that only the other PC holds.
INT32 numberForSlave() {
    for (const INT32 wanted : {GameFree, GameElsewhere})
        for (INT32 number = 0; number < kGameNumbers; ++number)
            if (UsedGame[number] == wanted) return number;
    return kNoGame;
}

void sendStart(INT32 number, UINT32 playerIn, bool network, bool noticeOnly) {
    if (StartLink.sendStart) StartLink.sendStart(number, playerIn, network, noticeOnly);
}

}  // namespace

void RefreshSeatBusy() {
    if (LinkRoleSetting != LinkNone) {
        SeatBusy[MachineBase] = SeatBusy[MachineBase + 1] = kSeatFree;
    } else {
        SeatBusy = {kSeatFree, kSeatFree, kSeatElsewhere, kSeatElsewhere};
    }
    for (INT32 number = 0; number < kGameNumbers; ++number) {
        const GAMEDATA* game = GetGame(number);
        if (!game || !game->Playing || game->Attract) continue;
        for (INT32 seat = MachineBase; seat < MachineBase + kUnits; ++seat)
            if (game->SeatFlags[seat] & SeatInGame) SeatBusy[seat] = kSeatBusy;
    }
    if (CameraMachine) SeatBusy[0] = kSeatBusy;
}

void CreditStep(INT32 unit) {
    if (CameraMachine) return;
    const INT32 seat = seatOfUnit(unit);
    if (EXP_GetCredit(playerOfUnit(unit)) == 1) {
        SeatWaiting[seat] = 1;
        blinkPrompt(unit, "PRESS START");
        SetLights(hwOf(unit), 1, LightFlashing);
        SetLights(hwOf(unit), 2, otherSeatReady(seat) ? LightFlashing : LightOff);
    } else {
        SeatWaiting[seat] = 0;
        blinkPrompt(unit, "INSERT CREDIT");
        SetLights(hwOf(unit), 1, LightOff);
        SetLights(hwOf(unit), 2, LightOff);
    }
}

void ButtonStep() {
    if (CameraMachine) return;
    for (INT32 unit = 0; unit < kUnits; ++unit) {
        const INT32 seat = seatOfUnit(unit);
        if (!unitActive(unit) || !seatReady(seat)) continue;
        UINT32 buttons = 0;
        if (CTRL_GetButton(playerOfUnit(unit), &buttons) != 0) FatalExit("DEMO:CTRL_GetButton(%d)Error", unit + 1);
        if (buttons & CTRL_BUTTON1) {
            EXP_RemoveCredit(playerOfUnit(unit));
            StartSingleGame(unit);
            SetLights(hwOf(unit), 1, LightOn);
            SetLights(hwOf(unit), 2, LightOff);
            SeatWaiting[seat] = 0;
        } else if ((buttons & CTRL_BUTTON2) && otherSeatReady(seat)) {
            NetStartTime = Now - 1.0f;
        }
    }
    if (LinkRoleSetting != LinkNone && StartLink.sendAttract) StartLink.sendAttract(OwnAttractAtom());
}

void NetworkStartStep() {
    if (CameraMachine || NetStartTime <= 0 || !decidesSharedStarts()) return;
    if (Now - LastNetStart > kNetStartGap) return StartNetworkGame();
    NetStartTime = 0;
    DebugPrint("NET GAME START ABORTED - PROBABLY SYNC ERROR \n");
}

AttractAtom OwnAttractAtom() {
    AttractAtom atom;
    for (INT32 unit = 0; unit < kUnits; ++unit) {
        atom.seatBusy[unit] = SeatBusy[seatOfUnit(unit)];
        atom.seatWaiting[unit] = SeatWaiting[seatOfUnit(unit)];
    }
    atom.exitRequested = ExitRequested;
    atom.netStartTime = NetStartTime;
    atom.machineBase = MachineBase;
    atom.timeLimitSeconds = TimeLimitSeconds;
    return atom;
}

void AttractAtomReceived(const AttractAtom& atom) {
    constexpr INT32 kMasterBase = 0, kSlaveBase = 2;
    const INT32 sender = atom.machineBase;
    if (sender != kMasterBase && sender != kSlaveBase) return;  // its seats would lie outside the four
    if (!CameraMachine && sender != kSlaveBase - MachineBase) return;
    AttractAtom taken = atom;
    for (INT32 number = 0; number < 2; ++number) {
        const GAMEDATA* game = GetGame(number);
        if (!game || !game->Playing || game->Attract) continue;
        for (INT32 seat = 0; seat < kSeats; ++seat) {
            const INT8 console = game->Console[seat];
            if (console == kNoConsole || (console & kConsolePcBit) != sender) continue;
            INT32& waiting = taken.seatWaiting[unitOfConsole(console)];
            if (!waiting) continue;
            waiting = 0;
            DebugPrint("Credit[%i] ignored \n", console);
        }
    }
    for (INT32 unit = 0; unit < kUnits; ++unit) {
        SeatBusy[sender + unit] = taken.seatBusy[unit];
        SeatWaiting[sender + unit] = taken.seatWaiting[unit];
    }
    if (LinkRoleSetting == LinkMaster && !CameraMachine && NetStartTime < 1.0f && Now - LastNetStart > kNetStartGap)
        NetStartTime = taken.netStartTime;
    if (IsSlave) TimeLimitSeconds = taken.timeLimitSeconds;
    ExitRequested = ExitRequested || taken.exitRequested;
}

void StartSingleGame(INT32 unit) {
    const INT32 seat = seatOfUnit(unit);
    PlayerIn = 1u << seat;
    SeatWaiting[seat] = 0;
    NetStartTime = 0;
    SetLights(hwOf(unit), 1, LightOn);
    SetLights(hwOf(unit), 2, LightOff);
    routeMicrophones(unit, CTRL_OFF);
    LeaveAttract(unit, true);

    const INT32 number = FindFreeGame();
    if (number == kNoGame || OpenGame(number) == kNoGame) {
        DebugPrint("Could not allocate new single game %i. \n", seat);
        return;
    }
    SwitchGame(number, true);
    CurGame = GetGame(number);
    GAMEDATA& game = *CurGame;
    for (INT32 each = 0; each < kSeats; ++each) {
        game.SeatFlags[each] &= ~(SeatInGame | SeatAtOtherPc);
        game.Console[each] = kNoConsole;
    }
    game.SeatFlags[seat] |= SeatInGame;
    game.Console[seat] = static_cast<INT8>(seat);
    if (CameraFitted && !CameraMachine) sendStart(number, PlayerIn, false, true);
    HideIntroAll(unit);
    commonStart(false, 0);
}

void StartNetworkGame() {
    PlayerIn = 0;
    for (INT32 seat = 0; seat < kSeats; ++seat) {
        if (!seatReady(seat)) continue;
        PlayerIn |= 1u << seat;
        SeatWaiting[seat] = 0;
    }
    LastNetStart = Now;
    NetStartTime = 0;
    if (PlayerIn == 0) return;  // the seats have gone meanwhile: a number taken for nobody would stay taken
    leaveAttractOfPlayers(false);

    if (!inPlayerIn(PlayerIn, 0) && !inPlayerIn(PlayerIn, 1)) {
        const INT32 number = numberForSlave();
        if (number == kNoGame) return LogMessage("\a\a\aNO FREE GAMES FOR SLAVE MULTIPLAYER !\n");
        DebugPrint("FOUND FREE GAME %i AND USING IT ! (ON BEHALF OF SLAVE)\n", number);
        UsedGame[number] = kChosenForSlave;
        return sendStart(number, PlayerIn, false, false);
    }
    const INT32 number = FindFreeGame();
    if (number == kNoGame || OpenGame(number) == kNoGame) {
        DebugPrint("Could not allocate new multi-player game %i. \n", number);
        PlayerIn = 0;
        return;
    }
    const bool network = inPlayerIn(PlayerIn, 2) || inPlayerIn(PlayerIn, 3);
    SwitchGame(number, true);
    if (network) {
        sendStart(number, PlayerIn, true, false);
    } else if (CameraFitted) {
        sendStart(number, PlayerIn, false, true);
    }
    CurGame = GetGame(number);
    SetPlayersIn(PlayerIn);
    takeCreditsOfSeats(*CurGame);
    commonStart(true, network);
}

void StartRemoteGame(INT32 gameNumber, INT32 network) {
    NetStartTime = 0;
    for (INT32 unit = 0; unit < kUnits; ++unit)
        if (inPlayerIn(PlayerIn, seatOfUnit(unit))) SeatWaiting[seatOfUnit(unit)] = 0;
    leaveAttractOfPlayers(false);
    if (const GAMEDATA* open = GetGame(gameNumber)) {
        if (!open->Attract) {
            DebugPrint("\a\a\a\a\a\a\a\aAAArgh ! Game Number %i already in use !!! \n", gameNumber);
            return;
        }
        LeaveAttract(AttractOf(*open).AttractUnit, false);
    }
    if (OpenGame(gameNumber) == kNoGame) {
        DebugPrint("Could not allocate new multi-player game %i. \n", gameNumber);
        PlayerIn = 0;
        return;
    }
    if (!network) SwitchGame(gameNumber, true);
    CurGame = GetGame(gameNumber);
    SetPlayersIn(PlayerIn);
    takeCreditsOfSeats(*CurGame);
    commonStart(true, network);
}

void StartCameraGame(INT32 gameNumber, INT32 network) {
    if (GAMEDATA* demo = GetGame(0)) {
        if (demo->Attract || !demo->Playing) {
            LeaveAttract(0, false);
            if (GetGame(0)) CloseGame(0);
        } else {
            DebugPrint("GAME 0 NOT A DEMO GAME !!!\n");
        }
    }
    if (OpenGame(gameNumber) == kNoGame) {
        DebugPrint("Could not allocate new camera game %i. \n", gameNumber);
        PlayerIn = 0;
        return;
    }
    CurGame = GetGame(gameNumber);
    SetPlayersIn(PlayerIn);
    CurGame->DebugEntity = static_cast<INT16>(gameNumber);
    commonStart(true, network);
}

void SetPlayersIn(UINT32 playerIn) {
    GAMEDATA& game = *CurGame;
    for (INT32 seat = 0; seat < kSeats; ++seat) {
        const bool in = inPlayerIn(playerIn, seat);
        const bool otherPcsSeat = IsSlave ? seat < 2 : (IsMaster && seat >= 2);
        game.Console[seat] = in ? static_cast<INT8>(seat) : kNoConsole;
        game.SeatFlags[seat] &= ~(SeatInGame | SeatAtOtherPc);
        if (in) game.SeatFlags[seat] |= SeatInGame;
        if (in && otherPcsSeat) game.SeatFlags[seat] |= SeatAtOtherPc;
    }
}

}  // namespace plh
