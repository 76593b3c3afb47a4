// Seats, display units and the two PCs of a linked game. Seats 0 and 1 are the master's (or an unlinked
// PC's), 2 and 3 the slave's; display unit u of a PC serves seat MachineBase + u.
#pragma once

#include "qrctypes.h"

namespace plh {

inline constexpr int kSeats = 4;
inline constexpr int kGameNumbers = 4;

// A seat's Console is the seat index whose display unit serves it: bit 0 the unit, bit 1 the PC.
inline constexpr INT8 kNoConsole = -1;  // the seat is not in the game
inline constexpr INT8 kConsoleUnitBit = 1;
inline constexpr INT8 kConsolePcBit = 2;

// The first byte of a seat's SeatFlags.
enum SeatFlag : UINT32 {
    SeatInGame = 0x1,
    SeatAtOtherPc = 0x2,
    SeatHasSecondVoice = 0x4,  // HOAGIE or CLAUDIA
};

inline INT32 MachineBase = 0;
inline bool IsMaster = true;
inline bool IsSlave = false;

constexpr int unitOfConsole(INT8 console) { return console & kConsoleUnitBit; }
constexpr int partnerOf(int seat) { return seat ^ 1; }

}  // namespace plh
