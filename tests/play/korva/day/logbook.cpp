#include "tests/play/korva/day/logbook.h"

#include <algorithm>

#include "tests/play/day/glances.h"

namespace korva_day {
namespace {

constexpr char kModeLabel[] = "Game Mode : ";
constexpr char kAttract[] = "ATTRACT_MODE";

// The modes of a game before its ride ends.
bool isEarly(const std::string& mode) {
    constexpr const char* kEarly[] = {"WAITING_GAME", "START_GAME", "TUTORIAL?", "TUTORIAL", "PLAY_GAME"};
    return std::ranges::any_of(kEarly, [&](const char* early) { return mode == early; });
}

// Each seat's mode, as the status screen names it: ATTRACT_MODE, PLAY_GAME ...
std::array<day::SeatView, kSeats> seatsOn(const std::vector<std::string>& rows) {
    const std::string& row = rows[day::kModeRow];
    std::array<std::string, kSeats> modes;
    std::size_t at = 0;
    for (std::string& mode : modes) {
        at = row.find(kModeLabel, at);
        if (at == std::string::npos) break;
        at += std::size(kModeLabel) - 1;
        mode = row.substr(at, row.find(' ', at) - at);
    }
    std::array<day::SeatView, kSeats> seats;
    for (int seat = 0; seat < kSeats; ++seat)
        seats[seat] = {.inGame = modes[seat] != kAttract, .atStart = isEarly(modes[seat]), .marks = {modes[seat]}};
    return seats;
}

const day::ScreenReading kReading = {
    .seats = seatsOn,
    .over = {"GAME_END", "CHECK_HI"},
    // What a healthy game prints: the start of each game, the table saved once the headsets have gone dark, and a
    // shot at an obstacle that a gun can't harm.
    .routine = {"Game(", "Saving scores", "Unknown switch in update sight"},
};

}  // namespace

void addGlances(day::Day& day) {
    day::addGlances(day, kGlanceInterval, "type \"?\"\n");  // the memory figures of the next
}

Logbook::Logbook(const test::ScratchFolder& folder, double closingTime) : ScreenLogbook(kReading, folder, closingTime) {
    for (const auto& seatVisits : visits) {
        for (const Visit& visit : seatVisits) {
            tutorialsTaken += visit.saw("TUTORIAL");
            tutorialsDeclined += visit.saw("PLAY_GAME") && !visit.saw("TUTORIAL");
            initialsEntered += visit.saw("CHECK_HI");
        }
    }
    for (const std::string& message : printed)
        sharedGames += message.starts_with("Game(0)") && message.ends_with("linked = 1, netlinked = 0");
}

}  // namespace korva_day
