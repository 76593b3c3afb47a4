// Coins, the two start buttons and the games they start, on this PC, the link's slave and the camera machine.
// Each display unit is one seat: MachineBase + unit.
#pragma once

#include <array>

#include "games/PLH/core/program.h"
#include "qrctypes.h"

namespace plh {

// The seats taking part in the game being started, bit s for seat s.
inline UINT32 PlayerIn = 0;
// A positive value is a pending request for a game of several seats; Now of the last such start.
inline FLOAT32 NetStartTime = 0;
inline FLOAT32 LastNetStart = 0;

// What each PC tells the other once a frame while it is linked: its two seats, its pending request for a shared
// game, and the master's time limit.
struct AttractAtom {
    std::array<INT32, kUnits> seatBusy{};
    std::array<INT32, kUnits> seatWaiting{};
    bool exitRequested = false;
    FLOAT32 netStartTime = 0;
    INT32 machineBase = 0;
    INT32 timeLimitSeconds = 0;
};
AttractAtom OwnAttractAtom();
// The other PC's seats taken over; a credit offered by a unit that already plays in a game here is ignored.
void AttractAtomReceived(const AttractAtom& atom);

// What a start tells the other PC and the camera machine. The link fills these in; without it they stay null.
struct StartLinkHooks {
    void (*sendStart)(INT32 gameNumber, UINT32 playerIn, bool network, bool noticeOnly) = nullptr;
    void (*sendAttract)(const AttractAtom& atom) = nullptr;
};
inline StartLinkHooks StartLink;

// The steps of the attract frame: the seats' busy marks first, the credit of each unit as it is shown, then the
// start buttons of both units and a pending request for a shared game.
void RefreshSeatBusy();
void CreditStep(INT32 unit);
void ButtonStep();
void NetworkStartStep();

void StartSingleGame(INT32 unit);
// Where this PC decides shared starts: every free seat with a credit, here and at the other PC.
void StartNetworkGame();
// The link's slave, and the camera machine, on the master's start; PlayerIn holds the seats that it names.
void StartRemoteGame(INT32 gameNumber, INT32 network);
void StartCameraGame(INT32 gameNumber, INT32 network);
// The current game's seats from a PlayerIn mask.
void SetPlayersIn(UINT32 playerIn);

}  // namespace plh
