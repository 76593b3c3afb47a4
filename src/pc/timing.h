// The clocks that a program can read. Each reading takes a little time, so a loop on one ends.
#pragma once

#include <cstdint>

namespace pc {

inline constexpr std::int32_t kClockTicksPerSecond = 100;

std::int32_t processClock();  // ticks since the program started
std::uint32_t biosTicks();    // the word at kBiosTickCountAddress
void delay(std::uint32_t milliseconds);

struct DateTime {
    int year = 1980;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0, minute = 0, second = 0;
    int weekday = 2;    // 0 is Sunday
    int dayOfYear = 0;  // from 0

    bool operator==(const DateTime&) const = default;
};

// Calendar time is seconds since 1970 on the site's wall clock; DOS knows no time zones.
std::int64_t calendarTime();
DateTime toDateTime(std::int64_t calendarSeconds);
std::int64_t toCalendarTime(const DateTime& date);  // takes no notice of weekday and dayOfYear
DateTime dateTime();

}  // namespace pc
