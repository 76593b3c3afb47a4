// A drive's buttons and lamps.
#include "mitsumi.h"
#include "requests.h"

using namespace reg::mscdex;

namespace {

template <class Block>
INT32 sendControl(INT32 number, Block block) {
    cdi::Drive* drive = cdi::findDrive(number);
    if (!drive) return CD_ERR_NO_MSCDEX;
    return cdi::errorOf(CDI_IoControl(*drive, IoctlOutput, cdi::bytesOf(block)));
}

INT32 sendCommand(INT32 number, Command command) {
    cdi::Drive* drive = cdi::findDrive(number);
    if (!drive) return CD_ERR_NO_MSCDEX;
    CDIIOREQHDR request = cdi::headerOf<CDIIOREQHDR>(command);
    return cdi::errorOf(CD_Dev_Req(*drive, cdi::bytesOf(request)));
}

cdi::MscdexStatus mscdexStatus(cdi::Drive& drive) {
    if (!drive.status || !drive.calledLately()) {
        DeviceStatusBlock block;
        const UINT16 status = CDI_IoControl(drive, IoctlInput, cdi::bytesOf(block));
        drive.status = {status, block.status};
    }
    return *drive.status;
}

}  // namespace

INT32 CD_Pause(INT32 Drive) {
    const cdi::Drive* drive = cdi::findDrive(Drive);
    return drive && drive->isMitsumi() ? CDI_MitsumiPause(*drive) : sendCommand(Drive, StopAudio);
}

INT32 CD_Resume(INT32 Drive) { return sendCommand(Drive, ResumeAudio); }

INT32 CD_Stop(INT32 Drive) {
    CDDebugPrint("Issuing Stop Call");
    return sendControl(Drive, ResetDrive);
}

INT32 CD_Eject(INT32 Drive) {
    if (!cdi::state.CD_Init) return CD_ERR_NOT_OPEN;
    if (!cdi::findDrive(Drive)) return CD_ERR_NO_MSCDEX;
    sendControl(Drive, Eject);
    return 0;
}

INT32 CD_SwitchLock(INT32 Drive, INT32 LockDrive) { return sendControl(Drive, LockBlock{.lock = LockDrive == 1}); }

INT32 CD_ChannelControl(INT32 Drive, INT8 V1, INT8 V2) {
    ChannelBlock block;
    block.outputs[0].volume = static_cast<UINT8>(V1);
    block.outputs[1].volume = static_cast<UINT8>(V2);
    return sendControl(Drive, block);
}

INT32 CD_Reset(INT32 Drive) {
    if (!cdi::findDrive(Drive)) return CD_ERR_NO_MSCDEX;
    CD_Stop(Drive);
    sendControl(Drive, ChannelBlock{});
    CD_SwitchLock(Drive, FALSE);
    return 0;
}

INT32 CD_GetStatus(INT32 Drive, INT32 StatusType) {
    cdi::Drive* drive = cdi::findDrive(Drive);
    if (!drive) return CD_ERR_NO_MSCDEX;
    if (drive->isMitsumi()) return CDI_MitsumiStatus(*drive, StatusType);

    const auto [request, device] = mscdexStatus(*drive);
    if (const INT32 error = cdi::errorOf(request)) return error;
    switch (StatusType) {
        case CD_STATUS_NO_DISC: return (device & NoDisc) != 0;
        case CD_STATUS_LOCKED: return (device & DoorUnlocked) == 0;
        case CD_STATUS_PLAYING: return (request & Busy) != 0;
        default: return 0;
    }
}
