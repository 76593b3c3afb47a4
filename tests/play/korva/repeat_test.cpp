// A whole game played twice by one script, each time on a fresh home: what the rider saw and heard, and what the
// pod left on its disk, are the same to the byte.
#include <array>
#include <string>

#include "korva_fixture.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using Repeat = Korva;

// Coin, start, the tutorial declined, a ride looking about and firing until the time is up, what the score
// earns, and attract again. The boards draw for the shots only.
std::string wholeGame() {
    std::string script = "fault no-scene\n" + kStartUp + "record 1 \"game.wav\"\ncoin 1\nwait 1\ntap 1 start\n" +
                         kDeclineTheTutorial + "press 1 walk\npress 1 fire\n";
    const auto shot = [](const std::string& name) {
        return "mend no-scene\nwait 0.1\nshot 1 \"" + name + ".png\"\nfault no-scene\n";
    };
    for (int i = 0; i < 4; ++i)
        script +=
            "wait 6\nhead 1 0 120 1400 " + std::to_string(40 * i - 60) + " 10 0\n" + shot("ride" + std::to_string(i));
    script += "until \"Game Mode : CHECK_HI\" 120\nwait 2\n" + shot("scored") + "tap 1 fire\n" +
              "until \"Game Mode : ATTRACT_MODE\" 40\nwait 3\n" + shot("attract") + screen("end");
    return script;
}

TEST_F(Repeat, AWholeGameOnAFreshHomeRepeatsByteForByte) {
    const std::string script = wholeGame();
    const std::array<std::string, 11> outputs{"ride0.png",
                                              "ride1.png",
                                              "ride2.png",
                                              "ride3.png",
                                              "scored.png",
                                              "attract.png",
                                              "game.wav",
                                              "end.txt",
                                              "home/c/KORVA/runfiles/hiscores.dbs",
                                              "home/c/KORVA/runfiles/stats.dbs",
                                              "home/c/KORVA/runfiles/lastsets.dbs"};
    const test::Outcome first = play(script);
    ASSERT_EQ(first.status, 0) << first.errors;
    std::array<std::string, outputs.size()> before;
    for (std::size_t i = 0; i < outputs.size(); ++i) before[i] = folder.read(outputs[i]);
    EXPECT_GT(before[6].size(), 1000000u) << "a recording of the whole game";
    EXPECT_LT(test::Recording(folder.path("game.wav")).peak(), 0.891) << "nothing of it clips: under -1 dB";

    const test::ScratchFolder again;
    const test::Outcome second = test::run(again, {"korva", {}, script + "off\n"});
    ASSERT_EQ(second.status, 0) << second.errors;
    for (std::size_t i = 0; i < outputs.size(); ++i) EXPECT_TRUE(again.read(outputs[i]) == before[i]) << outputs[i];
}

}  // namespace
}  // namespace korva_play
