#include "games/VK7/watch/scoreboard.h"

#include <algorithm>

#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/bullets.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/shows/score_display.h"
#include "games/VK7/watch/watched.h"

namespace vk7 {
namespace {

constexpr int kDigits = 5;
constexpr float kDigitScale = 1.5f;
constexpr int kDigitPitch = 20, kShadowOffset = 2;
constexpr int kLeftMargin = 25, kRightMargin = 125, kTopMargin = 20, kBottomMargin = 43;

constexpr float kFlashInterval = 0.2f;  // seconds
constexpr Rgb kFlashGrey{128, 128, 128};

struct Digit {
    ARENAOBJ face, shadow;
};

PerRow<std::array<Digit, kDigits>> scoreDigits{};

int leader = 0;
float flashTimer = 0;
bool leaderDimmed = false;

Pixel cornerOf(int row) {
    return {row % 2 == 0 ? kLeftMargin : screenWidth - kRightMargin,
            row < 2 ? kTopMargin : screenHeight - kBottomMargin};
}

Rgb colourOf(int row) { return characterColours[players[row].character]; }

void showFigure(ARENAOBJ& layer, int figure) {
    const BLITDESC& glyph = timerDigitBlits[figure];
    layer.setPicture(glyph);
    layer.setSize(glyph.srcdx * kDigitScale, glyph.srcdy * kDigitScale);
    layer.send();
}

void buildLayer(ARENAOBJ& layer, int slot, int priority, Pixel at, Rgb colour) {
    layer.resetOnScreen(slot, priority, timerDigitBlits[0], PIX_BLIT_COLOUR, at.x, at.y);
    layer.setColour(colour);
    showFigure(layer, 0);
    layer.addTo(kAudienceView);
}

void buildScore(int row) {
    Pixel at = cornerOf(row);
    int slot = slots::kSpectatorScores + kDigits * row;
    for (Digit& digit : scoreDigits[row]) {
        buildLayer(digit.face, slot, priority::kOverlayFace + 1, at, colourOf(row));
        digit.face.setGlow(colourOf(row));
        digit.face.send();
        buildLayer(digit.shadow, slot + kDigits * kRows, priority::kOverlayFace,
                   {at.x + kShadowOffset, at.y + kShadowOffset}, kBlack);
        at.x += kDigitPitch;
        ++slot;
    }
}

void showScore(int row) {
    int rest = playerScore[row];
    for (int place = kDigits - 1; place >= 0; --place, rest /= 10) {
        showFigure(scoreDigits[row][place].face, rest % 10);
        showFigure(scoreDigits[row][place].shadow, rest % 10);
    }
}

void colourScore(int row, Rgb colour) {
    for (Digit& digit : scoreDigits[row]) {
        digit.face.setGlow(colour);
        digit.face.send();
    }
}

}  // namespace

void WATCH_scoreboard_init(int slot) {
    if (demoRunning[slot]) return;
    for (const int row : rowsOf(slot)) {
        playerScore[row] = 0;
        SCORE_BOARD_set(slot, players[row].character, 0, kLowScoreBoardFoot);
        buildScore(row);
    }
    leader = 0;
    scoresChanged = true;
}

void WATCH_score_markers(int slot) {
    for (const int row : rowsOf(slot)) {
        BULLET_award_power_gun(slot, row);
        SCORE_BOARD_set(slot, players[row].character, playerScore[row] / kPointsPerEgg);
        if (scoresChanged && !demoRunning[slot]) showScore(row);
    }
    scoresChanged = false;
}

void WATCH_show_time_left(int slot) {
    if (demoRunning[slot]) return;
    if (playStarted[slot]) secondFraction[slot] = std::min(1.0f, secondFraction[slot] + frameTime);
    HUD_show_time(slot);
}

void WATCH_follow_leader() {
    flashTimer += frameTime;
    if (flashTimer < kFlashInterval) return;
    flashTimer = 0;

    if (const int best = WATCH_top_scorer(); playerScore[best] > playerScore[leader]) {
        colourScore(leader, colourOf(leader));
        leader = best;
    }
    leaderDimmed = !leaderDimmed;
    colourScore(leader, leaderDimmed ? kFlashGrey : colourOf(leader));
}

void WATCH_steady_scores() {
    for (const int row : rowsOf(0)) colourScore(row, colourOf(row));
}

}  // namespace vk7
