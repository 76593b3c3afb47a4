#include "pc/timing.h"

#include "pc/machine/machine.h"

namespace pc {
namespace {

namespace chrono = std::chrono;

constexpr Duration kBiosTick = 54'925'494ns;  // 1,573,040 of them make a day

Duration readClock() { return spend(cost::kClockReading).clock.now(); }

}  // namespace

std::int32_t processClock() { return readClock() / (Duration(1s) / kClockTicksPerSecond); }

std::uint32_t biosTicks() { return (chrono::seconds(machine().calendarStart) % 24h + readClock()) % 24h / kBiosTick; }

void delay(std::uint32_t milliseconds) { spend(chrono::milliseconds(milliseconds)); }

std::int64_t calendarTime() { return machine().calendarStart + readClock() / 1s; }

DateTime toDateTime(std::int64_t calendarSeconds) {
    const chrono::sys_seconds moment{chrono::seconds(calendarSeconds)};
    const auto day = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date{day};
    const chrono::hh_mm_ss time{moment - day};
    return {
        .year = int(date.year()),
        .month = int(unsigned(date.month())),
        .day = int(unsigned(date.day())),
        .hour = int(time.hours().count()),
        .minute = int(time.minutes().count()),
        .second = int(time.seconds().count()),
        .weekday = int(chrono::weekday(day).c_encoding()),
        .dayOfYear = int((day - chrono::sys_days(date.year() / 1 / 1)).count()),
    };
}

std::int64_t toCalendarTime(const DateTime& date) {
    const chrono::sys_days day{chrono::year(date.year) / date.month / date.day};
    return (day.time_since_epoch() + date.hour * 1h + date.minute * 1min + date.second * 1s) / 1s;
}

DateTime dateTime() { return toDateTime(calendarTime()); }

}  // namespace pc
