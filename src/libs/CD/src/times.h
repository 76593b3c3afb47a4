// The forms of a time on a disc: a count of frames, a CDTIME, and "Int", which is packed as 0x00MMSSFF.
#pragma once

#include <initializer_list>

#include "cd.h"
#include "registers/mitsumi.h"
#include "registers/mscdex.h"

constexpr UINT32 CDI_CdtToFrm(CDTIME time) {
    return time.mins * reg::mscdex::kFramesPerMinute + time.secs * reg::mscdex::kFramesPerSecond + time.frms;
}

constexpr VOID CDI_FrmToCdt(UINT32 frames, CDTIME* time) {
    time->mins = frames / reg::mscdex::kFramesPerMinute;
    time->secs = frames / reg::mscdex::kFramesPerSecond % reg::mscdex::kSecondsPerMinute;
    time->frms = frames % reg::mscdex::kFramesPerSecond;
}

constexpr UINT32 CDI_FrmToInt(UINT32 frames) { return reg::mscdex::packFrames(frames); }

constexpr UINT32 CDI_CdtToInt(CDTIME time) { return CDI_FrmToInt(CDI_CdtToFrm(time)); }

// Returns the frames; `time` may be null.
constexpr UINT32 CDI_IntToOther(UINT32 packed, CDTIME* time) {
    const UINT32 frames = reg::mscdex::unpackFrames(packed);
    if (time) CDI_FrmToCdt(frames, time);
    return frames;
}

constexpr VOID CDI_FRMtoBCD(UINT32 frames, CDTIME* time) {
    CDI_FrmToCdt(frames, time);
    for (INT32* field : {&time->mins, &time->secs, &time->frms}) *field = reg::mitsumi::toBcd(*field);
}
