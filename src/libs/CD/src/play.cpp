// The ways of naming what to play. Each comes down to a range of frames on the disc.
#include "contents.h"
#include "play_queue.h"
#include "times.h"

namespace {

INT32 playFromStart(INT32 Drive, INT32 Track, UINT32 Frames, INT32 DataType, INT32 Channels, INT32 Priority) {
    if (cdi::state.CD_Init && Track < 1) return CD_ERR_BAD_TRACK;
    return CD_PlayRangeFrames(Drive, Track, 0, Frames, DataType, Channels, Priority);
}

}  // namespace

INT32 CD_PlayTrack(INT32 Drive, INT32 Track, INT32 Channels, INT32 Priority) {
    CDDebugPrint("Request to play track %d on drive %d\n", Track, Drive);
    UINT32 length = 0;
    CD_GetTrackInfoFrames(Drive, Track, nullptr, nullptr, &length, nullptr);  // a bad track is refused below
    return playFromStart(Drive, Track, length, CD_RANGE_END, Channels, Priority);
}

INT32 CD_PlayTrackFrames(INT32 Drive, INT32 Track, UINT32 Frames, INT32 Channels, INT32 Priority) {
    return playFromStart(Drive, Track, Frames, CD_RANGE_LENGTH, Channels, Priority);
}

INT32 CD_PlayTrackTime(INT32 Drive, INT32 Track, CDTIME Duration, INT32 Channels, INT32 Priority) {
    return CD_PlayTrackFrames(Drive, Track, CDI_CdtToFrm(Duration), Channels, Priority);
}

INT32 CD_PlayRangeFrames(INT32 Drive, INT32 Track, UINT32 StartFrame, UINT32 Frames, INT32 DataType, INT32 Channels,
                         INT32 Priority) {
    if (!cdi::state.CD_Init) return CD_ERR_NOT_OPEN;
    cdi::Drive* drive = cdi::findDrive(Drive);
    if (!drive) return CD_ERR_BAD_TRACK;
    const auto base = cdi::trackBase(*drive, Track);
    if (!base) return CD_ERR_BAD_TRACK;

    const UINT32 second = DataType == CD_RANGE_LENGTH ? Frames : Frames + *base;
    return CDI_IntPlayRangeFrames(*drive, {StartFrame + *base, second, DataType, Channels, Priority});
}

INT32 CD_PlayRangeTime(INT32 Drive, INT32 Track, CDTIME Start, CDTIME End, INT32 DataType, INT32 Channels,
                       INT32 Priority) {
    return CD_PlayRangeFrames(Drive, Track, CDI_CdtToFrm(Start), CDI_CdtToFrm(End), DataType, Channels, Priority);
}
