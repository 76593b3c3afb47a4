// The attract demos, where the computer plays all four seats of a level among its enemies, on both units for
// twenty minutes, and the same again on a fresh home.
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

constexpr int kMinutes = 20;
std::string minute(int number) { return "minute" + std::to_string(number); }

// The boards draw only for the shots of both headsets at each minute; both are heard over the last two.
Script twentyMinutes() {
    Script script = "fault no-scene\n";
    for (int at = 1; at <= kMinutes; ++at) {
        if (at == kMinutes - 1) script += "record 1 \"first.wav\"\nrecord 2 \"second.wav\"\n";
        script += wait(59.9) + "mend no-scene\n" + wait(0.1) + shot(1, minute(at) + "a") + shot(2, minute(at) + "b") +
                  "fault no-scene\n" + screen(minute(at));
    }
    return script;
}

TEST_F(Enemies, FourComputerPlayersPlayTheDemoLevelsForTwentyMinutesWithoutAFaultAndTheSameTwice) {
    const Script script = twentyMinutes();
    run(script, {"/vd"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    std::string seen;
    for (int at = 1; at <= kMinutes; ++at) {
        const std::string screen = text(minute(at));
        seen += screen;
        for (const char* fault : kFaults) EXPECT_THAT(screen, testing::Not(HasSubstr(fault))) << at;
    }
    // Each unit's demo game has been on each of the demo levels, as its panel shows.
    for (int game = 0; game < 2; ++game)
        for (int level = 1; level <= 3; ++level)
            EXPECT_THAT(seen, HasSubstr("Game Idx:  " + std::to_string(game) + "   Level: " + std::to_string(level)));

    std::vector<std::string> outputs{"first.wav", "second.wav"};
    for (int at = 1; at <= kMinutes; ++at)
        for (const char* headset : {"a.png", "b.png"}) outputs.push_back(minute(at) + headset);
    const test::ScratchFolder again;
    const test::Outcome second = test::run(again, {"plh", {"/vd"}, script + "off\n"});
    ASSERT_EQ(second.status, 0) << second.errors;
    EXPECT_GT(folder.read("first.wav").size(), 10'000'000u) << "two minutes heard";
    for (const std::string& output : outputs) EXPECT_TRUE(again.read(output) == folder.read(output)) << output;
    for (int at = 1; at <= kMinutes; ++at) EXPECT_EQ(again.read(minute(at) + ".txt"), text(minute(at))) << at;
}

}  // namespace
}  // namespace play
