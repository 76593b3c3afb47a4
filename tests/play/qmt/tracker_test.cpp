#include <regex>
#include <sstream>

#include "tests/play/qmt/qmt_fixture.h"

namespace {

using testing::ContainsRegex;
using testing::DoubleNear;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;

// Readings are cut to whole numbers, so one may fall just short.
auto reads(const std::vector<double>& expected) { return Pointwise(DoubleNear(1), expected); }

struct Tracker : QmtPlay {
    static inline const std::string kMenu = "key F1\nuntil \"TRACKER TEST MENU\" 1\n";
    static inline const std::string kBasic = kMainMenu + kMenu;
    static inline const std::string kAdvanced = kAdvancedMenu + kMenu;

    void fitSpacePad() {
        configure("TRACKER1 INSIDETRAK", "; TRACKER1 INSIDETRAK");
        configure("TRACKER2 INSIDETRAK", "; TRACKER2 INSIDETRAK");
        configure("; TRACKER1 SPACEPAD", "TRACKER1 SPACEPAD");
    }

    static std::string look(const std::string& name) { return "wait 0.6\nscreen " + name + "\n"; }

    // The first numbers after a text, on a screen that the script has saved.
    std::vector<double> numbersAfter(const std::string& name, const std::string& text, std::size_t count = 6) {
        const std::string screen = folder.read(name);
        std::smatch match;
        EXPECT_TRUE(std::regex_search(screen, match, std::regex(text))) << text << " is not in\n" << screen;
        std::istringstream rest(match.suffix());
        std::vector<double> numbers(count);
        for (double& number : numbers) rest >> number;
        return numbers;
    }

    pc::Image shot(const std::string& name) { return test::readScreenshot(folder.path(name)); }
};

struct EitherTracker : Tracker, testing::WithParamInterface<bool> {
    void SetUp() override {
        if (GetParam()) fitSpacePad();
    }
};

INSTANTIATE_TEST_SUITE_P(, EitherTracker, testing::Bool(),
                         [](const auto& spacePad) { return spacePad.param ? "SpacePad" : "InsideTrak"; });

TEST_P(EitherTracker, ShowsEachSensorsPoseAndFigure) {
    play("head 2 100 -200 1500 30 -20 10\n" + kBasic + "key F1\n" + look("still") + "shot vga still.png\n" +
         "head 1 0 120 1400 180 0 0\nwait 0.2\nshot vga turned.png");
    EXPECT_THAT(numbersAfter("still", "\n +3 ", 7), reads({100, -200, 1500, 30, -20, 10, 1516}));
    EXPECT_THAT(folder.read("still"), ContainsRegex("1 Gloamcap +Player 1 Joystick +Player 2 Gloamcap +Player 2 Joy"));

    constexpr std::uint32_t kBlack = 0;
    EXPECT_NE(shot("still.png").at(140, 225) | shot("still.png").at(140, 224), kBlack);  // the X axis points right
    EXPECT_EQ(shot("turned.png").at(140, 225) | shot("turned.png").at(140, 224), kBlack);
    EXPECT_NE(shot("turned.png").at(30, 225) | shot("turned.png").at(30, 224), kBlack);
}

TEST_P(EitherTracker, JitterFailsOnlyBeyondTheLimit) {
    // The head faces backwards, upside down, where its angles wrap round from 180 to -180 degrees.
    play("head 1 0 120 1400 180 0 180\n" + kBasic +
         "fault tracker-jitter 1 2\nkey F2\nkey F1\nuntil \"Finished 30.0 second\" 31\n" + look("slight") +
         "fault tracker-jitter 1 3\nkey F1\nwait 2\nkey RETURN\n" + look("bad"));
    EXPECT_THAT(folder.read("slight"), ContainsRegex("(SENSOR +[1-4] +Jitter tests for this sensor PASSED\\s+){4}"));
    EXPECT_THAT(folder.read("bad"), ContainsRegex("SENSOR +1 +Jitter tests for this sensor FAILED"));
    EXPECT_THAT(folder.read("bad"), HasSubstr("Finished 2.0 second"));
}

TEST_F(Tracker, AdvancedJitterNamesTheComponentThatMoved) {
    play(kAdvanced + "key F2\nkey RETURN\nuntil \"Running indefinite\" 1\nwait 1\nhead 1 0 140 1400 0 0 0\nwait 1\n" +
         "key RETURN\n" + look("moved"));
    EXPECT_THAT(numbersAfter("moved", "RANGE"), reads({0, 20, 0, 0, 0, 0}));
    EXPECT_THAT(folder.read("moved"),
                ContainsRegex("Pass  Fail  Pass  Pass  Pass  Pass +This test exceeded the limit"));
    EXPECT_THAT(folder.read("moved"), ContainsRegex("(Pass  ){5}Pass *\n"));
}

TEST_P(EitherTracker, SavesAnOffsetThatLevelsTheSensorAndChangesOneLine) {
    const std::string tilted = "hand 1 60 270 1000 20.5 10.5 15.5\n";
    const std::string showSensors = "until \"TRACKER TEST MENU\" 5\nkey F1\n";
    play(kMainMenu);
    const std::string before = folder.read("home/c/config.qrc");

    // Sensor 1's edit is not saved. The baud box must not bring back the offsets that the menu began with.
    play(tilted + kAdvanced + "key F8\nuntil \"Main sensor :\" 5\nkey F9\nkey F9\nkey F9\nkey PGDN\n" +
         "wait 0.2\ntap 2 fire\nkey F5\nkey F5\nkey F5\nkey 1\n" + look("tool") + "key ESC\n" +
         "until \"TRACKER TEST MENU\" 5\nkey F9\nkey F1\nkey 9\nkey ESC\n" + showSensors + look("after"));
    EXPECT_THAT(numbersAfter("tool", "Main sensor :", 1), testing::ElementsAre(1));  // the second, counted from 0
    EXPECT_THAT(numbersAfter("tool", "Offset sensor position"), reads({63, 270, 1000, 0, 0, 0}));
    EXPECT_THAT(numbersAfter("after", "\n +1 ", 3), reads({0, 120, 1400}));
    EXPECT_THAT(numbersAfter("after", "\n +2 ", 5), reads({63, 270, 1000, 0, 0}));

    const std::regex savedLine("SENSOR2 SENSOR_OFFSET\t[-0-9 ]+");
    const std::string after = folder.read("home/c/config.qrc");
    EXPECT_NE(after, before);
    EXPECT_EQ(std::regex_replace(after, savedLine, "SENSOR2 SENSOR_OFFSET 0 0 0 0 0 0"), before);

    play(tilted + kAdvanced + "key F8\nuntil \"Main sensor :\" 5\nkey PGDN\n" + look("restarted"));
    EXPECT_THAT(numbersAfter("restarted", "Offset sensor position"),
                Pointwise(DoubleNear(2), {63, 270, 1000, 0, 0, 0}));
}

TEST_P(EitherTracker, TheWorldFollowsHeadAndHandAndGivesTheMirrorBack) {
    play(kBasic + "wait 0.2\nshot 1 menu.png\nkey F3\nuntil \"2 channels in use\" 5\nwait 0.5\nshot 1 ahead.png\n" +
         "shot 2 other.png\nhand 1 0 500 1400 0 0 0\nwait 0.3\nshot 1 hand.png\nhead 1 0 120 1400 90 0 0\nwait 0.3\n" +
         "shot 1 left.png\nshot 2 other-later.png\nkey ESC\nuntil \"TRACKER TEST MENU\" 2\nwait 0.2\nshot 1 back.png");
    EXPECT_GT(test::coloursIn(shot("ahead.png")), 50);
    EXPECT_GT(test::shareDiffering(shot("ahead.png"), shot("hand.png")), 0.005);
    EXPECT_GT(test::shareDiffering(shot("ahead.png"), shot("left.png")), 0.1);
    EXPECT_EQ(shot("other.png"), shot("other-later.png"));
    EXPECT_EQ(shot("menu.png"), shot("back.png"));
}

TEST_F(Tracker, ASitDownPodHasAHeadForEachPlayerAndNoHands) {
    configure("CONSOLE_TYPE BR", "CONSOLE_TYPE SV");
    configure("BRAKKA", "SOLVANE");
    play(kBasic + "key F3\n" + look("world") + "key ESC\nkey F1\n" + look("sensors"));
    EXPECT_THAT(folder.read("world"), ContainsRegex("Channel 2\\s+Head sensor 2"));
    EXPECT_THAT(folder.read("world"), Not(HasSubstr("Hand sensor")));
    EXPECT_THAT(folder.read("sensors"), ContainsRegex("Player 3 Gloamcap +Player 4 Gloamcap"));
    // Its transmitter hangs as a sit-down console's does, so a head at ease reads upright and ahead.
    EXPECT_THAT(numbersAfter("sensors", "\n +1 ", 6), reads({0, 120, 1400, 0, 0, 0}));
}

TEST_F(Tracker, ListsTheConfigurationInAdvancedModeOnly) {
    std::string lastPage;
    for (int i = 0; i < 20; ++i) lastPage += "key PGDN\nwait 0.1\n";
    play(kAdvanced + "key F4\n" + look("hemispheres") + "key ESC\nkey F6\n" + look("map") + "key ESC\nkey F5\n" +
         lastPage + look("offsets") + "key ESC\nkey ESC\nkey RIGHT\n" + kMenu + "key F6\nkey F10\n" + look("basic"));
    EXPECT_THAT(folder.read("hemispheres"), ContainsRegex("1 +0.00 +0.00 +-1.00 +17 "));
    EXPECT_THAT(folder.read("map"), ContainsRegex("\n +4 +2 +2 +20 +0 +0"));
    EXPECT_THAT(folder.read("offsets"), ContainsRegex("Rl\\s+17( +0){6} +-60 +380 +890 +180 +0 +180"));
    EXPECT_THAT(folder.read("basic"), HasSubstr("TRACKER TEST MENU"));
}

TEST_F(Tracker, TheTerminalTalksToTheCardAndSetsItsRate) {
    play(kAdvanced + "key F9\ntype \"S\"\nkey TAB\n" + look("status") +
         "key PGDN\nkey F1\nkey 9\nkey F1\ntype \"0x1\"\n" + look("rate"));
    EXPECT_THAT(folder.read("status"), ContainsRegex("S21S +1.51 +InsideTRAK"));
    EXPECT_THAT(folder.read("status"), HasSubstr("[09]"));
    EXPECT_THAT(folder.read("rate"), ContainsRegex("Board +2 open +Baud rate +300 "));
    EXPECT_THAT(folder.read("rate"), ContainsRegex("Address +0x264"));
}

TEST_P(EitherTracker, MeasuresItsSpeedAndPlotsAGraph) {
    play(kAdvanced + "key alt+F10\nwait 2\nkey DOWN\n" + look("speed") +
         "key ESC\nkey F10\nwait 5\nhand 1 60 270 1000 0 45 -45\nwait 5\nshot vga graph.png");
    EXPECT_THAT(folder.read("speed"), HasSubstr("Sensor 2"));
    EXPECT_GT(numbersAfter("speed", "Frames / sec", 1)[0], 100);

    // Elevation and roll are the last two bands, with 0 at y = 360 and 440; 32 pixels are a second.
    const pc::Image graph = shot("graph.png");
    const auto dotNear = [&](int x, int y) { return (graph.at(x, y - 1) | graph.at(x, y)) != 0; };
    EXPECT_TRUE(dotNear(100, 360) && dotNear(250, 350) && dotNear(250, 450));
    EXPECT_FALSE(dotNear(250, 360) || dotNear(400, 350));
}

TEST_F(Tracker, CompensationStaysWithinItsLimitsAndInTheCard) {
    fitSpacePad();
    configure("SENSOR2 ", "SENSOR2 PARALLEL_COMPENSATION 0.995 PERPENDICULAR_COMPENSATION 0.005 ");
    const std::string enter = "key 1\nuntil \"PERPENDICULAR\" 5\n";
    play(kBasic + enter + "key DOWN\nkey +\nkey RIGHT\nkey -\nkey shift+-\nkey ESC\n" + enter + look("again"));
    EXPECT_THAT(folder.read("again"), ContainsRegex("\n +2 [-0-9 ]+ 1.000 +-0.006"));
}

TEST_F(Tracker, ShowsTheNoiseOfASpacePadThatAnswers) {
    play(kBasic + "key 2\nuntil \"This card is not a SpacePad\" 1");
    fitSpacePad();
    play(kBasic + "key 2\nuntil \"50 %\" 11\nwait 9\n" + look("noise") +
         "key ESC\nfault tracker-noise 1\nkey 2\nuntil \"100 %\" 19\nuntil \"Noise data not available\" 4");
    EXPECT_THAT(folder.read("noise"), ContainsRegex("(\\s+[1-8] +[0-9]+){8}"));
}

TEST_P(EitherTracker, NoScreenHangsOnACardThatHasGone) {
    for (const char* fault : {"tracker-mute", "tracker-absent"}) {
        std::string script = kAdvanced + "fault " + fault + " 1\n";
        for (const char* key : {"F1", "F2", "F3", "F8", "F9", "F10", "alt+F10", "1", "2"})
            script += std::string("key ") + key + "\nwait 0.5\nkey ESC\nuntil \"TRACKER TEST MENU\" 25\n";
        play(script);
    }
}

TEST_F(Tracker, WarnsOfAMissingLibraryAndRunsIfTold) {
    play(kBasic + "key F1\nuntil \"didn't try to open\" 1\nkey ESC\nuntil \"TRACKER TEST MENU\" 1\n" +
             "key F3\nuntil \"WARNING\" 1\nkey RETURN\nuntil \"0 channels in use\" 1\nkey ESC\n" +
             "until \"TRACKER TEST MENU\" 1",
         {"/-tp"});
}

}  // namespace
