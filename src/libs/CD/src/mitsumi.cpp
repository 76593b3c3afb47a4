#include "mitsumi.h"

#include "pc/ports.h"
#include "pc/timing.h"
#include "play_queue.h"
#include "registers/mitsumi.h"
#include "times.h"

using namespace reg::mitsumi;

namespace {

constexpr INT32 kResetTicks = 2 * pc::kClockTicksPerSecond;

// kNoStatus if the drive does not answer.
UINT8 reset(UINT16 port) {
    pc::out8(port, Reset);
    pc::in8(port);
    const INT32 deadline = pc::processClock() + kResetTicks;
    UINT8 status = pc::in8(port);
    for (; status == kNoStatus && pc::processClock() < deadline; status = pc::in8(port)) {
        CDDebugPrint("Read 0x%x ", status);
    }
    CDDebugPrint("returned 0x%x\n", status);
    return status;
}

INT32 interpret(UINT8 status, INT32 StatusType) {
    if (status == 0) return CD_STATUS_UNKNOWN;
    switch (StatusType) {
        case CD_STATUS_NO_DISC:
            if (status & NoDisc) return 1;
            return status & (DiscChanged | DiscReady) ? 0 : CD_STATUS_UNKNOWN;
        case CD_STATUS_LOCKED: return 1;  // the drive does not say
        case CD_STATUS_PLAYING: return (status & (NoDisc | kPlaying)) == kPlaying;
        default: return CD_STATUS_UNKNOWN;
    }
}

}  // namespace

INT32 CD_MitsumiReset(INT32 Drive) {
    cdi::Drive* drive = cdi::findDrive(Drive);
    if (!drive) return CD_ERR_NO_MSCDEX;
    CDDebugPrint("Resetting Drive %d, Mitsumi Drive on port 0x%0x\n", Drive, drive->port());
    UINT8 status = reset(drive->port());
    if (status & CommandFailed) {
        CDDebugPrint("Reset failed - trying second reset\n");
        status = reset(drive->port());
    }
    drive->LastCall = pc::processClock();
    return status == kNoStatus ? CD_ERR_NOT_READY : 0;
}

INT32 MakeMitsumiPlayCall(cdi::Drive& drive, const CDIQRECORD& play) {
    if (play.Priority == CD_PRIORITY_NOW) {
        // Programs that use no priorities never serve the queue, so this play must not land there.
        while (drive.calledLately()) continue;
    } else if (drive.calledLately()) {
        CDI_AddToQ(drive, play);
        CDDebugPrint("Call Queued due to elapsed time : last call %d now %d\n", drive.LastCall, pc::processClock());
        return 0;
    }

    const UINT32 endFrame = play.Frames + (play.OpType == CD_RANGE_LENGTH ? play.StartFrame : 0);
    CDTIME start, end;
    CDI_FRMtoBCD(play.StartFrame + reg::mscdex::kLeadInFrames, &start);
    CDI_FRMtoBCD(endFrame + reg::mscdex::kLeadInFrames, &end);
    CDDebugPrint("Making play call from %x:%x.%x to %x:%x.%x at %d\n", start.mins, start.secs, start.frms, end.mins,
                 end.secs, end.frms, pc::processClock());

    pc::in8(drive.port());
    pc::out8(drive.port(), Play);
    for (const INT32 field : {start.mins, start.secs, start.frms, end.mins, end.secs, end.frms}) {
        pc::out8(drive.port(), static_cast<UINT8>(field));
    }
    drive.CurrentPriority = play.Priority;
    drive.LastCall = pc::processClock();
    drive.mitsumiStatus = 0;
    return 0;
}

INT32 CDI_MitsumiPause(const cdi::Drive& drive) {
    pc::out8(drive.port(), Pause);
    return 0;
}

// Never waits: it takes the answer to the last request, if one has come, and asks for the next.
INT32 CDI_MitsumiStatus(cdi::Drive& drive, INT32 StatusType) {
    const UINT8 status = pc::in8(drive.port());
    const INT32 now = pc::processClock();
    if (status != kNoStatus) {
        drive.mitsumiStatus = status;
        if (status & NoDisc) pc::out8(drive.port(), Stop);
        if (drive.calledLately()) {
            pc::out8(drive.port(), GetStatus);
            drive.LastCall = now;
        }
    } else if (now < drive.LastCall || now - drive.LastCall >= cdi::kSettleTicks) {
        pc::out8(drive.port(), GetStatus);
    }
    return interpret(drive.mitsumiStatus, StatusType);
}
