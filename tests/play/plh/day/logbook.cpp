#include "tests/play/plh/day/logbook.h"

#include <string_view>

#include "tests/play/day/glances.h"

namespace plh_day {
namespace {

constexpr int kRecords = 2;  // the games that the screen shows
constexpr int kGameRow = day::kModeRow + 1;
constexpr char kAttract[] = "ATTRACT", kGameOver[] = "GAME OVER";
constexpr char kShared[] = "both seats";  // the mark of a visit in a game of both seats of this pod

// The text after the label, up to the end of the half of the screen or the next label.
std::string textAfter(const std::string& label, const std::string& half, std::size_t length) {
    const auto at = half.find(label);
    if (at == std::string::npos) return "";
    std::string text = half.substr(at + label.size(), length);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The two games side by side, each in its own frame.
std::array<std::string, kRecords> halves(const std::string& row) {
    constexpr std::string_view kBetween = "\u2551\u2551";
    const auto at = row.find(kBetween);
    if (at == std::string::npos) return {row, ""};
    return {row.substr(0, at), row.substr(at + kBetween.size())};
}

// A seat is in the game that shows it among its players: a digit for each of the four seats, 1 for a seat in it.
std::array<day::SeatView, kSeats> seatsOn(const std::vector<std::string>& rows) {
    const auto modes = halves(rows[day::kModeRow]), figures = halves(rows[kGameRow]);
    std::array<day::SeatView, kSeats> seats;
    for (int record = 0; record < kRecords; ++record) {
        const std::string mode = textAfter("Game Mode: ", modes[record], 20);  // ATTRACT, INDUCTION, GAME OVER ...
        const std::string players = textAfter("Players: ", figures[record], 4);
        if (mode == kAttract || players.size() != 4) continue;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (players[seat] != '1' || seats[seat].inGame) continue;
            seats[seat] = {
                .inGame = true, .atStart = day::numberAfter("Level: ", figures[record]) == 0, .marks = {mode}};
            if (players.substr(0, kSeats) == std::string(kSeats, '1')) seats[seat].marks.push_back(kShared);
        }
    }
    return seats;
}

const day::ScreenReading kReading = {
    .seats = seatsOn, .over = {kGameOver}, .routine = {},  // outside diagnostics mode a healthy game prints no message
};

}  // namespace

Logbook::Logbook(const test::ScratchFolder& folder, double closingTime) : ScreenLogbook(kReading, folder, closingTime) {
    for (const Visit& visit : visits[0]) sharedGames += visit.saw(kShared);
    for (const auto& seatVisits : visits)
        for (const Visit& visit : seatVisits) gamesOver += visit.saw(kGameOver);
}

}  // namespace plh_day
