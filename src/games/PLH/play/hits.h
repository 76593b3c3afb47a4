// What a shot does to what it strikes: flashes, sounds, hit points, a struck player's reaction, targets shot,
// items broken or collected, balloons burst, scores and the announcer's lines. Each real hit of a tick is also
// written into a record that the other PC and the camera machine replay: eleven little-endian 32-bit fields.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "games/PLH/world/hit_objects.h"
#include "qrctypes.h"

namespace plh {

inline constexpr int kHitRecordBytes = 44;
inline constexpr int kMostRemoteHits = 52;  // of one tick

struct HitRecord {
    INT32 game = 0;
    FLOAT32 x = 0, y = 0, z = 0;  // the impact flash, after it was moved back to free space
    INT32 section = 0;            // of the flash's point, negated for the hit look
    INT32 type = -1;              // of the object struck, -1 none
    INT32 id = 0, sub = 0;
    INT32 kind = 0, source = 0;  // of the shot
    INT32 spare = 0;
    bool operator==(const HitRecord&) const = default;
};

std::array<UINT8, kHitRecordBytes> EncodeHitRecord(const HitRecord& record);
// The record, or nothing when the bytes are short or a field lies outside what a game can hold.
std::optional<HitRecord> DecodeHitRecord(std::span<const UINT8> bytes);

inline constexpr int kMostDroppedItems = 32;  // the crates a level may hold

// What the hits keep beside each game record.
struct HitState {
    std::array<HitRecord, kMostRemoteHits> RemoteHits{};
    INT16 RemoteHitCount = 0;  // the record being filled, and so the number filled in this tick
    std::array<FLOAT32, kSeats> ImmuneUntil{};
    std::array<FLOAT32, kSeats> LastTargetTime{};
    std::array<INT16, kMostDroppedItems> DroppedItems{};  // broken items that became pick-ups, in order
    INT16 DroppedCount = 0;
};
HitState& HitsOf(const GAMEDATA& game);
inline HitState& CurHits() { return HitsOf(*CurGame); }

// The alternating hit animation of each seat's body, for the program.
inline std::array<UINT8, kSeats> HitReaction{1, 1, 1, 1};

// As a level starts: no seat immune, no target time, no training and no marker met.
void ResetHits(GAMEDATA& game);
// What the hit objects ask of the hits: the sound of a pick-up taken, and a spinning enemy's crash into a player.
void InstallHitHooks();

// The object struck (kNoHitObject for none); real 0 is a seat's aiming test.
void ProcessHit(INT16 object, INT32 real);
// After a real shot or a crash: the next record is the one to fill. Past the last one nothing more is recorded.
void AdvanceHitRecord();
// A hit record received from the PC that decides the game.
void RemoteHit(const HitRecord& record);

// The score of a seat's shot at an enemy of a type, struck or killed.
INT32 EnemyHitScore(int enemyType);
INT32 EnemyKillScore(int enemyType);

}  // namespace plh
