#include "tests/play/korva/day/logbook.h"

#include <algorithm>

#include "tests/play/day/glances.h"

namespace korva_day {
namespace {

constexpr char kModeLabel[] = "Game Mode : ";
constexpr char kAttract[] = "ATTRACT_MODE";
constexpr int kModeRow = 11, kFiguresRow = 22, kMemoryRow = 28, kFirstMessageRow = 31, kLastMessageRow = 48;

// What a healthy game prints: the start of each game, the table saved once the headsets have gone dark, and a shot
// at an obstacle that a gun can't harm.
constexpr const char* kRoutine[] = {"Game(", "Saving scores", "Unknown switch in update sight"};

// The modes of a game before its ride ends.
bool isEarly(const std::string& mode) {
    constexpr const char* kEarly[] = {"WAITING_GAME", "START_GAME", "TUTORIAL?", "TUTORIAL", "PLAY_GAME"};
    return std::ranges::any_of(kEarly, [&](const char* early) { return mode == early; });
}

Glance read(const std::string& screen, double time) {
    const std::vector<std::string> rows = day::rowsOf(screen, kLastMessageRow + 1);

    Glance glance{.time = time};
    std::size_t at = 0;
    for (std::string& mode : glance.modes) {
        at = rows[kModeRow].find(kModeLabel, at);
        if (at == std::string::npos) break;
        at += std::size(kModeLabel) - 1;
        mode = rows[kModeRow].substr(at, rows[kModeRow].find(' ', at) - at);
    }
    glance.passRate = day::figureAfter("Core:", rows[kFiguresRow]);
    glance.frameRate = day::figureAfter("Frame:", rows[kFiguresRow]);
    glance.pixFree = day::numberAfter("PIX memory:", rows[kMemoryRow]);
    glance.soundFree = day::numberAfter("SND memory:", rows[kMemoryRow]);
    for (int row = kFirstMessageRow; row <= kLastMessageRow; ++row) glance.messages.push_back(rows[row]);
    return glance;
}

}  // namespace

void addGlances(day::Day& day) {
    day::addGlances(day, kGlanceInterval, "type \"?\"\n");  // the memory figures of the next
}

Logbook::Logbook(const test::ScratchFolder& folder, double closingTime) {
    day::readGlances(folder, kGlanceInterval, closingTime, [&](const std::string& screen) {
        glances.push_back(read(screen, double(glances.size()) * kGlanceInterval));
        for (int seat = 0; seat < kSeats; ++seat) follow(glances.back(), seat);
        readMessages(glances.back(), glances.size() > 1 ? &glances[glances.size() - 2] : nullptr);
    });
}

// A seat that has left attract since the last glance has taken a credit. A credit that waits is taken within a few
// seconds of attract, which a glance may not see: then the seat has gone back from the end of one game to the start of
// the next.
void Logbook::follow(const Glance& glance, int seat) {
    const std::string& mode = glance.modes[seat];
    std::optional<Visit>& visit = visits_[seat];
    const bool startedAgain = visit && (visit->ending || visit->initials) && isEarly(mode);
    if (mode == kAttract || startedAgain) {
        if (!visit) return;
        longestVisit = std::max(longestVisit, glance.time - visit->start);
        spans_[seat].emplace_back(visit->start, glance.time);
        tutorialsTaken += visit->tutorial;
        tutorialsDeclined += visit->playing && !visit->tutorial;
        initialsEntered += visit->initials;
        visit.reset();
        if (!startedAgain) return;
    }
    if (!visit) {
        visit = Visit{.start = glance.time - kGlanceInterval};
        creditsTaken[seat].push_back(visit->start);
    }
    visit->tutorial |= mode == "TUTORIAL";
    visit->playing |= mode == "PLAY_GAME";
    visit->initials |= mode == "CHECK_HI";
    visit->ending |= mode == "GAME_END";
}

// A row that has changed holds a message printed since the last glance, or the blank row below the newest.
void Logbook::readMessages(const Glance& glance, const Glance* before) {
    for (std::size_t row = 0; row < glance.messages.size(); ++row) {
        const std::string& message = glance.messages[row];
        if (message.empty() || (before && before->messages[row] == message)) continue;
        const std::string text = day::withoutRepeats(message);
        if (text.starts_with("Game(0)") && text.ends_with("linked = 1, netlinked = 0")) ++sharedGames;
        if (std::ranges::none_of(kRoutine, [&](const char* start) { return text.starts_with(start); }))
            complaints.push_back(std::to_string(static_cast<int>(glance.time)) + " s: " + text);
    }
}

bool Logbook::playing(int seat, double time) const {
    return std::ranges::any_of(spans_[seat],
                               [&](const auto& span) { return span.first <= time && time < span.second; });
}

Pace Logbook::paceBetween(double from, double to) const {
    std::vector<double> passRates, frameRates;
    for (const Glance& glance : glances) {
        if (glance.time < from || glance.time >= to) continue;
        passRates.push_back(glance.passRate);
        frameRates.push_back(glance.frameRate);
    }
    const auto median = [](std::vector<double>& rates) {
        std::ranges::sort(rates);
        return rates.empty() ? 0 : rates[rates.size() / 2];
    };
    return {median(passRates), median(frameRates)};
}

}  // namespace korva_day
