#include "tests/play/day/glances.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "pc/format.h"

namespace day {
namespace {

std::string glanceFile(int number) { return pc::format("glance-%05d.txt", number); }

std::string inside(const std::string& row) {
    constexpr std::string_view kSide = "\u2551";
    std::string text = row.starts_with(kSide) ? row.substr(kSide.size()) : row;
    if (text.ends_with(kSide)) text.resize(text.size() - kSide.size());
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

void addGlances(Day& day, double interval, const std::string& before) {
    int number = 0;
    for (double time = 0; time <= day.closingTime(); time += interval) {
        day.add(time, "screen " + glanceFile(number++) + '\n');
        if (!before.empty()) day.add(time + interval - 1, before);
    }
}

void readGlances(const test::ScratchFolder& folder, double interval, double closingTime,
                 const std::function<void(const std::string& screen)>& read) {
    for (int number = 0; number * interval <= closingTime && folder.exists(glanceFile(number)); ++number)
        read(folder.read(glanceFile(number)));
}

std::vector<std::string> rowsOf(const std::string& screen, std::size_t rows) {
    std::vector<std::string> found;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) found.push_back(inside(line));
    found.resize(std::max(found.size(), rows));
    return found;
}

double figureAfter(const std::string& label, const std::string& text) {
    const auto at = text.find(label);
    return at == std::string::npos ? 0 : std::atof(text.c_str() + at + label.size());
}

std::string withoutRepeats(const std::string& message) { return message.substr(0, message.find(" (Repeated ")); }

}  // namespace day
