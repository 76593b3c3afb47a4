#include <gtest/gtest.h>

#include "../core/fresh_game.h"
#include "../scene/fresh_messages.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/shows/attract.h"
#include "games/KORVA/shows/hiscore_show.h"
#include "games/KORVA/shows/hiscores.h"
#include "games/KORVA/shows/play_start.h"
#include "games/KORVA/shows/title.h"

namespace korva {
namespace {

constexpr int kR = Glyph::CapitalA + ('R' - 'A');

class HiScoreShow : public FreshGame {
protected:
    HiScoreShow() {
        OBJ_reset_ids();
        frame_time = 0.1f;
        screen_size = {351, 248};
        screen_centre = {175, 124};
        clearMessageWindows();
        for (int n = 0; n < kBitmapNumbers; ++n) bitmap_table[n] = {.handle = n, .width = 16, .height = 20};
        bitmap_table[kR].width = bitmap_table[Glyph::Blank].width = 20;
        for (HISCOREROW& row : hiscore_table) row = {1000, {0, 1, 2}};
        hiscore_table[0] = {123456, {kR, Glyph::Blank, kR}};
        roll_countdown = {5, 5};
        attract_step = {};
        attract_leave = {};
    }
    ~HiScoreShow() override { end(); }

    static void end() {
        attract_leave[0] = 1;
        HI_attract_process(0);
        attract_leave[0] = 0;
    }
    static int glyphAt(int slot) { return text_slot[0][slot].letter.bitmap->bitmap; }
};

TEST_F(HiScoreShow, ARowShowsItsRankItsInitialsAndTheScoresLastFiveDigits) {
    HI_attract_init(0);
    EXPECT_EQ(glyphAt(0), Glyph::Digit0);
    EXPECT_EQ(glyphAt(1), Glyph::Digit0 + 1);
    const int digits[] = {2, 3, 4, 5, 6};  // of 123456
    for (int i = 0; i < 5; ++i) EXPECT_EQ(glyphAt(5 + i), Glyph::Digit0 + digits[i]) << i;
    EXPECT_EQ(text_pos[0][0].x, 175 - 120);
    EXPECT_EQ(text_pos[0][1].x, 175 - 102);
    // Each initial follows the one before by its width at 0.7, less 2 after an R and 4 more after a blank.
    EXPECT_EQ(text_pos[0][2].x, 119);
    EXPECT_EQ(text_pos[0][3].x, 131);  // 119 + 14 - 2
    EXPECT_EQ(text_pos[0][4].x, 149);  // 131 + 14 + 4
    EXPECT_EQ(text_pos[0][9].x, 175 + 106);
    EXPECT_EQ(text_pos[0][40].y, 124 + 30);  // the fifth row
}

TEST_F(HiScoreShow, AColumnRisesRowByRow) {
    HI_attract_init(0);
    auto& slots = text_slot[0];
    EXPECT_EQ(slots[0].letter.spare, 0);   // rising
    EXPECT_EQ(slots[10].letter.spare, 1);  // waits below the screen
    for (int pass = 0; pass < 100 && slots[0].letter.spare != 4; ++pass) HI_attract_process(0);
    EXPECT_EQ(slots[0].letter.spare, 4);  // in place
    EXPECT_EQ(slots[10].letter.spare, 0);
    EXPECT_EQ(slots[20].letter.spare, 1);
    EXPECT_EQ(slots[0].letter.bitmap->dsty, text_pos[0][0].y);
}

TEST_F(HiScoreShow, TheSixthShowingBeginsWithTheCreditsAndTheCountStartsAgain) {
    for (int showing = 1; showing <= 7; ++showing) {
        HI_attract_init(0);
        const bool credits = hi_show_mode[0] == kHiCreditsRoll;
        EXPECT_EQ(credits, showing == 6) << showing;
        end();
    }
    EXPECT_EQ(roll_countdown[0], 4);
}

}  // namespace
}  // namespace korva
