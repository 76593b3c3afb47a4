// What the library prints and logs.
#include "pc/console.h"
#include "qrcerror.h"
#include "state.h"
#include "times.h"

namespace {

constexpr qrc::ErrorText kTexts[] = {
    {CD_ERR_WRITE_PROTECT, "Write protect error"},
    {CD_ERR_UNKNOWN_UNIT, "Unknown Unit Specified"},
    {CD_ERR_NOT_READY, "Drive is not ready"},
    {CD_ERR_UNKNOWN_COMMAND, "Unknown Internal Command !"},
    {CD_ERR_CRC, "CRC Error"},
    {CD_ERR_BAD_REQUEST, "Bad Drive Request Structure"},
    {CD_ERR_SEEK, "Seek Error"},
    {CD_ERR_UNKNOWN_MEDIA, "Unknown Media"},
    {CD_ERR_SECTOR_NOT_FOUND, "Sector Not Found"},
    {CD_ERR_WRITE_FAULT, "Write Fault"},
    {CD_ERR_READ_FAULT, "Read Fault"},
    {CD_ERR_GENERAL, "General Failure"},
    {CD_ERR_DISC_CHANGE, "Invalid Disc Change"},
    {CD_ERR_DOS_MEMORY, "unable to free dos memory"},
    {CD_ERR_CONTROL_BLOCK, "unable to allocate MSCDEX control block"},
    {CD_ERR_WORKSPACE, "unable to allocate MSCDEX Workspace"},
    {CD_ERR_NO_MSCDEX, "MSCDEX is NOT Avalible !"},
    {CD_ERR_INTERNAL, "Internal CD Unit / MSCDEX error\n"},
    {CD_ERR_NOT_OPEN, "CD Unit has not been initalised !"},
    {CD_ERR_BAD_TRACK, "Attempt to access an invalid track number !"},
    {CD_ERR_IMPOSSIBLE, "That's Torn it, Should never get this !"},
    {CD_ERR_VERSION, "Bad H file version !"},
};
constexpr qrc::ErrorTable kErrors{"CD", kTexts};

}  // namespace

const CHAR* CD_GetErrorText(INT32 code) { return kErrors.text(code); }

VOID CD_PrintError(INT32 code) {
    if (code != 0) kErrors.printMixedCase(code, "unrecognised cd error code");
}

VOID CD_PrintMscdexVersion() {
    INT32 major = 0, minor = 0;
    if (CD_GetMscdexVer(&major, &minor) == 0) pc::print("MSCEX Version %d.%d\n", major, minor);
}

VOID CD_PrintTimeFrames(UINT32 frames) {
    CDTIME time;
    CDI_FrmToCdt(frames, &time);
    pc::print("%02d:%02d.%02d", time.mins, time.secs, time.frms);
}

VOID CD_PrintTimeInternal(UINT32 packed) { CD_PrintTimeFrames(CDI_IntToOther(packed, nullptr)); }

VOID CD_Quiet(BOOL option) { cdi::state.ReportStatus = !option; }

VOID CD_OpenLog() { cdi::state.log.open("Opening CD Log File\n\n"); }

VOID CD_CloseLog() { cdi::state.log.close("\nClosing CD Log File\n"); }
