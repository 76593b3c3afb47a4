#include "games/VK7/play/reminders.h"

#include "games/VK7/core/controls.h"
#include "games/VK7/core/settings.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/seating.h"
#include "games/shared/chance.h"

namespace vk7 {
namespace {

// Seconds.
constexpr float kShortIdle = 5;
constexpr float kLongIdle = 10;
constexpr int kOpening = 9;
constexpr float kFireIdle = 20;
constexpr float kWallPatience = 2;

constexpr int kUseYourGunPercent = 60;
constexpr int kMostFireNags = 2;

bool couldSprint(int row) {
    return players[row].throttle == 1 && gauge[seatOfRow(row)] == 1 && advancedGame[curGame] && playStarted[curGame];
}

}  // namespace

void Reminders::aboutWalking(int row, Sprint& sprint) {
    const auto remind = [&](Speech line) {
        tellPlayer(row, line);
        sprint.markReminded();
    };

    if (players[row].throttle != 0) {
        if (sprint.idleTime() > kLongIdle && couldSprint(row)) remind(Speech::TrySprinting);
    } else if (sprint.idleTime() > kShortIdle && !walkDown(seatOfRow(row))) {
        if (!playStarted[curGame]) {
            sprint.markReminded();
        } else if (gameTimeLeft[curGame] > gameSeconds - kOpening) {
            remind(Speech::GetMoving);
        } else if (sprint.idleTime() > kLongIdle) {
            remind(Speech::HoldTheWalkButton);
        }
    }
}

void Reminders::aboutFiring(int row) {
    fireIdle_ = triggerDown(seatOfRow(row)) ? 0 : fireIdle_ + frameTime;
    if (fireIdle_ <= kFireIdle) return;
    fireIdle_ = 0;
    if (!playStarted[curGame]) return;

    if (games::percentChance(kUseYourGunPercent)) {
        if (fireNagA_++ < kMostFireNags) tellPlayer(row, Speech::UseYourGun);
    } else if (fireNagB_++ < kMostFireNags) {
        tellPlayer(row, Speech::ShootYourOpponent);
    }
}

void Reminders::aboutWall(int row, bool againstWall) {
    standTime_ = againstWall ? standTime_ + frameTime : 0;
    if (standTime_ > kWallPatience && interruptPlayer(row, Speech::TurnAround)) standTime_ = 0;
}

}  // namespace vk7
