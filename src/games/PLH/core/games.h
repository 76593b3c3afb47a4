// Game numbers 0 to 3, the same on both linked PCs, and the records that hold them on this one.
#pragma once

#include <array>
#include <memory>

#include "games/PLH/core/game_data.h"

namespace plh {

inline constexpr INT32 kNoGame = -1;

enum GameUse : INT32 { GameFree = 0, GameHere = 1, GameElsewhere = 2 };

inline std::array<INT32, kGameNumbers> GameIdx{kNoGame, kNoGame, kNoGame, kNoGame};  // the record of each number
inline std::array<INT32, kGameNumbers> UsedGame{};
inline std::array<INT32, kUnits> DemoGame{kNoGame, kNoGame};  // what each unit's attract shows
inline std::array<INT32, kSeats> SeatBusy{};
inline std::array<INT32, kSeats> SeatWaiting{};
inline INT32 FreeGameCursor = 0;

// A player PC's two records, and the two more that a camera machine allocates at start-up.
inline std::array<GAMEDATA, 2> GameRecords;
inline std::array<std::unique_ptr<GAMEDATA>, 2> CamGame;

// False when the camera records could not be allocated.
bool AllocateCameraGames();
void FreeCameraGames();

// The record of game number n, or null when n is no game number or the game is not open here.
GAMEDATA* GetGame(INT32 n);
// The record index, or -1: the game is open already, no record is free, or the record does not exist.
INT32 OpenGame(INT32 n);
INT32 CloseGame(INT32 n);  // 0, or -1 when it was not open
// A number that no PC uses, searched from this PC's MachineBase; -1 when all four are taken.
INT32 FindFreeGame();
// Marks the number as run here or freed. The link sends the change to the other PC.
void SwitchGame(INT32 n, bool on);
void PrintGameTables();

// The record a camera machine keeps game n in, a player PC's first free one otherwise.
GAMEDATA* RecordAt(INT32 index);

}  // namespace plh
