// The statistics file's "CRED" record: one experience's games on one day. Every counter wraps at 256.
#pragma once

#include <array>
#include <optional>

#include "pc/bytes.h"
#include "pc/file.h"
#include "qrctypes.h"

inline constexpr CHAR STAT_CREDIT_RECORD[] = "CRED";
inline constexpr std::size_t STAT_CREDIT_RECORD_SIZE = 757;

// Before 08:00, the 29 half hours from then on, and from 22:30.
inline constexpr int STAT_PERIODS = 31;
// Under two minutes, the 16 half minutes from there on, and from ten minutes.
inline constexpr int STAT_DURATIONS = 18;

struct TimeRec {
    UINT8 Keyboard1, Continual1, Device1;
    UINT8 Keyboard2, Continual2, Device2;
    std::array<UINT8, STAT_DURATIONS> Duration;
};
static_assert(sizeof(TimeRec) == 24);

struct CreditRecord {
    CHAR ExpCode[5];
    UINT16 Day;    // from 1
    UINT16 Month;  // from 0
    UINT16 Year;   // since 1900
    UINT16 Wday;   // 0 is Sunday
    std::array<TimeRec, STAT_PERIODS> DaysPlay;
};

pc::Bytes STAT_EncodeCreditRecord(const CreditRecord& record);

// The record at a position that a search has found; nothing if it is too short. The code is always
// terminated, but the date is as the file has it.
std::optional<CreditRecord> STAT_ReadCreditRecord(INT32 position, pc::File* file);
