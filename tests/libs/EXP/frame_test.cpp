#include "frame_fixture.h"
#include "tests/support/fresh_process.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;

EXPBACKLIGHT backlights() {
    EXPBACKLIGHT values;
    EXP_GetBacklightConfig(&values);
    return values;
}

// The frame keeps its backlights after a close, so the never-opened one is in a process of its own.
TEST(ClosedFrame, RefusesAnotherVersionAndLeavesNoTrace) {
    test::inFreshProcess([] {
        test::Pc pc;
        EXPECT_EQ(EXP_Open("01.02.25"), -15212);
        EXP_PrintVersion();
        EXPECT_EQ(pc.takeOutput(), "EXP ERROR (-15212) : Bad version.\nEXP library v01.02.26\n");
        EXP_PrintAt(0, 160, EXP_WHITE, "unseen");
        EXPECT_THAT(pc.vga.text(), testing::Not(testing::HasSubstr("unseen")));
        EXPECT_EQ(EXP_Close(), -15001);
        EXPECT_FALSE(pc.exists("expexit.bat"));
        EXPECT_THAT(backlights(), FieldsAre(0, 0, 0, 0));
    });
}

TEST_F(Frame, TakesOnlyItsOwnSwitches) {
    EXPECT_THAT(checkArguments({"/vcc", "/vCC", "/vbs", "/vbs1,12", "/vbsx", "/vccx", "/vcc1", "/v", "/x"}),
                ElementsAre("/vcc", "/vCC", "", "", "/vbsx", "/vccx", "/vcc1", "/v", "/x"));
    EXPECT_FALSE(EXP_GetCredit(1));
    EXPECT_THAT(checkArguments({"vk7", "/Vcc"}), ElementsAre("vk7", ""));
    EXPECT_TRUE(EXP_GetCredit(1u << 31));
}

TEST_F(Frame, AnExitKeyEndsTheExperienceAndIsWrittenDown) {
    EXP_DefineExperience("VK7", "02.04.00");
    EXPECT_FALSE(strike({"x"}));
    EXPECT_FALSE(EXP_CheckExit());
    EXPECT_TRUE(strike({"F10", "ESC"}));
    EXPECT_TRUE(EXP_CheckExit());
    EXPECT_TRUE(EXP_CheckExit());
    EXPECT_EQ(EXP_Close(), 0);
    EXPECT_EQ(pc.read("expexit.bat"), "set qrcexit=KEY ESC\r\nset qrcerror=\r\nset qrcexp=VK7\r\n");

    pc.write("d:\\temp\\expexit.bat", "stale");
    pc.setEnvironment("qrctemp", "d:\\temp");
    EXP_Open(EXP_VERSION);
    EXPECT_FALSE(EXP_CheckExit());
    EXP_ReportError("card %d is dead", 3);
    EXPECT_TRUE(EXP_CheckExit());
    strike({"Q"});
    EXP_Close();
    EXPECT_EQ(pc.read("d:\\temp\\expexit.bat"),
              "set qrcexit=KEY Q\r\nset qrcerror=card 3 is dead\r\nset qrcexp=VK7\r\n");
}

TEST_F(Frame, AnErrorTextCannotBecomeACommand) {
    EXP_ReportError("\nbad\r\ndel x >y|%%z%%%s", std::string(500, '.'));
    EXP_Close();
    EXPECT_EQ(pc.read("expexit.bat"),
              "set qrcexit=ERROR\r\nset qrcerror=bad  del x _y__z_" + std::string(182, '.') + "\r\nset qrcexp=\r\n");
}

// The checks are timed from the first of the program's life, so this one is in a process of its own.
TEST_F(Frame, APulledPlugSoundsTheSirenAtTheNextCheck) {
    test::inFreshProcess([&] {
        EXP_CheckExit();
        pc.clock.spend(20ms);
        EXP_CheckExit();
        seat2.faults.headsetUnplugged = true;
        pc.clock.spend(4900ms);
        EXP_CheckExit();
        EXPECT_FALSE(seat2.sirenSounding());
        pc.clock.spend(200ms);
        EXPECT_FALSE(EXP_CheckExit());
        EXPECT_TRUE(seat2.sirenSounding());
        EXPECT_FALSE(seat1.sirenSounding());
    });
}

TEST_F(Frame, FreePlayComesBeforeKeyboardCreditsAndThoseBeforeCoins) {
    seat2.insertCoin();
    strike({"F2", "c", "c", "F9"});
    EXPECT_FALSE(EXP_GetCredit(1));
    EXPECT_EQ(EXP_GetLastCredit(2), 0);

    std::vector<INT32> kinds;
    while (EXP_GetCredit(2) && kinds.size() < 9) {
        EXPECT_EQ(seat2.coinsWaiting(), 1);
        EXPECT_TRUE(EXP_RemoveCredit(6));
        kinds.push_back(EXP_GetLastCredit(2));
        strike({"shift+F9"});
    }
    EXPECT_THAT(kinds, ElementsAre(1, 4, 4, 2));
    EXPECT_FALSE(EXP_RemoveCredit(2));
    EXPECT_EQ(EXP_GetLastCredit(2), 2);
}

TEST_F(Frame, NoCreditComesFromAnIgnoredCoinADeadCardOrAnEmptyMask) {
    seat1.insertCoin();
    EXP_SetCreditMode(1, 0);
    EXPECT_FALSE(EXP_RemoveCredit(1));
    EXPECT_EQ(seat1.coinsWaiting(), 1);

    seat2.insertCoin();
    seat2.faults.processorStopped = true;
    EXPECT_FALSE(EXP_RemoveCredit(2));
    EXPECT_FALSE(EXP_GetCredit(4));

    strike({"F9"});
    EXPECT_FALSE(EXP_GetCredit(0));
    EXPECT_FALSE(EXP_RemoveCredit(0));
    EXPECT_EQ(EXP_GetLastCredit(0), -15900);
    EXPECT_EQ(EXP_SetCreditMode(0, 1), -15900);
}

TEST_F(Frame, TheOperatorPressesTheSelectedPlayersButtons) {
    EXPECT_EQ(EXP_GetCurrentPlayer(), 0xFFFFFFFF);
    EXPECT_TRUE(strike({"F1", "F6", "SPACE", "F2", "F7", "RETURN", "F4"}));
    EXPECT_EQ(EXP_GetCurrentPlayer(), 8);
    UINT32 buttons[2];
    CTRL_GetButton(3, buttons);
    EXPECT_EQ(buttons[0] & 0xF, 1);
    EXPECT_EQ(buttons[1] & 0xF, 2);
    CTRLJOYDATA sticks[2];
    CTRL_GetJoystick(3, CTRL_JOYSTICK3, sticks);
    EXPECT_EQ(sticks[0].buttons, 2);
    EXPECT_EQ(sticks[1].buttons, 1);

    for (const char* gamesOwn : {"C", "M", "F8", "F11"}) EXPECT_FALSE(strike({gamesOwn})) << gamesOwn;
}

TEST_F(Frame, BacklightsAreReadOverTheDefaults) {
    EXPECT_THAT(backlights(), FieldsAre(255, 100, 150, 0));
    pc.write("c:\\config.qrc", "[backlights]\nstrike abc\nFADE OFF 3\nGAME 80 game 90\nDURATION 0x20\n[X]\nOFF 9");
    EXPECT_EQ(EXP_ReadBacklightConfig(), -1);
    EXPECT_THAT(backlights(), FieldsAre(255, 32, 90, 0));

    pc.setEnvironment("QRCCONFIGFILE", "missing");
    EXPECT_EQ(EXP_ReadBacklightConfig(), -15003);
    EXPECT_THAT(backlights(), FieldsAre(255, 32, 90, 0));
    EXPECT_EQ(EXP_Open(EXP_VERSION), 0);
    EXPECT_THAT(backlights(), FieldsAre(255, 100, 150, 0));
}

}  // namespace
