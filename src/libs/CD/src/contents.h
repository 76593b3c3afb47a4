// Reading a disc's table of contents into the cache.
#pragma once

#include "state.h"

// These two ask the drive. A start is packed, and without the lead-in.
INT32 CD_IntGetNumberTracks(INT32 Drive);
INT32 CD_GetTrackStartIntern(INT32 Drive, INT32 Track, UINT32* Start, UINT32* CDType);

namespace cdi {

// Resets every drive and reads its disc. A drive without a readable one has no tracks.
void cacheAllDrives();

// The first frame of a track in the cache; track 0 stands for the whole disc.
std::optional<UINT32> trackBase(const Drive& drive, INT32 track);

}  // namespace cdi
