// Bitmap text: how a line is laid out in letter slots, and the wheel that brings it in and takes it away.
#include "games/KORVA/scene/bitmap_text.h"

#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"
#include "stage.h"

namespace korva {
namespace {

struct Text : Stage {
    Text() {
        startGraphics(2);
        loadLetters();
    }

    // Runs the animation until it ends, at most this many seconds.
    int animateUntilGone(int game, float seconds) {
        int passes = 0;
        while (TEXT_animate(game) == 0 && passes < seconds / frame_time) ++passes;
        return passes;
    }
};

TEST_F(Text, BlanksTakeNoSlotAndTheLineIsCentred) {
    EXPECT_EQ(TEXT_show(1, 40, 3, "AB C"), 6);
    EXPECT_EQ(text_count[1], 6);
    // Each letter is 16 wide, so it moves the cursor 10; the blank adds 10.
    EXPECT_EQ(text_pos[1][3].x, -20);
    EXPECT_EQ(text_pos[1][4].x, -10);
    EXPECT_EQ(text_pos[1][5].x, 10);
    EXPECT_EQ(text_pos[1][5].y, 40);
    const GAMEOBJ &letter = text_slot[1][3].letter, &shadow = text_slot[1][3].shadow;
    EXPECT_EQ(std::tuple(letter.model.priority, shadow.model.priority), std::tuple(1002, 1001));
    EXPECT_EQ(std::tuple(letter.bitmap->startcolor.blue, letter.bitmap->startcolor.green), std::tuple(0, 255));
    EXPECT_EQ(letter.bitmap->dstdx, 8);  // at half size
    EXPECT_THAT(letter.shown, testing::ElementsAre(0, 1));

    EXPECT_EQ(TEXT_show(0, 0, 7, "   "), 7);
    EXPECT_EQ(model_slots_in_use, 6);
}

TEST_F(Text, ALineBeyondTheLastSlotIsCutThere) {
    EXPECT_EQ(TEXT_show(0, 0, 90, "ABCDEFGH"), 95);
    EXPECT_EQ(model_slots_in_use, 10);
    EXPECT_EQ(textAt(1, 31, 41), "ERROR: text_pos array out of bounds(DEMO)");
}

TEST_F(Text, LettersRollInLandInTheirPlacesAndAreAllGoneAtTheEnd) {
    frame_time = 0.02f;
    TEXT_show(0, 20, 0, "GO");
    EXPECT_EQ(pixel(0, 2, 2), kYellow);  // all at the top left corner until animated
    int passes = 0;
    while (text_slot[0][1].letter.spare != 2 && passes++ < 500) TEXT_animate(0);
    const int firstX = screen_centre.x + text_pos[0][0].x, y = screen_centre.y + 20;
    EXPECT_EQ(std::tuple(text_slot[0][0].letter.bitmap->dstx, text_slot[0][0].letter.bitmap->dsty),
              std::tuple(firstX, y));
    EXPECT_EQ(pixel(0, firstX + 1, y + 1), kYellow);
    EXPECT_EQ(pixel(0, firstX + 8, y + 10), kNothing);  // the shadow, 2 lower and right
    EXPECT_EQ(pixel(1, firstX + 1, y + 1), kNothing);

    const int held = animateUntilGone(0, 60);
    EXPECT_GT(held * frame_time, 3.0f);  // three seconds' hold, then up and off the screen
    EXPECT_LT(held * frame_time, 6.0f);
    EXPECT_EQ(model_slots_in_use, 0);
    EXPECT_EQ(text_slot[0][0].letter.defined, 0);
}

TEST_F(Text, AFasterSpeedThrowsTheLettersOutSooner) {
    frame_time = 0.02f;
    TEXT_show(2, 0, 0, "ABC");
    const int normal = animateUntilGone(2, 60);
    text_speed[0] = 3;
    TEXT_show(0, 0, 0, "ABC");
    EXPECT_LT(animateUntilGone(0, 60), normal);
}

}  // namespace
}  // namespace korva
