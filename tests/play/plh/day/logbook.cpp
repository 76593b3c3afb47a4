#include "tests/play/plh/day/logbook.h"

#include <algorithm>

#include "tests/play/day/glances.h"

namespace plh_day {
namespace {

constexpr char kAttract[] = "ATTRACT";
constexpr int kModeRow = 11, kGameRow = 12, kFiguresRow = 22, kMemoryRow = 28, kFirstMessageRow = 31,
              kLastMessageRow = 48;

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

Glance read(const std::string& screen, double time) {
    const std::vector<std::string> rows = day::rowsOf(screen, kLastMessageRow + 1);
    Glance glance{.time = time};
    const auto modes = halves(rows[kModeRow]), figures = halves(rows[kGameRow]);
    for (int record = 0; record < kRecords; ++record) {
        Glance::Game& game = glance.games[record];
        game.mode = textAfter("Game Mode: ", modes[record], 20);
        game.level = int(day::numberAfter("Level: ", figures[record]));
        game.players = textAfter("Players: ", figures[record], 4);
    }
    glance.frameRate = day::figureAfter("Frame:", rows[kFiguresRow]);
    glance.pixFree = day::numberAfter("PIX memory:", rows[kMemoryRow]);
    glance.soundFree = day::numberAfter("SND memory:", rows[kMemoryRow]);
    glance.dosFree = day::numberAfter("DOS memory:", rows[kMemoryRow]);
    for (int row = kFirstMessageRow; row <= kLastMessageRow; ++row) glance.messages.push_back(rows[row]);
    return glance;
}

// The game that the seat plays in, if any.
const Glance::Game* gameOf(const Glance& glance, int seat) {
    for (const Glance::Game& game : glance.games)
        if (game.mode != kAttract && game.players.size() == 4 && game.players[seat] == '1') return &game;
    return nullptr;
}

}  // namespace

Logbook::Logbook(const test::ScratchFolder& folder, double closingTime) {
    day::readGlances(folder, kGlanceInterval, closingTime, [&](const std::string& screen) {
        glances.push_back(read(screen, double(glances.size()) * kGlanceInterval));
        for (int seat = 0; seat < kSeats; ++seat) follow(glances.back(), seat);
        readMessages(glances.back(), glances.size() > 1 ? &glances[glances.size() - 2] : nullptr);
    });
}

// A seat that has joined a game since the last glance has taken a credit. A credit that waits is taken within seconds
// of attract, which a glance may not see: then the seat has gone back from the end of one game to the start room of
// the next.
void Logbook::follow(const Glance& glance, int seat) {
    const Glance::Game* game = gameOf(glance, seat);
    std::optional<Visit>& visit = visits_[seat];
    const bool startedAgain = visit && visit->ending && game && game->level == 0;
    if (!game || startedAgain) {
        if (!visit) return;
        longestVisit = std::max(longestVisit, glance.time - visit->start);
        spans_[seat].emplace_back(visit->start, glance.time);
        if (seat == 0) sharedGames += visit->shared;
        gamesOver += visit->ending;
        visit.reset();
        if (!startedAgain) return;
    }
    if (!visit) {
        visit = Visit{.start = glance.time - kGlanceInterval};
        creditsTaken[seat].push_back(visit->start);
    }
    visit->shared |= game->players.substr(0, kSeats) == std::string(kSeats, '1');
    visit->ending |= game->mode == "GAME OVER";
}

// A row that has changed holds a message printed since the last glance, or the blank row below the newest. Outside
// diagnostics mode a healthy game prints none.
void Logbook::readMessages(const Glance& glance, const Glance* before) {
    for (std::size_t row = 0; row < glance.messages.size(); ++row) {
        const std::string& message = glance.messages[row];
        if (message.empty() || (before && before->messages[row] == message)) continue;
        complaints.push_back(std::to_string(static_cast<int>(glance.time)) + " s: " + day::withoutRepeats(message));
    }
}

bool Logbook::playing(int seat, double time) const {
    return std::ranges::any_of(spans_[seat],
                               [&](const auto& span) { return span.first <= time && time < span.second; });
}

double Logbook::frameRateBetween(double from, double to) const {
    std::vector<double> rates;
    for (const Glance& glance : glances)
        if (glance.time >= from && glance.time < to) rates.push_back(glance.frameRate);
    std::ranges::sort(rates);
    return rates.empty() ? 0 : rates[rates.size() / 2];
}

}  // namespace plh_day
