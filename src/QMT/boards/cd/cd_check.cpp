#include "QMT/boards/cd/cd_check.h"

#include "QMT/boards/board_tests.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/seconds.h"
#include "cd.h"

namespace {

constexpr FLOAT64 kCheckSeconds = 1.0;
constexpr INT32 kReadAttempts = 10;  // of a second or more each
constexpr INT32 kDriveEmpty = 1;

struct WatchedDrive {
    INT32 discPresent = CD_STATUS_UNKNOWN;  // the last decisive answer to CD_STATUS_NO_DISC
    bool discNeedsCaching = false;
    bool unreadable = false;
};

WatchedDrive drives[CD_MAX_DRIVES];
FLOAT64 nextCheckTime = 0;

WatchedDrive* watched(UINT32 drive) {
    return libraryInUse(CdLibrary) && drive >= 1 && drive <= CD_MAX_DRIVES ? &drives[drive - 1] : nullptr;
}

bool readContents(UINT32 drive) {
    for (INT32 attempt = 0; attempt < kReadAttempts; ++attempt) {
        if (CD_CacheDrive(drive) == 0) return true;
        CD_Reset(drive);
    }
    return false;
}

}  // namespace

void QMT_CD_InitCDCheck() {
    if (!libraryInUse(CdLibrary)) return;
    CD_Quiet(TRUE);  // its progress reports would be printed across a test's screen
    for (INT32 drive = 1; drive <= CD_MAX_DRIVES; ++drive)
        drives[drive - 1] = {.discPresent = CD_GetStatus(drive, CD_STATUS_NO_DISC)};
    nextCheckTime = processSeconds() + kCheckSeconds;
}

void QMT_CD_UpdateCDCheck() {
    if (!libraryInUse(CdLibrary) || processSeconds() < nextCheckTime) return;
    for (INT32 drive = 1; drive <= CD_MAX_DRIVES; ++drive) {
        const INT32 answer = CD_GetStatus(drive, CD_STATUS_NO_DISC);
        if (answer == CD_STATUS_UNKNOWN || answer == CD_ERR_NOT_READY) continue;
        WatchedDrive& state = drives[drive - 1];
        if (answer == state.discPresent) continue;
        // A Mitsumi drive may have no answer yet when the check is primed; its first one is no change.
        if (state.discPresent == CD_STATUS_UNKNOWN)
            state.discPresent = answer;
        else
            state = {.discPresent = answer, .discNeedsCaching = true};
    }
    nextCheckTime = processSeconds() + kCheckSeconds;
}

DriveStatus QMT_CD_GetStatus(UINT32 drive) {
    const WatchedDrive* state = watched(drive);
    if (!state || state->discPresent == kDriveEmpty || state->unreadable) return NoDisc;
    return state->discNeedsCaching ? DiscChanged : DiscReady;
}

void QMT_CD_ResetDrive(UINT32 drive) {
    WatchedDrive* state = watched(drive);
    if (!state) return;
    state->unreadable = !readContents(drive);
    state->discNeedsCaching = false;
}

INT32 QMT_CD_Stop(INT32 drive) { return CD_Stop(drive); }

INT32 QMT_CD_PlayTrack(INT32 drive, INT32 track, INT32 channels, INT32 priority) {
    return CD_PlayTrack(drive, track, channels, priority);
}
