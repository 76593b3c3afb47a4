// The attract demos, where the computer plays all four seats of a level among its enemies, on both units for
// twenty minutes.
#include "plh_fixture.h"

namespace play {
namespace {

using testing::HasSubstr;

using Enemies = Plh;

// What a fault of the enemy logic, its routes or the hit objects that it moves would leave on the screen.
constexpr const char* kFaults[] = {
    "More HitObjects needed!", "Thing absconded", "Entity Lost",      "HitObj!",
    "AI_SeekPlayer failed",    "Critter MIA",     "Flyer MIA",        "More Entities needed!",
    "AI_ActivityControl:",     "Get_AI_Tactics:", "Get_AI_Strategy:", "Press a key to exit program"};

TEST_F(Enemies, FourComputerPlayersPlayTheDemoLevelsForTwentyMinutesWithoutAFault) {
    constexpr int kMinutes = 20;
    Script script = "fault no-scene\n";
    for (int minute = 1; minute <= kMinutes; ++minute) script += wait(60) + screen("minute" + std::to_string(minute));
    run(script, {"/vd"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::string seen;
    for (int minute = 1; minute <= kMinutes; ++minute) {
        const std::string screen = text("minute" + std::to_string(minute));
        seen += screen;
        for (const char* fault : kFaults) EXPECT_THAT(screen, testing::Not(HasSubstr(fault))) << minute;
    }
    for (int game = 0; game < 2; ++game)
        for (int level = 1; level <= 3; ++level)
            EXPECT_THAT(seen, HasSubstr("Initialising Level (Game " + std::to_string(game) + ", Level " +
                                        std::to_string(level) + ")"));
}

}  // namespace
}  // namespace play
