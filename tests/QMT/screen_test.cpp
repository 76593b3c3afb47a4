#include "QMT/screen/screen.h"

#include <gmock/gmock.h>

#include "QMT/config/error_log.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/wipes.h"
#include "exp.h"
#include "pc/graphics.h"
#include "tests/support/test_pc.h"

namespace {

struct Screen : testing::Test {
    Screen() {
        SCR_OpenVGAScreen();
        EXPCONFIG config{};
        config.screenMode = EXP_SCREEN_VGA;
        EXP_UpdateConfig(&config);
        EXP_Open(EXP_VERSION);
    }
    ~Screen() override {
        closeErrorLog();
        EXP_Close();
    }

    static auto pixels() { return pc::graphics::getImage(0, 0, 639, 479).pixels; }
    static bool black() { return std::ranges::count(pixels(), 0) == 640 * 480; }

    test::Pc pod;
};

TEST_F(Screen, EveryWipeLeavesItBlack) {
    for (int wipe = 0; wipe < 5; ++wipe) {
        SCR_FillRectangle(639, 479, 0, 0, 7);
        SCR_WipeScreen(wipe, 3);
        EXPECT_TRUE(black()) << wipe;
    }
}

TEST_F(Screen, BothPrintersDrawTheSame) {
    for (const INT32 x : {17, kCentred, centredOn(200)}) {
        SCR_ClearScreen();
        SCR_PrintAt(x, 100, EXP_Colour(14, 1), "%d%% up \x18", 100);
        const auto expected = pixels();
        SCR_ClearScreen();
        SCR_PrintAt2(x, 100, EXP_Colour(14, 1), "%d%% up \x18", 100);
        EXPECT_TRUE(pixels() == expected) << x;
    }
}

TEST_F(Screen, AMessageGoesWhileKeysAreAwaited) {
    SCR_ClearScreen();
    SCR_Message(kCentred, 100, 15, 9, "The first, and longer");
    SCR_Message(kCentred, 200, 15, 1, "Second");
    EXPECT_FALSE(QmtKey().getKey(0.9f));
    EXPECT_FALSE(black());
    EXPECT_FALSE(QmtKey().getKey(0.2f));
    EXPECT_TRUE(black());
}

TEST_F(Screen, TheErrorLogScrollsAsFarAsItsLastEntry) {
    for (int i = 1; i <= 9; ++i) logConfigError({-i, pc::format("Fault %d", i), "TRK", "read", "config.qrc", i, ""});
    for (const char* key : {"DOWN", "DOWN", "ESC"}) pod.press(key);
    configErrors();
    const std::string text = pod.vga.text();
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("Fault 1")));
    for (const char* shown : {"9 errors detected", "Fault 2", "Fault 9"}) EXPECT_THAT(text, testing::HasSubstr(shown));
}

}  // namespace
