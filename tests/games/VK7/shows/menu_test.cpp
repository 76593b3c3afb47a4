#include "games/VK7/shows/menu.h"

#include "games/VK7/core/edition.h"
#include "games/VK7/core/timing.h"
#include "pod.h"

namespace vk7 {
namespace {

class Menu : public Pod {
protected:
    // The operator holds the top button to walk the cursor from "start", and fires on each of these items in turn.
    void operate(std::vector<int> items) {
        static std::function<void()> eachPass;
        eachPass = [&, cursor = 1, sinceMove = 0.0f, moving = false]() mutable {
            if (moving) cursor = (cursor + 1) % kMenuItemCount;
            sinceMove = moving ? 0 : sinceMove + frameTime;
            const bool arrived = !items.empty() && cursor == items.front();
            if (arrived) items.erase(items.begin());
            moving = !arrived && !items.empty() && sinceMove > 0.3f;
            if (arrived) CTRL_ForceJoystickButton(2, CTRL_JOYSTICK3, CTRL_JOY_TRIGGER);
            if (moving) CTRL_ForceJoystickButton(1, CTRL_JOYSTICK3, CTRL_JOY_TOP);
        };
        hooks.operatorKey = [] { eachPass(); };
        TIME_start();
        OPERATOR_menu();
    }
};

TEST_F(Menu, LeftAloneItSavesWhatItShowsAndWipesTheHiScores) {
    pc.write("c:\\VK7\\runfiles\\defaults.vk7", "5 10 12 16 240 \r\n1 \r\n0 \r\n0 \r\n0 \r\n");
    pc.write("c:\\VK7\\runfiles\\hiscores.vk7", "0 0 0 20000\r\n");
    operate({});
    EXPECT_NEAR(frameNow, 30, 0.5);
    EXPECT_EQ(gameSeconds, 240);
    EXPECT_THAT(pc.read("c:\\VK7\\runfiles\\hiscores.vk7"), testing::StartsWith("1 14 23 10000"));
    EXPECT_EQ(litPixels(0) + litPixels(1), 0);
}

TEST_F(Menu, ChoicesAreSaved) {
    pc.write("c:\\VK7\\runfiles\\hiscores.vk7", "0 0 0 20000\r\n");
    operate({9, 11, 13, 15, 12, 1});
    EXPECT_EQ(pc.read("c:\\VK7\\runfiles\\defaults.vk7"), "9 11 12 15 360 \r\n0 \r\n0 \r\n1 \r\n1 \r\n");
    EXPECT_EQ(hiScoreTables[0][0].score, 20000);
}

TEST_F(Menu, TheFirstItemTakesChangesBack) {
    pc.write("c:\\VK7\\runfiles\\defaults.vk7", "5 10 14 16 240 \r\n1 \r\n1 \r\n0 \r\n0 \r\n");
    operate({2, 13, 0, 1});
    EXPECT_EQ(gameSeconds, 240);
    EXPECT_EQ(role(), Role::Slave);
}

}  // namespace
}  // namespace vk7
