#include "tests/play/vk7/day/logbook.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace day {
namespace {

constexpr char kRollCall[] = "Games played";
const std::vector<std::string> kRoutine = {"Setting ", "Starting ", "Saving stats"};

}  // namespace

void addRollCalls(Day& day) {
    for (double time = 0; time <= day.closingTime(); time += kRollCallInterval) day.add(time, "key g\n");
}

Logbook::Logbook(const std::string& output) {
    std::string text = output.substr(0, output.rfind(kRollCall, output.find("The program exited")));
    std::ranges::replace(text, '\r', '\n');

    std::istringstream lines(text);
    double time = -kRollCallInterval;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kRollCall))
            time += kRollCallInterval;
        else if (time >= 0 && !line.empty())
            read(line, time);
    }
}

void Logbook::read(const std::string& line, double time) {
    double frameRate = 0;
    int seat = 0;
    if (std::sscanf(line.c_str(), "F = %lf", &frameRate) == 1) {
        statuses.push_back({time, frameRate});
    } else if (line.ends_with(" ON") &&
               std::sscanf(line.c_str(), "Setting SINGLE_PLAY for CTRL_PLAYER%d", &seat) == 1) {
        creditsTaken.at(seat - 1).push_back(time);
    } else if (line.starts_with("Initialising 2-Player game")) {
        for (Times& times : creditsTaken) times.push_back(time);
        ++sharedGames;
    } else {
        complainUnlessRoutine(time, line, kRoutine);
    }
}

Pace Logbook::paceBetween(double from, double to) const {
    std::vector<double> rates;
    for (const Status& status : statuses)
        if (status.time >= from && status.time < to) rates.push_back(status.frameRate);
    return {rates.size() / (to - from), median(rates)};
}

}  // namespace day
