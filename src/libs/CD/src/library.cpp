// Opening and closing, and the configuration.
#include <algorithm>

#include "config_section.h"
#include "contents.h"
#include "pc/console.h"
#include "qrcversion.h"
#include "requests.h"

using cdi::state;

namespace {

constexpr auto kMarkers = qrc::Markers::library("CD", CD_VERSION, "Library");

VOID CDI_Dummy() { kMarkers.keep(); }

// The entry that a key such as "cd0" names; null for a drive that cannot exist.
CDDRIVE* driveNamed(const std::string& key) {
    const int index = key.size() > 2 ? key[2] - '0' : -1;
    return index >= 0 && index < CD_MAX_DRIVES ? &state.Configuration.drives[index] : nullptr;
}

void readDrives(qrc::ConfigSection& section) {
    CDDRIVE* drive = nullptr;
    while (const auto key = section.nextKey()) {
        INT32 address = 0;
        if (pc::startsWithIgnoringCase(*key, "cd")) {
            drive = driveNamed(*key);
            if (!drive) continue;
            const bool mitsumi = pc::equalsIgnoringCase(section.nextKey().value_or(""), "mitsumi");
            drive->driveType = mitsumi ? CD_DRIVE_MITSUMI : CD_DRIVE_MSCDEX;
        } else if (drive && pc::equalsIgnoringCase(*key, "io_address") && FILE_GetInt(section.file(), &address) == 0) {
            drive->address = static_cast<UINT16>(address);
        }
    }
}

VOID CDI_ReadConfig() {
    std::ranges::fill(state.Configuration.drives, CDDRIVE{CD_DRIVE_MSCDEX, 0});
    qrc::ConfigSection section("CD");
    readDrives(section);
    state.ConfRead = true;
}

VOID CDI_UpdateConfig() {
    if (!state.ConfRead) CDI_ReadConfig();
    CDCONFIG& config = state.Configuration;
    qrc::setVersion(config, CD_VERSION);
    INT32 major = 0, minor = 0;
    CD_GetMscdexVer(&major, &minor);
    config.mscdexMajor = major;
    config.mscdexMinor = minor;
    config.debug = FALSE;
    config.numberOfDrives = state.NumberOfCD;
    for (INT32 i = 0; i < CD_MAX_DRIVES; ++i) config.driveLetter[i] = static_cast<CHAR>(state.drives[i].letter);
}

INT32 findMscdex() {
    const pc::RealRegisters answer = CD_Intr({.ax = reg::mscdex::InstallationCheck});
    for (INT32 i = 0; i < CD_MAX_DRIVES; ++i) state.drives[i] = {.number = i + 1};
    state.MSCDEX_Present = state.CD_Init = static_cast<UINT8>(answer.ax) != 0;
    state.NumberOfCD = state.MSCDEX_Present ? std::min(INT32{answer.bx}, CD_MAX_DRIVES) : 0;
    if (!state.MSCDEX_Present) {
        CDDebugPrint("Int 0x2F call failed - MSCDEX Not found\n");
        return CD_ERR_NO_MSCDEX;
    }
    CDDebugPrint("%d CDROM devices located\n", answer.bx);
    CDDebugPrint("First CDROM Drive = %c:\n\n", 'A' + answer.cx);
    CDI_GetDriveLetters();
    return 0;
}

void report(const cdi::Drive& drive) {
    if (drive.isMitsumi()) {
        pc::print("Drive %d is a MITSUMI on port %x\n", drive.number, drive.port());
    } else {
        pc::print("Drive %d is set to MSCDEX\n", drive.number);
    }
}

}  // namespace

INT32 CD_Open(const CHAR* version) {
    CDI_Dummy();
    if (!qrc::isVersion(version, CD_VERSION)) {
        CD_PrintError(CD_ERR_VERSION);
        return CD_ERR_VERSION;
    }
    CDDebugPrint("Opening CD Library Version %s\n\n", CD_VERSION);
    if (const INT32 error = CDI_AllocDosMem()) return error;
    CDI_ReadConfig();
    if (const INT32 error = findMscdex()) return error;

    cdi::cacheAllDrives();
    if (state.ReportStatus) pc::print("\n");
    for (const cdi::Drive& drive : cdi::allDrives()) {
        if (state.ReportStatus) report(drive);
        CD_LogTOC(drive.number);
    }
    return 0;
}

INT32 CD_Close() {
    if (!state.CD_Init) return CD_ERR_NOT_OPEN;
    state.CD_Init = false;
    CDDebugPrint("\nClosing CD Unit\n");
    for (const cdi::Drive& drive : cdi::allDrives()) {
        CD_FlushQueue(drive.number);
        CD_SwitchLock(drive.number, FALSE);
    }
    return 0;
}

INT32 CD_GetConfig(CDCONFIG* config) {
    CDI_UpdateConfig();
    *config = state.Configuration;
    for (CHAR& letter : config->driveLetter) letter += 'A';
    return 0;
}

INT32 CD_GetNumberDrives() { return state.CD_Init ? state.NumberOfCD : CD_ERR_NOT_OPEN; }

INT32 CD_GetVer(CHAR* version) {
    if (version) std::ranges::copy(CD_VERSION, version);
    return qrc::versionNumber(CD_VERSION);
}

VOID CD_PrintVersion() { kMarkers.printVersion(); }

INT32 CD_GetMscdexVer(INT32* Major, INT32* Minor) {
    if (!state.CD_Init) return CD_ERR_NOT_OPEN;
    const UINT16 version = CD_Intr({.ax = reg::mscdex::GetVersion}).bx;
    *Major = version >> 8;
    *Minor = version & 0xFF;
    return 0;
}
