// The operator's menu and keys.
#include "vk7_fixture.h"

namespace steps {
namespace {

struct Operator : Vk7 {
    // The four choices, the length, and the flags for clearing, linked, master and billboards.
    std::string settings() const {
        std::istringstream file(folder.read(kDefaultsFile));
        std::string numbers;
        for (std::string number; file >> number;) numbers += (numbers.empty() ? "" : " ") + number;
        return numbers;
    }
};

Script key(const std::string& name) { return "key " + name + '\n' + wait(0.1); }
Script type(const std::string& keys) { return "type \"" + keys + "\"\n" + wait(0.5); }

int greenInGauge(const pc::Image& picture) {
    int green = 0;
    for (int x = 160; x < 210; ++x) green += pc::greenOf(picture.at(x, 235));
    return green;
}

TEST_F(Operator, IsToldWhenTheStatisticsCannotBeSaved) {
    constexpr const char* kStatistics = "home/c/stats/stats.dat";
    ASSERT_EQ(test::run(folder, {"vk7", {}, "off\n"}).status, 0);  // fills the home
    std::filesystem::remove(folder.path(kStatistics));
    std::filesystem::create_directory(folder.path(kStatistics));  // which no program can write
    const test::Outcome outcome = test::run(folder, {"vk7", {}, kStopDrawing + startUp() + quit() + "off\n"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, testing::HasSubstr("STAT Error : (-15001) File creation failed\n"));
}

TEST_F(Operator, EveryMenuItemIsSavedAndComesBack) {
    const std::pair<Script, const char*> visits[] = {
        {startUp({Seconds60, ClearHiScores}), "2 10 12 15 60 1 0 0 1"},
        {startUp({Seconds120, KeepHiScores}), "3 11 12 15 120 0 0 0 1"},
        {startUp({Seconds240, LinkedMaster}), "5 11 13 15 240 0 1 1 1"},
        {startUp({Seconds270, NotLinked}), "6 11 12 15 270 0 0 1 1"},
        {startUp({Seconds300, LinkedSlave}), "7 11 14 15 300 0 1 0 1"},
        {startUp({Seconds330, BillboardsOff}), "8 11 14 16 330 0 1 0 0"},
        {startUp({Seconds60, NotLinked, SavedSettings}), "8 11 14 16 330 0 1 0 0"},
        {startUp({Seconds360, BillboardsOn}), "9 11 14 15 360 0 1 0 1"},
        {startUp({Seconds180}), "4 11 14 15 180 0 1 0 1"},
        {awaitMenu() + wait(28) + until("Free Pix memory", 3), "4 11 14 15 180 0 1 0 1"},
    };
    for (const auto& [script, saved] : visits) {
        restart(script);
        EXPECT_EQ(settings(), saved);
    }
}

TEST_F(Operator, KeysThatPrint) {
    const std::pair<const char*, const char*> keys[] = {
        {"g", "Games played = 0"},
        {"G", "Games played = 0"},
        {"S", "Player 1 is now under control"},
        {"SS", "Player 0 is now under control"},
        {"1", "CCP aim vector ="},
        {"66", "Hand height 2.000000"},
        {"7", "Hand height 1.000000"},
        {"8", "Hand pos 4.100000"},
        {"99", "Hand pos 3.900000"},
        {"L", "Ambient = 0.710000"},
        {"ll", "Ambient = 0.690000"},
        {"]", "fov = 61"},
        {"[[", "fov = 59"},
        {"-", "flicSpeed = 50.0"},
        {"_", "flicSpeed = 33.3"},
        {"+", "flicSpeed = 50.0"},
        {"=", "flicSpeed = 100.0"},
        {"V", "COMEVOL"},
        {"#", "SoakTest on"},
        {"#", "SoakTest off"},
        {"0", "PAUSED"},
        {"0", "UNPAUSED"},
    };
    Script script = startUp();
    for (const auto& [typed, answer] : keys) script += type(typed) + until(answer, 1);
    script += type("M") + type("help") + key("RETURN") + until("Quit monitor", 1) + type("quit") + key("RETURN");
    playOnNewPod(script + type("g") + until("Games played = 0", 1) + quit());
}

TEST_F(Operator, KeysThatActOnTheGame) {
    Script script = startUp() + startAdvancedGameForTwo() + wait(1);
    const auto compare = [&](const std::string& name, const Script& action) {
        script += shot(1, "before-" + name) + action + wait(1) + shot(1, "after-" + name);
    };
    compare("nothing", "");
    script += type("t");
    compare("untracked", look(1, 40));
    compare("left", type("O"));
    compare("right", type("P"));
    compare("forwards", type("A"));
    compare("backwards", type("Z"));
    compare("tracked", type("t"));
    script += "key X\n" + wait(0.1) + shot(1, "empty") + wait(2.5) + shot(1, "full") + type("0");
    compare("paused", "press 1 walk\n");
    script +=
        "release 1 walk\n" + type("0") + record(1, "ears") + key("F8") + until("LINK_UP for CTRL_PLAYER1 to OFF", 11);
    playOnNewPod(script);

    const auto changeBy = [&](const std::string& name) { return change("before-" + name, "after-" + name); };
    for (const char* still : {"nothing", "untracked"}) EXPECT_LT(changeBy(still), 0.2) << still;
    for (const char* moving : {"left", "right", "forwards", "backwards", "tracked"})
        EXPECT_GT(changeBy(moving), 0.5) << moving;
    EXPECT_LT(changeBy("paused"), 0.01);
    EXPECT_LT(greenInGauge(picture("empty")), greenInGauge(picture("full")) / 2);
    expectHeard("ears", {"gameover"});
}

TEST_F(Operator, TheVolumeScreenIsLeftToTheOperator) {
    playOnNewPod(startUp() + until("F = ", 2) + key("F10") + wait(2) + "screen " + folder.path("volumes.txt") + "\n");
    const std::string screen = folder.read("volumes.txt");
    EXPECT_NE(screen.find("Set volumes"), screen.npos);
    EXPECT_EQ(screen.find("F = "), screen.npos);
}

TEST_F(Operator, InTheSoakTestTheComputerTakesThePlayersPlace) {
    playOnNewPod(startUp() + payAndStart(1) + standReady(1) + chooseCharacter(1, Vega) + watchFlourish() +
                 chooseAdvanced(1) + type("#") + awaitGame(1, 10) + skipIntro(1) + shot(1, "before") + wait(2) +
                 shot(1, "after"));
    EXPECT_GT(change("before", "after"), 0.5);
}

TEST_F(Operator, TheSoundTestPlaysAndStopsASample) {
    const Script toWelcome = type(std::string(14, 'A')) + type(std::string(13, 'A')) + type(std::string(13, 'A')) +
                             type(std::string(13, 'A')) + type("Z");
    playOnNewPod(startUp() + toWelcome + until("Sound number 53", 1) + until("Sound number 52", 1) + record(1, "ears") +
                     type("P") + wait(1) + type("O") + wait(1) + type("5") + until("F = ", 2),
                 {"/S"});
    expectHeard("ears", {"welcome"});
    EXPECT_LT(test::Recording(folder.path("ears.wav")).loudness(2, 2.9), 0.001);
}

}  // namespace
}  // namespace steps
