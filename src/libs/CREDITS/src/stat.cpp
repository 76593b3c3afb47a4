#include "stat.h"

#include <algorithm>
#include <optional>

#include "credit_record.h"
#include "exp.h"
#include "filing.h"
#include "misc.h"
#include "pc/timing.h"
#include "qrcerror.h"
#include "qrcversion.h"

namespace {

constexpr auto kMarkers = qrc::Markers::library("STAT", STAT_VERSION);

constexpr qrc::ErrorText kTexts[] = {
    {0, "No error"},
    {STAT_ERR_DIRECTORY, "Unable to create the c:stats directory"},
    {STAT_ERR_CREATE, "File creation failed"},
    {STAT_ERR_READ, "File Read failed"},
    {STAT_ERR_EOF, "End of file reached"},
    {STAT_ERR_OPEN, "Error opening stats file"},
    {STAT_ERR_UPDATE, "Failed to update stats file"},
    {STAT_ERR_PLAYER, "Invalid Player ID"},
    {STAT_ERR_VERSION, "No, Wrong H file version, try again"},
};
constexpr qrc::ErrorTable kErrors{"STAT", kTexts};

constexpr INT32 kOldestMiscVersion = 28;
constexpr UINT32 kLastPlayer = 2;
constexpr int kFirstYear = 1900;

constexpr int kOpeningHour = 8;
constexpr int kPeriodMinutes = 30;
constexpr UINT32 kShortGameSeconds = 120;
constexpr UINT32 kDurationStepSeconds = 30;

// By seat, then by CreditType.
constexpr UINT8 TimeRec::*kGameCounters[2][3] = {
    {&TimeRec::Keyboard1, &TimeRec::Continual1, &TimeRec::Device1},
    {&TimeRec::Keyboard2, &TimeRec::Continual2, &TimeRec::Device2},
};

bool opened = false;
CreditRecord pending;  // the games since the last save
std::int64_t startTimes[kLastPlayer + 1];

int periodOf(const pc::DateTime& time) {
    if (time.hour < kOpeningHour) return 0;
    const int minutesOpen = (time.hour - kOpeningHour) * 60 + time.minute;
    return std::min(1 + minutesOpen / kPeriodMinutes, STAT_PERIODS - 1);
}

int durationOf(UINT32 seconds) {
    if (seconds < kShortGameSeconds) return 0;
    return std::min<UINT32>(1 + (seconds - kShortGameSeconds) / kDurationStepSeconds, STAT_DURATIONS - 1);
}

MISCCONFIG miscConfig() {
    MISCCONFIG config;
    MISC_GetConfig(&config);
    return config;
}

bool sameExperienceAndDay(const CreditRecord& a, const CreditRecord& b) {
    return pc::textOf(a.ExpCode) == pc::textOf(b.ExpCode) && a.Day == b.Day && a.Month == b.Month && a.Year == b.Year;
}

void addCounts(TimeRec& total, const TimeRec& more) {
    for (const auto& seat : kGameCounters) {
        for (const auto counter : seat) total.*counter += more.*counter;
    }
    for (int i = 0; i < STAT_DURATIONS; ++i) total.Duration[i] += more.Duration[i];
}

INT32 addPendingTo(pc::File& file) {
    INT32 position = STAT_GetFirstTypedRecord(STAT_CREDIT_RECORD, &file);
    for (; position >= 0; position = STAT_GetNextTypedRecord(&position, STAT_CREDIT_RECORD, &file)) {
        auto stored = STAT_ReadCreditRecord(position, &file);
        if (!stored || !sameExperienceAndDay(*stored, pending)) continue;
        for (int i = 0; i < STAT_PERIODS; ++i) addCounts(stored->DaysPlay[i], pending.DaysPlay[i]);
        return STAT_UpdateRecord(position, STAT_EncodeCreditRecord(*stored), &file);
    }
    // A record added behind a break in the chain could never be found again.
    if (position != STAT_ERR_EOF) return position;
    return STAT_AddRecord(STAT_EncodeCreditRecord(pending), STAT_CREDIT_RECORD, &file);
}

}  // namespace

INT32 STAT_Open(const CHAR* version) {
    kMarkers.keep();
    if (!qrc::isVersion(version, STAT_VERSION)) {
        STAT_PrintError(STAT_ERR_VERSION);
        return STAT_ERR_VERSION;
    }
    if (miscConfig().version < kOldestMiscVersion) return STAT_ERR_MISC_VERSION;
    STAT_FileExists();  // a failure shows at the first save

    const pc::DateTime today = pc::dateTime();
    pending = {};
    pending.Day = today.day;
    pending.Month = today.month - 1;
    pending.Year = today.year - kFirstYear;
    pending.Wday = today.weekday;
    opened = true;
    return 0;
}

INT32 STAT_Save() {
    if (!opened) return 0;
    pc::copyText(pending.ExpCode, miscConfig().expCode);

    pc::File file;
    if (const INT32 status = STAT_OpenStatsFile(&file); status < 0) return status;
    if (const INT32 status = addPendingTo(file); status < 0) return status;
    pending.DaysPlay = {};
    return 0;
}

INT32 STAT_Close() { return STAT_Save(); }

INT32 STAT_StartTimer(UINT32 player) {
    if (player > kLastPlayer) return STAT_ERR_PLAYER;
    startTimes[player] = pc::calendarTime();
    return 0;
}

INT32 STAT_StopTimer(UINT32 player) {
    if (player > kLastPlayer) return STAT_ERR_PLAYER;
    const auto seconds = static_cast<UINT32>(pc::calendarTime() - startTimes[player]);
    const UINT32 mask = std::max<UINT32>(player, 1);  // players 1 and 2 are their own masks
    switch (EXP_GetLastCredit(mask)) {
        case EXP_CREDIT_KEYBOARD: return STAT_AddTime(CreditType::Keyboard, seconds, player);
        case EXP_CREDIT_CONTINUAL: return STAT_AddTime(CreditType::Continual, seconds, player);
        case EXP_CREDIT_DEVICE: return STAT_AddTime(CreditType::Device, seconds, player);
        default: return 0;
    }
}

INT32 STAT_AddTime(CreditType type, UINT32 seconds, UINT32 player) {
    TimeRec& period = pending.DaysPlay[periodOf(pc::dateTime())];
    const bool secondSeat = player == kLastPlayer;
    ++(period.*kGameCounters[secondSeat][static_cast<int>(type)]);
    ++period.Duration[durationOf(seconds)];
    return 0;
}

void STAT_PrintVersion() { kMarkers.printVersion(); }

INT32 STAT_PrintError(INT32 code) {
    if (code < 0) kErrors.printMixedCase(code);
    return 0;
}

const CHAR* STAT_GetErrorText(INT32 code) { return kErrors.text(code, qrc::kUnrecognizedError); }
