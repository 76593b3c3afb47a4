// The CD drives as the tests see them. A check in the background notices when a disc is taken out or put in, so
// that a test can have the new one read before it plays. Drives count from 1.
#pragma once

#include "qrctypes.h"

enum DriveStatus : INT32 {
    NoDisc,  // or none that could be read, or no CD library
    DiscReady,
    DiscChanged,  // until QMT_CD_ResetDrive
};

DriveStatus QMT_CD_GetStatus(UINT32 drive);

// Reads the table of contents again. If that keeps failing, the drive counts as empty until its disc is changed.
void QMT_CD_ResetDrive(UINT32 drive);

INT32 QMT_CD_Stop(INT32 drive);
INT32 QMT_CD_PlayTrack(INT32 drive, INT32 track, INT32 channels, INT32 priority);
