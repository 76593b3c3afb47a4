// A disc's table of contents, as the CD test keeps it.
#pragma once

#include <vector>

#include "cd.h"

struct TRACKDATA {
    UINT32 frameStart, frameEnd, frameLength;
    CDTIME timeStart, timeEnd, timeLength;
    UINT32 type;

    bool isAudio() const { return type == CD_TRACK_AUDIO; }
};

inline constexpr INT32 kSampledTracks = 3;

struct DiscDetails {
    std::vector<TRACKDATA> trackData;
    // The numbers of the first, the middle and the last audio track; none if the disc has fewer than three.
    std::vector<INT32> audioTracks;
};

// Empty if there is no disc.
DiscDetails getDiscDetails(UINT32 drive);

// The "CD DATA" screen: the disc's bytes, from the start of that track.
void displayDataTrack(INT32 drive, const DiscDetails& disc, INT32 track);
