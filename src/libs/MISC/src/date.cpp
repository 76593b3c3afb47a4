#include <string>

#include "misc_date.h"
#include "pc/format.h"
#include "pc/timing.h"

namespace {

constexpr const CHAR* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string dateText(const pc::DateTime& t) { return pc::format("%02d %s %d", t.day, kMonths[t.month - 1], t.year); }

std::string timeText(const pc::DateTime& t) { return pc::format("%02d:%02d:%02d", t.hour, t.minute, t.second); }

}  // namespace

const CHAR* DATE_GetDateTimeS() {
    static std::string text;
    const pc::DateTime now = pc::dateTime();
    text = dateText(now) + ' ' + timeText(now);
    return text.c_str();
}

const CHAR* DATE_GetDateS() {
    static std::string text;
    text = dateText(pc::dateTime());
    return text.c_str();
}

const CHAR* DATE_GetTimeS() {
    static std::string text;
    text = timeText(pc::dateTime());
    return text.c_str();
}
