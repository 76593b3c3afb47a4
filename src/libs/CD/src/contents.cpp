#include "contents.h"

#include <algorithm>

#include "pc/console.h"
#include "pc/timing.h"
#include "requests.h"
#include "times.h"

using namespace reg::mscdex;
using cdi::state;

namespace {

constexpr UINT32 kSpinUpMilliseconds = 1000;
constexpr UINT32 kMitsumiResetMilliseconds = 100;
constexpr INT32 kSlowQueryTicks = 72;
constexpr int kRestarts = 2;  // after these, a slow drive is believed

enum class Patience { Limited, Endless };
constexpr INT32 kTooSlow = 1;

UINT32 withoutLeadIn(UINT32 redBook) { return CDI_FrmToInt(CDI_IntToOther(redBook, nullptr) - kLeadInFrames); }

// 0, kTooSlow or an error. The cache changes only when the whole table has been read.
INT32 readTracks(cdi::Drive& drive, INT32 count, Patience patience) {
    cdi::Contents contents{.tracks = count};
    contents.TOC[count] = state.LeadOut;
    for (INT32 track = 1; track <= count; ++track) {
        const INT32 asked = pc::processClock();
        UINT32 type = 0;
        if (const INT32 error = CD_GetTrackStartIntern(drive.number, track, &contents.TOC[track - 1], &type)) {
            return error;
        }
        const INT32 took = pc::processClock() - asked;
        if (patience == Patience::Limited && (took < 0 || took > kSlowQueryTicks)) return kTooSlow;
        contents.DiscType[track - 1] = static_cast<UINT8>(type);
        if (state.ReportStatus) pc::print(".");
    }
    drive.contents = contents;
    return 0;
}

void resetForCaching(const cdi::Drive& drive) {
    if (drive.isMitsumi()) {
        CD_MitsumiReset(drive.number);
        CDDebugPrint("\nDrive %d is a Mitsumi Drive at 0x%x\n", drive.number, drive.port());
        pc::delay(kMitsumiResetMilliseconds);
    } else {
        CD_Reset(drive.number);
        CDDebugPrint("\nDrive %d is an Mscdex Drive\n", drive.number);
        pc::delay(kSpinUpMilliseconds);
    }
}

bool tryCachingAll(Patience patience) {
    for (cdi::Drive& drive : cdi::allDrives()) {
        resetForCaching(drive);
        const INT32 count = CD_IntGetNumberTracks(drive.number);
        CDDebugPrint("Disc in drive %d has %d tracks\n\n", drive.number, count);
        pc::delay(kSpinUpMilliseconds);
        drive.contents = {};
        if (count >= 0 && readTracks(drive, count, patience) == kTooSlow) {
            CDDebugPrint("Track cache failed... Resetting drive (NOT)\n");
            return false;
        }
    }
    return true;
}

}  // namespace

void cdi::cacheAllDrives() {
    for (int restart = 0; restart < kRestarts; ++restart) {
        if (tryCachingAll(Patience::Limited)) return;
    }
    tryCachingAll(Patience::Endless);
}

std::optional<UINT32> cdi::trackBase(const Drive& drive, INT32 track) {
    if (track < 0 || track > drive.contents.tracks) return std::nullopt;
    return track == 0 ? 0 : CDI_IntToOther(drive.contents.TOC[track - 1], nullptr);
}

INT32 CD_IntGetNumberTracks(INT32 Drive) {
    cdi::Drive* drive = cdi::findDrive(Drive);
    if (!drive) return CD_ERR_NO_MSCDEX;
    DiscInfoBlock info;
    if (const INT32 error = cdi::errorOf(CDI_IoControl(*drive, IoctlInput, cdi::bytesOf(info)))) {
        return error == CD_ERR_NOT_READY ? error : CD_ERR_INTERNAL;
    }
    state.LeadOut = withoutLeadIn(info.leadOut);
    return std::min(INT32{info.highestTrack}, CD_MAX_TRACKS);
}

INT32 CD_GetTrackStartIntern(INT32 Drive, INT32 Track, UINT32* Start, UINT32* CDType) {
    cdi::Drive* drive = cdi::findDrive(Drive);
    if (!drive) return CD_ERR_NO_MSCDEX;
    TrackInfoBlock info{.track = static_cast<UINT8>(Track)};
    if (const INT32 error = cdi::errorOf(CDI_IoControl(*drive, IoctlInput, cdi::bytesOf(info)))) return error;
    *Start = withoutLeadIn(info.start);
    *CDType = (info.control & ~kCopyPermitted) == kDataTrack ? CD_TRACK_DATA : CD_TRACK_AUDIO;
    return 0;
}

INT32 CD_CacheDrive(INT32 Drive) {
    const INT32 count = CD_IntGetNumberTracks(Drive);
    pc::delay(kSpinUpMilliseconds);
    if (count <= 0) return count;
    if (state.ReportStatus) pc::print("\nDisc %d has %d tracks ", Drive, count);
    return readTracks(*cdi::findDrive(Drive), count, Patience::Endless);
}

INT32 CD_GetNumberTracks(INT32 Drive) {
    const cdi::Drive* drive = cdi::findDrive(Drive);
    return drive ? drive->contents.tracks : CD_ERR_NO_MSCDEX;
}

INT32 CD_GetTrackInfoFrames(INT32 Drive, INT32 Track, UINT32* Start, UINT32* End, UINT32* Length, UINT32* CDType) {
    if (!state.CD_Init) return CD_ERR_NOT_OPEN;
    const cdi::Drive* drive = cdi::findDrive(Drive);
    if (!drive) return CD_ERR_NO_MSCDEX;
    const cdi::Contents& contents = drive->contents;
    if (Track < 1 || Track > contents.tracks) return CD_ERR_BAD_TRACK;

    const UINT32 start = CDI_IntToOther(contents.TOC[Track - 1], nullptr);
    const UINT32 end = CDI_IntToOther(contents.TOC[Track], nullptr);
    if (Start) *Start = start;
    if (End) *End = end;
    if (Length) *Length = end - start;
    if (CDType) *CDType = contents.DiscType[Track - 1];
    return 0;
}

INT32 CD_GetTrackInfoTime(INT32 Drive, INT32 Track, CDTIME* Start, CDTIME* End, CDTIME* Length, UINT32* CDType) {
    UINT32 start = 0, end = 0, length = 0;
    if (const INT32 error = CD_GetTrackInfoFrames(Drive, Track, &start, &end, &length, CDType)) return error;
    if (Start) CDI_FrmToCdt(start, Start);
    if (End) CDI_FrmToCdt(end, End);
    if (Length) CDI_FrmToCdt(length, Length);
    return 0;
}

INT32 CD_ReadData(INT32 Drive, UINT32 Track, UINT32 Start, UINT8* Buffer) {
    cdi::Drive* drive = cdi::findDrive(Drive);
    if (!drive) return CD_ERR_NO_MSCDEX;
    const auto base = cdi::trackBase(*drive, static_cast<INT32>(Track));
    if (!base) return CD_ERR_BAD_TRACK;
    return cdi::readSector(*drive, std::uint64_t{*base} + Start, {Buffer, kSectorSize});
}

VOID CD_LogTOC(INT32 Drive) {
    CDDebugPrint("Table of contents for drive %d\n\n", Drive);
    UINT32 start = 0, end = 0;
    for (INT32 track = 1; CD_GetTrackInfoFrames(Drive, track, &start, &end, nullptr, nullptr) == 0; ++track) {
        CDDebugPrint("Track %02d : Start %07d    End %07d\n", track, start, end);
    }
    CDDebugPrint("\n");
}
