#include "games/VK7/shows/attract.h"

#include "games/VK7/scene/flic.h"
#include "pc/directory.h"
#include "pix.h"
#include "pod.h"
#include "stat.h"
#include "tests/support/fresh_process.h"

namespace vk7 {
namespace {

class Attract : public Pod {
protected:
    float secondsUntilScene(AttractMode mode) {
        return secondsUntil([=] { return attract_mode[0] == mode; });
    }
};

// The shows keep their place in the running order for the program's life, so this test starts them in a process
// of its own.
TEST_F(Attract, BothSeatsGoThroughTheScenesTogether) {
    test::inFreshProcess([&] {
        using enum AttractMode;
        flicEnabled = false;
        flicDelay = kFlicNever;
        struct Scene {
            AttractMode mode;
            float seconds;
        };
        const Scene hiScores{Show, 54}, credits{Show, 44.5f}, title{Title, 14.9f}, demo{Demo, 35};
        for (const Scene& scene : {title, hiScores, title, demo, title, credits, title, demo, title, hiScores, title,
                                   demo, title, hiScores}) {
            run(0.5f);
            ASSERT_EQ(attract_mode, (PerSeat<AttractMode>{scene.mode, scene.mode}));
            EXPECT_GT(litPixels(1), 500);
            EXPECT_EQ(playStarted[0], scene.mode == Demo);
            EXPECT_NEAR(secondsUntil([&] { return attract_mode[0] != scene.mode; }) + 0.5, scene.seconds, 1.5);
        }
        EXPECT_EQ(test::sent<AttractSceneAtom>().at(3).scene, 3);
    });
}

// The demo's turn in the running order is kept for the program's life, so a test that waits for it runs in a
// process of its own.
TEST_F(Attract, AGameBegunInTheDemoHoldsTheOtherSeatAtTheTitle) {
    test::inFreshProcess([&] {
        secondsUntilScene(AttractMode::Demo);
        run(1);
        ASSERT_TRUE(demoRunning[0]);
        startAlone(1);
        EXPECT_FALSE(demoRunning[0] || playStarted[0]);

        game_mode[1] = GameMode::Play;
        run(60);
        EXPECT_EQ(attract_mode[0], AttractMode::Title);

        game_mode[1] = GameMode::Attract;
        ATTRACT_start(1);
        EXPECT_NEAR(secondsUntilScene(AttractMode::Show), 14.9, 0.5);
        run(0.02f);
        EXPECT_EQ(attract_mode[1], AttractMode::Show);
    });
}

// The demo's turn in the running order is kept for the program's life, so a test that waits for it runs in a
// process of its own.
TEST_F(Attract, ADemoCutShortInALightningFlashLeavesThePictureAsItWas) {
    test::inFreshProcess([&] {
        const auto panoramaPixel = [&] {
            run(0.5f);
            litPixels(0);
            const pc::Image& picture = graphics.picture(0);
            return picture.pixels[20 * picture.width + 20];
        };
        const auto normal = panoramaPixel();
        ASSERT_NE(normal, 0u);

        secondsUntilScene(AttractMode::Demo);
        run(1);
        PIX_SetGammaCorrection(channelMask, 5);
        startAlone(1);
        EXPECT_EQ(panoramaPixel(), normal);
    });
}

// The statistics are saved once in 201 titles, an hour and a half of attract.
TEST_F(Attract, ASaveOfTheStatisticsThatFailsIsReported) {
    test::inFreshProcess([&] {
        flicEnabled = false;
        flicDelay = kFlicNever;
        for (const char* folder : {"c:\\stats", "c:\\stats\\stats.dat"}) ASSERT_TRUE(pc::makeDirectory(folder));
        STAT_Open(STAT_VERSION);
        std::string printed;
        secondsUntil([&] { return (printed += pc.takeOutput()).find("Saving stats") != std::string::npos; }, 7000);
        EXPECT_THAT(printed + pc.takeOutput(),
                    testing::EndsWith("Saving stats !\nSTAT Error : (-15001) File creation failed\n"));
    });
}

TEST_F(Attract, AnIdleHeadsetGoesDarkUntilAGameBegins) {
    CTRL_SetGloamcapBrightness(CTRL_ALL_PLAYERS, 255);
    game_mode[1] = GameMode::Play;
    run(595);
    EXPECT_GT(cards[0].headsetBrightness(), 0);
    run(10);
    EXPECT_EQ(cards[0].headsetBrightness(), 0);
    startAlone(0);
    EXPECT_EQ(cards[0].headsetBrightness(), cards[1].headsetBrightness());
}

}  // namespace
}  // namespace vk7
