// One running game: everything it knows lives in its GAMEDATA record. A player PC has two records, a camera
// machine four. The modules that own a part of the record say what its fields mean.
#pragma once

#include <array>

#include "games/PLH/core/program.h"
#include "games/PLH/core/seats.h"
#include "games/PLH/defs/level_files.h"
#include "games/PLH/defs/level_records.h"
#include "games/PLH/defs/sounds.h"
#include "matrix.h"
#include "qrctypes.h"

namespace plh {

inline constexpr int kFlashes = 64;
inline constexpr int kSoundEvents = kSoundEventCount;

inline constexpr UINT8 kLevelReady = 255;  // of LevelInitStep
inline constexpr INT8 kDeadGame = -1;      // of GameNumber

enum Character : INT32 { Jim, Eddy, Hoagie, Claudia };
inline constexpr int kCharacters = 4;

// The bits of a console's Buttons.
enum ButtonBit : UINT16 { TriggerBit = 1, MoveBit = 2 };

enum GameOverKind : UINT8 { NotOver = 0, TimeRanOut = 1, LastLevelDone = 3 };

// The end of a level runs through these states, each after its time from the level's end; after the last level
// the game-over path takes over from it.
enum EndLevel : INT16 {
    EndLevelOff = 0,
    EndTextShown = 1,
    EndMusicPlayed,
    EndPositions,
    EndWinner,
    EndDone,
    EndLevelGameOver = -1,
};

struct SeatSelect {
    INT32 SelectStage = 0;  // of the induction
    INT32 Character = Jim;
    FLOAT32 SelectTime = 0;      // the stage waits until then
    FLOAT32 SelectDeadline = 0;  // and gives up waiting then
};

// What the announcer has said to one seat in this level, and what waits to be said.
struct SpeechState {
    std::array<UINT8, 10> Said{};  // of the lines said once a level, in the announcer's order
    FLOAT32 SpeechBusyUntil = 0;
    FLOAT32 ReminderTime = 0;
    FLOAT32 WarningTime = 0;
    UINT8 QueueIndex = 0;
    std::array<UINT8, 4> Queue{};  // line numbers, 0 for none
};

struct GAMEDATA {
    std::array<std::array<INT16, kViewEntries>, kGridCells> ViewTable{};
    std::array<UINT8, kRouteBytes> RouteGrid{};

    INT8 GameNumber = kDeadGame;
    std::array<INT8, kSeats> Console{kNoConsole, kNoConsole, kNoConsole, kNoConsole};
    UINT8 Level = 0;  // 0 is the start room
    UINT8 LevelInitStep = 0;
    UINT8 GameStarted = 0;  // the game keys act only once it is set
    UINT8 Playing = 0;
    INT32 TickCount = 0;
    UINT8 GameOver = NotOver;

    INT32 Attract = 0;
    FLOAT32 AttractTime = 0;  // where the attract sequence stands; 0 starts it again
    UINT8 Induction = 0;
    std::array<UINT8, kSeats> SeatFrozen{};
    std::array<UINT8, kSeats> SeatNoFire{};
    std::array<SeatSelect, kSeats> Select{};
    std::array<FLOAT32, kSeats> LastShotTime{};
    std::array<FLOAT32, kSeats> LastMoveTime{};
    std::array<FLOAT32, kSeats> LastStepTime{};  // its sign tells the next foot: positive after a right step
    INT8 BeginnerFlag = -1;                      // -1 undecided, 1 beginner, 0 advanced

    // The start room: see the induction for what each means.
    std::array<UINT8, kSeats> SeatReady{};
    std::array<UINT8, kCharacters> ChosenBy{};  // seat + 1, 0 free
    UINT8 SelectRelease = 0;
    FLOAT32 SignAngle = 0;  // radians
    std::array<FLOAT32, kSeats> HostTalkUntil{};
    std::array<UINT8, kSeats> HostFrame{};
    INT8 WaitingSeats = 0;
    INT32 BodiesBuilt = 0;
    // Kept by the hit processing: the practice shots' balance, the seat aimed at its host, the seat hit him.
    std::array<INT32, kSeats> TrainingHits{};
    std::array<UINT8, kSeats> MarkerSeen{};
    std::array<UINT8, kSeats> MarkerShot{};

    // The finale and the name entry of the high scores.
    INT8 LeaderSeat = 0;                       // at the top of the last positions table
    std::array<UINT8, kSeats> HiscoreEntry{};  // 0 not entering a name, 1 entering, 2 done
    std::array<INT16, kSeats> HiscoreRank{};   // 0 to 9, 10 not placed, 1000 not ranked
    std::array<std::array<CHAR, 4>, kSeats> HiscoreName{};
    std::array<INT32, kSeats> HiscoreLetters{};
    INT16 HiscoreEndSecs = 0;  // of TimeLeft, at which the name entry may end
    UINT8 FinaleShown = 0;
    UINT8 FinaleSpoken = 0;

    std::array<UINT32, kSeats> SeatFlags{};
    std::array<UINT8, kModelEntries> ModelDirty{};  // update bits for the boards, cleared after each render

    INT8 KnockedOutSeat = 0;  // seat + 1
    FLOAT32 NextTuneTime = 0;
    FLOAT32 NextTuneTime2 = 0;
    std::array<FLOAT32, kSeats> HitTime{};
    std::array<UINT8, kSoundEvents> SoundNumbers{};
    std::array<SpeechState, kSeats> Speech{};  // cleared at every level start

    INT16 GameIsMaster = 0;
    INT16 GameIsSlave = 0;
    INT16 GameMachineBase = 0;
    INT16 NetworkGame = 0;
    INT16 CoreRate = 0;
    std::array<UINT16, kSeats> Buttons{};  // by console: bit 0 the trigger, bit 1 the move button
    std::array<INT16, kSeats> HeadAzimuth{};
    std::array<INT16, kSeats> TurnCount{};
    std::array<INT16, kBodies> BodyGridX{};
    std::array<INT16, kBodies> BodyGridY{};
    INT16 BodyCount = 0;
    INT16 ModelsUsed = 0;  // entries of the model table that the level takes
    UINT8 EntityCount = 0;

    INT16 DebugBlock = 0;
    INT16 DumpEntity = 0;
    INT16 GameFinished = 0;
    INT16 EndLevelState = EndLevelOff;
    INT16 LevelFlag8 = 0;
    INT16 LevelWinner = 0;  // seat + 1
    INT16 ScreenWidth = 0;
    INT16 ScreenHeight = 0;
    INT16 DebugSensor = 0;
    INT16 CameraViewMode = 0;
    INT16 AIEnabled = 0;
    INT16 DebugEntity = 0;      // the seat a camera machine follows, and the entity that the dump shows
    UINT8 VisibilityDirty = 0;  // the sections' visibility is to be worked out again

    std::array<INT32, kSeats> Score{};
    std::array<INT32, kSeats> BankedScore{};
    std::array<FLOAT32, kUnits> VIEWCLIP{};
    std::array<FLOAT32, 3> ViewOffset{};
    FLOAT32 LevelStartTime = 0;
    FLOAT32 EndLevelTime = 0;
    FLOAT32 CarriedTime = 0;
    FLOAT32 TimeLeftAtEnd = 0;
    FLOAT32 TimeLeft = 0;
    std::array<FLOAT32, kFlashes> FlashStart{};
    std::array<FLOAT32, kSeats> NextShotTime{};
    INT32 LevelStartClock = 0;
    std::array<std::array<QRCMAT, 2>, kSeats> SeatTrackerMats{};  // head, hand; by console
    std::array<std::array<TRKREC, 2>, kSeats> SeatTrackers{};

    // The buttons of the seat's console.
    UINT16 seatButtons(int seat) const { return Buttons[Console[seat] & 3]; }
    bool seatActive(int seat) const { return (SeatFlags[seat] & (SeatInGame | SeatAtOtherPc)) == SeatInGame; }
    bool levelReady() const { return LevelInitStep == kLevelReady; }
};

// The record being worked on. The main loop, attract mode and the link's handlers set it.
inline GAMEDATA* CurGame = nullptr;

}  // namespace plh
