// The operator's text screen: the message windows, the modes of the games and the loading indicator.
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/loading.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/screens.h"
#include "stage.h"
#include "txt.h"

namespace korva {
namespace {

using TextScreen = Stage;

TEST_F(TextScreen, ARepeatedMessageIsCountedOnItsOwnLine) {
    TXT_PrintAt(1, 32, "left over");
    for (int time = 0; time < 3; ++time) MSG_print("Cannot start channel %d", 2);
    EXPECT_EQ(textAt(1, 31, 38), "Cannot start channel 2 (Repeated 2)   ");
    EXPECT_EQ(textAt(1, 32, 9), std::string(9, ' '));
    EXPECT_EQ(attributeAt(1, 31), TXT_YELLOW);
    MSG_print("%s", "next");
    EXPECT_EQ(textAt(1, 32, 4), "next");
}

TEST_F(TextScreen, MessagesRunDownTheWindowAndStartAgainAtItsTop) {
    for (int n = 1; n <= 18; ++n) MSG_print("message %d", n);
    EXPECT_EQ(textAt(1, 48, 10), "message 18");
    EXPECT_EQ(textAt(1, 31, 9), std::string(9, ' '));  // cleared for the next
    MSG_print("message %d", 19);
    EXPECT_EQ(textAt(1, 31, 10), "message 19");
    EXPECT_EQ(textAt(1, 32, 9), std::string(9, ' '));
    EXPECT_EQ(textAt(1, 33, 9), "message 3");
}

TEST_F(TextScreen, AFirstEmptyMessageRepeatsTheEmptyStartAndTheRepeatWrapsBack) {
    MSG_print("%s", "");
    EXPECT_EQ(textAt(1, 48, 14), " (Repeated 1) ");
    MSG_print_startup("one");
    MSG_print_startup("one");
    EXPECT_EQ(textAt(1, 40, 16), "one (Repeated 1)");
}

TEST_F(TextScreen, AMessageIsCutAtItsBuffersSize) {
    MSG_print("%s", std::string(300, 'x'));
    EXPECT_EQ(msg_window.last.size(), 255u);
}

TEST_F(TextScreen, EachGameShowsItsModeInItsOwnHalf) {
    TXT_PrintAt(1, 11, "%s", std::string(40, '#'));
    STATUS_show_mode(0, GameMode::Waiting);
    STATUS_show_mode(1, GameMode(12));
    EXPECT_EQ(textAt(1, 11, 40), "Game Mode : WAITING_GAME              ##");
    EXPECT_EQ(textAt(41, 11, 19), "Game Mode : UNKNOWN");
}

TEST_F(TextScreen, TheStatusScreenNamesThePodsPart) {
    const auto title = [] {
        STATUS_screen();
        return textAt(28, 0, 24);
    };
    EXPECT_EQ(title(), "\xCD\xCD\xCD\xCD-    KORVA    -\xCD\xCD\xCD\xCD\xCD");
    networked = 1;
    EXPECT_EQ(title(), "-    KORVA : Master    -");
    is_master = 0;
    EXPECT_EQ(title(), "-    KORVA : Slave    -\xCD");
    EXPECT_EQ(textAt(65, 25, 3), "Tx:");
    EXPECT_EQ(status_screen_on, 1);
    EXPECT_EQ(textAt(60, 22, 16), "Models Used: 0  ");
}

TEST_F(TextScreen, TheLoadingBlocksBounceAndRestOnceAtEachEnd) {
    std::vector<int> rows;
    for (int call = 0; call < 14; ++call) {
        LOAD_progress();
        for (int row = 19; row <= 24; ++row)
            if (textAt(1, row, 1) == "\xDB" && textAt(78, row, 1) == "\xDB") rows.push_back(row);
    }
    EXPECT_THAT(rows, testing::ElementsAre(19, 20, 21, 22, 23, 24, 24, 23, 22, 21, 20, 19, 19, 20));
    EXPECT_EQ(attributeAt(1, 19), 0x1E);
}

TEST_F(TextScreen, TheBarFillsWithTheShareOfTheLastLoadingTimeAndAZeroTimeFillsIt) {
    last_load_known = 1;
    last_load_time = 1e9f;
    LOAD_progress();
    EXPECT_EQ(textAt(4, 24, 3), "   ");
    last_load_time = 0;
    LOAD_progress();
    EXPECT_EQ(textAt(4, 24, 72), std::string(72, '\xDB'));
}

TEST_F(TextScreen, TheStartupScreenHasATallStatusBoxUnlessTheLastLoadTimeIsKnown) {
    STARTUP_screen();
    EXPECT_EQ(textAt(30, 18, 20), "\xCD\xCD\xCD\xCD\xCD- Status -\xCD\xCD\xCD\xCD\xCD");
    EXPECT_EQ(textAt(3, 23, 1), "\xBA");  // the side of one tall box
    EXPECT_EQ(textAt(5, 28, 20), "Keyboard      : NO  ");
    EXPECT_EQ(textAt(20, 7, 25), "Programming: Ada Merrow  ");

    last_load_known = 1;
    last_load_time = 1000;
    TXT_ClearScreen();
    TXT_SetDOSCursorPos(0, 0);  // the line feeds after the screen move the cursor down to the message window
    STARTUP_screen();
    EXPECT_EQ(textAt(3, 23, 1), "\xC9");  // the corner of the bar's own box
}

}  // namespace
}  // namespace korva
