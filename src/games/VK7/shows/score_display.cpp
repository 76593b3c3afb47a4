#include "games/VK7/shows/score_display.h"

#include <algorithm>

#include "games/VK7/core/bullet.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/bullets.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/scene/announcer.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/shows/score_panel.h"

namespace vk7 {
namespace {

constexpr float kCountingRate = 400;  // points a second
constexpr int kSilentGap = 20;        // a smaller gain is shown at once
constexpr float kNothingShown = -1;

PerRow<float> scoreShown{};
PerRow<int> boardLevel{};
PerSeat<float> tickEndTime{};

bool hasPanel(int slot, int row) { return isSeated(row) && !demoRunning[slot]; }

void growScoreBoard(int slot, int row) {
    const int level = std::clamp(playerScore[row] / kPointsPerEgg, 0, kTopScoreLevel);
    if (level == boardLevel[row]) return;
    boardLevel[row] = level;
    SCORE_BOARD_set(slot, players[row].character, level);
}

void keepTicking(int seat) {
    if (SOUND_clock() < tickEndTime[seat]) return;
    const Voice voice = SOUND_play_2d(cardOfSeat(seat), Sound::ScoreTick, kAnyChannel, volumes[Volume::Step]);
    if (voice != kNoVoice) tickEndTime[seat] = SOUND_end_time(cardOfSeat(seat), voice);
}

void countUp(int row) {
    const auto score = static_cast<float>(playerScore[row]);
    scoreShown[row] = std::min(scoreShown[row] + kCountingRate * frameTime, score);
    if (score - scoreShown[row] < kSilentGap) {
        scoreShown[row] = score;
    } else if (players[row].human && row < kSeats) {
        keepTicking(row);
    }
}

}  // namespace

void SCORE_init_display(int slot) {
    for (const int row : rowsOf(slot)) {
        playerScore[row] = boardLevel[row] = 0;
        scoreShown[row] = kNothingShown;
        SCORE_BOARD_set(slot, players[row].character, 0);
    }
    if (demoRunning[slot]) return;
    for (const int seat : seatsOf(slot)) {
        SCORE_PANEL_init(seat, players[rowOfSeat(seat)].character, advancedGame[slot]);
    }
}

void SCORE_update(int slot) {
    for (const int row : rowsOf(slot)) {
        if (BULLET_award_power_gun(slot, row)) interruptPlayer(row, Speech::PowerGun);
        if (scoreShown[row] == static_cast<float>(playerScore[row])) continue;
        growScoreBoard(slot, row);
        countUp(row);
        if (!hasPanel(slot, row)) continue;
        SCORE_PANEL_show(seatOfRow(row), static_cast<int>(scoreShown[row]), playerScore[row] / kPointsPerEgg);
    }
}

}  // namespace vk7
