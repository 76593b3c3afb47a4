// What the CD library remembers.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <span>

#include "cd.h"
#include "log_file.h"

// A play, waiting or about to be made.
struct CDIQRECORD {
    UINT32 StartFrame;
    UINT32 Frames;  // the end or the length, by OpType
    INT32 OpType;
    INT32 Channels;
    INT32 Priority;
};

namespace cdi {

struct Contents {
    INT32 tracks = 0;
    std::array<UINT32, CD_MAX_TRACKS + 1> TOC{};  // each track's start, packed, then the lead-out
    std::array<UINT8, CD_MAX_TRACKS> DiscType{};
};

struct MscdexStatus {
    UINT16 LastMscdexStatus;     // of the request
    UINT32 LastMscdexAddStatus;  // of the device
};

struct Drive {
    INT32 number = 0;  // from 1
    UINT8 letter = 0;  // 0 is A
    Contents contents;

    std::deque<CDIQRECORD> queue;
    INT32 CurrentPriority = 0;  // of the last play made, even after it has ended

    INT32 LastCall = 0;                  // process clock
    std::optional<MscdexStatus> status;  // the last answer, until another request may have outdated it
    UINT8 mitsumiStatus = 0;             // 0: none since the last play

    bool isMitsumi() const;
    UINT16 port() const;

    // Whether the clock has moved on from LastCall, but by less than the time that a drive needs to settle.
    bool calledLately() const;
};

inline constexpr INT32 kSettleTicks = 9;

struct State {
    CDCONFIG Configuration{};  // with the letters as numbers
    std::array<Drive, CD_MAX_DRIVES> drives;
    INT32 NumberOfCD = 0;
    UINT32 LeadOut = 0;  // packed; of the disc asked last
    bool MSCDEX_Present = false;
    bool CD_Init = false;
    bool ConfRead = false;
    bool ReportStatus = false;
    qrc::LogFile log{"cd.log"};
};

extern State state;

// Null for a drive that MSCDEX has not reported.
Drive* findDrive(INT32 number);
std::span<Drive> allDrives();

}  // namespace cdi

template <class... Args>
VOID CDDebugPrint(pc::Format<Args...> text, const Args&... arguments) {
    cdi::state.log.print(text, arguments...);
}
