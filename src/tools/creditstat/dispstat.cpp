#include "tools/creditstat/dispstat.h"

#include "pc/console.h"

namespace {

constexpr const char* Weekday[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr int kYearZero = 1900;
constexpr int kOpeningHour = 8;
constexpr int kPeriodMinutes = 30;
constexpr char kNoLabel[] = "              ";  // as wide as every label

std::string timeLabel(int period) {
    if (period == 0) return "Before 08:00  ";
    if (period == STAT_PERIODS - 1) return "After 23:00   ";
    const int from = kOpeningHour * 60 + (period - 1) * kPeriodMinutes;
    const int to = from + kPeriodMinutes;
    return pc::format("%02d:%02d - %02d:%02d ", from / 60, from % 60, to / 60, to % 60);
}

bool hasCredits(const TimeRec& games) {
    return games.Keyboard1 || games.Continual1 || games.Device1 || games.Keyboard2 || games.Continual2 || games.Device2;
}

// K is for the games that were free, D for those paid through the coin device.
void DisplayTimePeriod(int period, const TimeRec& games) {
    pc::print("\n%s Credit Totals  |\n", kNoLabel);
    pc::print("%s-----------------\n", kNoLabel);
    pc::print("%sP1K %03d P2K %03d |\n", timeLabel(period), games.Keyboard1 + games.Continual1,
              games.Keyboard2 + games.Continual2);
    pc::print("%sP1D %03d P2D %03d |\n", kNoLabel, games.Device1, games.Device2);
}

}  // namespace

void displayRecord(const CreditRecord& record) {
    const char* weekday = record.Wday < std::size(Weekday) ? Weekday[record.Wday] : "Unknown";
    pc::print("\n\nGame Statistics for %s on %s %d/%d/%d\n\n", record.ExpCode, weekday, record.Day, record.Month + 1,
              record.Year + kYearZero);
    for (int period = 0; period < STAT_PERIODS; ++period) {
        if (hasCredits(record.DaysPlay[period])) DisplayTimePeriod(period, record.DaysPlay[period]);
    }
}
