#include "QMT/boards/cd/disc.h"

#include <algorithm>

#include "QMT/boards/cd/cd_check.h"

DiscDetails getDiscDetails(UINT32 drive) {
    DiscDetails disc;
    if (QMT_CD_GetStatus(drive) == NoDisc) return disc;

    std::vector<INT32> audio;
    const INT32 numTracks = std::min(CD_GetNumberTracks(drive), CD_MAX_TRACKS);
    for (INT32 number = 1; number <= numTracks; ++number) {
        TRACKDATA& track = disc.trackData.emplace_back();
        CD_GetTrackInfoFrames(drive, number, &track.frameStart, &track.frameEnd, &track.frameLength, &track.type);
        CD_GetTrackInfoTime(drive, number, &track.timeStart, &track.timeEnd, &track.timeLength, &track.type);
        if (track.isAudio()) audio.push_back(number);
    }
    if (audio.size() >= kSampledTracks) disc.audioTracks = {audio.front(), audio[audio.size() / 2], audio.back()};
    return disc;
}
