#include "frame_fixture.h"
#include "pc/memory.h"
#include "tests/support/fresh_process.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

UINT16 cell(int column, int row) { return pc::peek16(0xB8000 + row * 160 + column * 2); }

int volume(UINT32 player, UINT32 signal, UINT32 limit, UINT32 channel = CTRL_LEFT) {
    UINT8 level = 0;
    CTRL_GetVolume(player, signal, CTRL_TO_GLOAMCAP, limit, channel, &level);
    return level;
}

TEST_F(Frame, TextModeTurnsPixelsIntoCells) {
    EXP_PrintAt(-1, 32, 0x9010E, "0123456789");
    EXPECT_EQ(cell(35, 2), 0x9E30);
    EXP_PrintAt(-8, 688, 15, "abcdef");
    EXPECT_EQ(cell(0, 43), 0x0F63);
    EXP_DrawRectangle(640, 80, 0, 80, 15);
    EXPECT_EQ(cell(79, 5), 0x0FC4);
    EXPECT_EQ(cell(0, 6) & 0xFF, ' ');
    EXP_DrawRectangle(40, 192, 8, 160, 15);
    EXPECT_EQ(cell(1, 10), 0x0FDA);
    EXPECT_EQ(cell(4, 12), 0x0FD9);
}

TEST_F(Frame, VgaModeDrawsInkOnPaperAndGivesTheOldModeBack) {
    reopen(EXP_SCREEN_VGA);
    EXPECT_EQ(pc.vga.picture({}), pc::Image(640, 480));
    EXP_PrintAt(-100, 7, EXP_Colour(EXP_RED, EXP_BLUE), "_ ");
    const pc::Image picture = pc.vga.picture({});
    EXPECT_EQ(picture.at(91, 7), 0);
    EXPECT_EQ(picture.at(92, 7), 0x0000FF);
    EXPECT_EQ(picture.at(107, 22), 0x0000FF);
    EXPECT_EQ(picture.at(108, 22), 0);
    EXPECT_THAT(picture.pixels, testing::Contains(0xFF0000));
    EXP_Close();
    EXPECT_EQ(pc.vga.mode(), pc::VideoMode::Text80x50);
}

TEST_F(Frame, TheCreditScreenFollowsKeysAndCoins) {
    for (const UINT32 mode : {EXP_SCREEN_TEXT, EXP_SCREEN_VGA}) {
        reopen(mode);
        strike({"shift+F10", "F2", "c", "F9"});
        seat1.insertCoin();
        EXP_SetCreditMode(2, EXP_CREDIT_CONTINUAL);
        EXP_CheckExit();
        EXPECT_THAT(pc.vga.text(), ContainsRegex("Player 1\\s+0 keyboard credits\\s+Credit on credit device\\s+"
                                                 "Player 2\\s+continual credit\\s+1 keyboard credit\\s+Not checking"));
        EXPECT_FALSE(EXP_UsingScreen());

        strike({"F10", "c"});
        EXP_CheckExit();
        EXPECT_FALSE(EXP_UsingScreen());
        EXPECT_THAT(pc.vga.text(), HasSubstr("1 keyboard credit"));
    }
}

// The screen keeps its player, signal and limit for the program's life, so this one starts in a process of its own.
TEST_F(Frame, TheVolumeScreenWorksTheMixer) {
    test::inFreshProcess([&] {
        strike({"F10", "DOWN", "F1", "shift+-", "-", "+", "+"});
        EXPECT_TRUE(EXP_UsingScreen());
        EXPECT_THAT(pc.vga.text(), ContainsRegex("CD +246 +246"));

        strike({"F4", "F3", "shift++", "RIGHT", "shift++"});
        EXPECT_THAT(pc.vga.text(), ContainsRegex("CD +10 +255"));
        EXPECT_EQ(volume(1, CTRL_SIGNAL_CD, CTRL_LIMIT_MIN), 10);

        strike({"UP", "UP", "F2"});
        EXPECT_EQ(volume(1, CTRL_SIGNAL_EXTERNAL_MASTER, CTRL_LIMIT_MAX), 128);

        EXPECT_TRUE(strike({"c", "x", "F10"}));
        EXPECT_FALSE(EXP_UsingScreen());
        EXPECT_FALSE(EXP_GetCredit(1));
        EXPECT_THAT(pc.vga.text(), Not(HasSubstr("Set volumes")));
    });
}

TEST_F(Frame, VolumesAreCopiedSavedAndLoaded) {
    pc.write("runfiles\\volumes", "");
    CTRL_SetVolume(1, CTRL_SIGNAL_FX, CTRL_TO_GLOAMCAP, CTRL_LIMIT_MAX, CTRL_LEFT, 11);
    CTRL_SetVolume(1, CTRL_SIGNAL_FX, CTRL_TO_GLOAMCAP, CTRL_LIMIT_MAX, CTRL_RIGHT, 22);
    strike({"F10", "PGUP", "PGDN"});
    EXPECT_THAT(pc.vga.text(), HasSubstr("Set to player 1 volumes"));
    strike({"F7", "F5", "F3", "F6", "PGUP"});
    EXPECT_THAT(pc.vga.text(), Not(HasSubstr("F7")));
    EXPECT_EQ(volume(2, CTRL_SIGNAL_FX, CTRL_LIMIT_MAX, CTRL_LEFT), 11);
    EXPECT_EQ(volume(2, CTRL_SIGNAL_FX, CTRL_LIMIT_MAX, CTRL_RIGHT), 22);
}

TEST_F(Frame, TheBoardMonitorHandsTheScreenBack) {
    for (const UINT32 mode : {EXP_SCREEN_TEXT, EXP_SCREEN_VGA}) {
        reopen(mode);
        const pc::VideoMode before = pc.vga.mode();
        std::string shown;
        pc.vga.onText = [&](std::string_view text) { shown += text; };
        pc.type("quit\r");
        EXPECT_TRUE(EXP_StandardKey('m'));
        pc.vga.onText = nullptr;
        EXPECT_THAT(shown, HasSubstr("PixMon>"));
        EXPECT_EQ(pc.vga.mode(), before);
    }
}

}  // namespace
