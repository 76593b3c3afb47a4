// What a shot does to what it strikes, and the record of each real shot that the other PC and the camera
// machine replay: eleven little-endian 32-bit fields.
#pragma once

#include <array>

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
};

std::array<UINT8, kHitRecordBytes> EncodeHitRecord(const HitRecord& record);
HitRecord DecodeHitRecord(const UINT8* bytes);

// The object struck (kNoHitObject for none); real 0 is a seat's aiming test.
void ProcessHit(INT16 object, INT32 real);
// A hit record received from the PC that decides the game.
void RemoteHit(const HitRecord& record);

}  // namespace plh
