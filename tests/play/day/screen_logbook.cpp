#include "tests/play/day/screen_logbook.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/play/day/glances.h"

namespace day {
namespace {

constexpr int kFiguresRow = 22, kMemoryRow = 28, kFirstMessageRow = 31, kLastMessageRow = 48;

Glance read(const std::string& screen, double time, const ScreenReading& reading) {
    const std::vector<std::string> rows = rowsOf(screen, kLastMessageRow + 1);
    Glance glance{.time = time, .seats = reading.seats(rows)};
    glance.passRate = figureAfter("Core:", rows[kFiguresRow]);
    glance.frameRate = figureAfter("Frame:", rows[kFiguresRow]);
    glance.pixFree = numberAfter("PIX memory:", rows[kMemoryRow]);
    glance.soundFree = numberAfter("SND memory:", rows[kMemoryRow]);
    glance.dosFree = numberAfter("DOS memory:", rows[kMemoryRow]);
    for (int row = kFirstMessageRow; row <= kLastMessageRow; ++row) glance.messages.push_back(rows[row]);
    return glance;
}

}  // namespace

ScreenLogbook::ScreenLogbook(const ScreenReading& reading, const test::ScratchFolder& folder, double closingTime)
    : reading_(reading) {
    readGlances(folder, kGlanceInterval, closingTime, [&](const std::string& screen) {
        glances.push_back(read(screen, double(glances.size()) * kGlanceInterval, reading_));
        for (int seat = 0; seat < kSeats; ++seat) follow(seat);
        readMessages();
    });
}

// A seat that has joined a game since the last glance has taken a credit. A credit that waits is taken within
// seconds of attract, which a glance may not see: then the seat has gone back from the end of one game to the start
// of the next.
void ScreenLogbook::follow(int seat) {
    const Glance& glance = glances.back();
    const SeatView& view = glance.seats[seat];
    std::optional<Visit>& visit = open_[seat];
    const bool wasOver =
        visit && std::ranges::any_of(reading_.over, [&](const std::string& mark) { return visit->saw(mark); });
    const bool startedAgain = wasOver && view.inGame && view.atStart;
    if (!view.inGame || startedAgain) {
        if (!visit) return;
        visit->end = glance.time;
        longestVisit = std::max(longestVisit, visit->end - visit->start);
        visits[seat].push_back(std::move(*visit));
        visit.reset();
        if (!startedAgain) return;
    }
    if (!visit) {
        visit = Visit{.start = glance.time - kGlanceInterval};
        creditsTaken[seat].push_back(visit->start);
    }
    visit->marks.insert(view.marks.begin(), view.marks.end());
}

// A row that has changed holds a message printed since the last glance, or the blank row below the newest.
void ScreenLogbook::readMessages() {
    const Glance& glance = glances.back();
    const Glance* before = glances.size() > 1 ? &glances[glances.size() - 2] : nullptr;
    for (std::size_t row = 0; row < glance.messages.size(); ++row) {
        const std::string& message = glance.messages[row];
        if (message.empty() || (before && before->messages[row] == message)) continue;
        printed.push_back(withoutRepeats(message));
        complainUnlessRoutine(glance.time, printed.back(), reading_.routine);
    }
}

double ScreenLogbook::medianBetween(double from, double to, double Glance::*figure) const {
    std::vector<double> values;
    for (const Glance& glance : glances)
        if (glance.time >= from && glance.time < to) values.push_back(glance.*figure);
    return median(std::move(values));
}

bool ScreenLogbook::playing(int seat, double time) const {
    return std::ranges::any_of(visits[seat],
                               [&](const Visit& visit) { return visit.start <= time && time < visit.end; });
}

int ScreenLogbook::coinsDuringAGame(const Customers& customers) const {
    int count = 0;
    for (int seat = 0; seat < kSeats; ++seat)
        for (const double coin : customers.coins[seat]) count += playing(seat, coin);
    return count;
}

void ScreenLogbook::expectBoardMemoryAsItBegan() const {
    ASSERT_FALSE(glances.empty());
    EXPECT_EQ(glances.back().pixFree, glances.front().pixFree);
    EXPECT_EQ(glances.back().soundFree, glances.front().soundFree);
}

}  // namespace day
