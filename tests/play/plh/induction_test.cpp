// The start room: waiting for the players, beginner or advanced, choosing a character, and the host's lesson.
#include <algorithm>

#include "plh_fixture.h"
#include "tests/support/listener.h"
#include "tests/support/media.h"

namespace play {
namespace {

using Induction = Plh;

const Script kStartRoom = kSoloStart + until("Models used in level", 10) + wait(1);
// The trigger in the first seconds of the mode choice, with the signs where this pod's clock puts them then.
const Script kChooseAdvanced = tap(1, "fire") + until("PLAYCD Track 59", 5) + wait(2.5) + "press 1 fire\n" +
                               until("ADVANCED MODE", 8) + "release 1 fire\n";
const Script kChooseBeginner = tap(1, "fire") + until("PLAYCD Track 59", 5) + wait(7.22) + "press 1 fire\n" +
                               until("BEGINNER MODE", 8) + "release 1 fire\n";
// JIM stands furthest to the left; the gun points there.
const Script kChooseJim = until("PLAYCD Track 11", 3) + wait(1) + "hand 1 60 270 1000 30 0 0\n" + wait(0.5) +
                          tap(1, "fire") + until("PLAYCD Track 18", 2);

// Where the four figures of the select screen stand in a shot.
constexpr std::pair<int, int> kFigureBands[] = {{20, 90}, {100, 165}, {165, 225}, {225, 290}};

// The bright pixels of a shot, which the figures and the host make against the dark.
int litPixels(const std::string& path, int fromX, int toX) {
    const pc::Image image = test::readScreenshot(path);
    int count = 0;
    for (int y = 60; y < 190; ++y)
        for (int x = fromX; x < toX; ++x)
            if (pc::redOf(image.at(x, y)) + pc::greenOf(image.at(x, y)) + pc::blueOf(image.at(x, y)) > 120) ++count;
    return count;
}

TEST_F(Induction, ABeginnerChoosesBySignAndFigureAndIsTaughtByTheHostBeforeLevelOne) {
    // Aimed at (the gun straight ahead) and shot, the host lets the seat walk at once; left alone, the lesson waits out
    // its deadlines and comes to the walk some 15 s after the aiming lesson began.
    const Script aimAndShoot = "hand 1 60 270 1000 0 0 0\n" + wait(4) + tap(1, "fire") + tap(1, "fire") +
                               tap(1, "fire") + until("PLAYCD Track 26", 6);
    const Script lesson = until("PLAYCD Track 23", 30) + "record 1 " + folder.path("lesson.wav") + '\n' +
                          until("PLAYCD Track 24", 20) + wait(1) + shot(1, "host") + until("PLAYCD Track 25", 20) +
                          aimAndShoot;
    // The empty seats take the last free characters, in seat order.
    const Script cast = until("Player 1 is character 3", 90) + until("Player 2 is character 2", 1) +
                        until("Player 3 is character 1", 1) + until("StartGame", 1) +
                        until("Initialising Level (Game 0, Level 1)", 5) + until("Models used in level", 10);
    run(kStartRoom + shot(1, "waiting") + kChooseBeginner + until("PLAYCD Track 11", 3) + wait(1) +
            "hand 1 60 270 1000 30 0 0\n" + wait(0.5) + shot(1, "pointing") + tap(1, "fire") +
            until("PLAYCD Track 18", 2) + wait(2) + shot(1, "presented") + lesson + cast,
        {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const std::string pointing = folder.path("pointing.png"), presented = folder.path("presented.png");
    for (const auto& [from, to] : kFigureBands) EXPECT_GT(litPixels(pointing, from, to), 100) << "a figure at " << from;
    EXPECT_GT(litPixels(presented, 20, 110), 150) << "the chosen one at the front";
    EXPECT_LT(litPixels(presented, 150, 330), 20) << "and the others gone";
    EXPECT_GT(litPixels(folder.path("host.png"), 130, 220), 2000) << "the host in front of the seat";
    EXPECT_GT(litPixels(folder.path("waiting.png"), 20, 330), 10000) << "the title while the players gather";
    // The host's lines on the disc, in the seat's headset: the beginners' greeting, then the welcome.
    const test::Recording heard(folder.path("lesson.wav"));
    const std::vector<std::string> files = discTrackFiles();
    const auto heardFrom = [&](double second, std::size_t track) {
        return test::likeness(heard, second, test::discTrackStart("plh", files.at(track), 5), 200, 50);
    };
    constexpr double kWelcomeFrom = 4.7;  // the greeting's length
    EXPECT_GT(heardFrom(0, 23), 0.8);
    EXPECT_GT(heardFrom(kWelcomeFrom, 24), 0.6);
    EXPECT_GT(heardFrom(kWelcomeFrom, 24), 2 * heardFrom(kWelcomeFrom, 23));
    EXPECT_GT(heard.seconds(), 20);
}

// The quietest stretch of a recording from `from` on: the music alone, between what is said.
double quietest(const test::Recording& heard, double from, double seconds) {
    double least = 1;
    for (double at = from; at + seconds <= heard.seconds(); at += 0.25)
        least = std::min(least, heard.loudness(at, at + seconds));
    return least;
}

// Orvel's lines from the sound card over the select music, and then the announcer's first words of level 1 over the
// level's tune: each is heard clearly, and nothing clips. The host answers the gun on him 11 s into the aiming
// lesson, and stands clear of the music alone; the announcer starts with the tune.
TEST_F(Induction, TheHostAndTheAnnouncerAreHeardClearlyOverTheMusic) {
    constexpr double kHighestPeak = 0.891;  // -1 dB of full scale
    constexpr double kClearly = 1.3;        // of the music's loudness: speech adds 2.3 dB or more
    const Script lesson = "hand 1 0 0 0 0 0 0\n" + until("PLAYCD Track 24", 40) + "record 1 host.wav\n" + wait(15);
    const Script level = until("Initialising Level (Game 0, Level 1)", 120) + until("PLAYCD Track 3,", 40) +
                         "record 1 announcer.wav\n" + wait(30);
    run(kStartRoom + kChooseBeginner + kChooseJim + lesson + level, {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const test::Recording host(folder.path("host.wav"));
    const double music = quietest(host, 5, 4);
    EXPECT_GT(music, 0.004) << "the music is heard";
    EXPECT_GT(host.loudness(11.3, 13.8), kClearly * music);
    EXPECT_LT(host.peak(), kHighestPeak);
    // On the level the computer's seats walk and shoot under the tune, so the announcer is told by his own words.
    const test::Recording announcer(folder.path("announcer.wav"));
    const test::Listener listener(announcer, "PLH");
    for (const char* line : {"welcome", "follow"}) EXPECT_TRUE(listener.heard(line)) << line;
    EXPECT_GT(announcer.loudness(0, 30), 0.004) << "the tune is heard";
    EXPECT_LT(announcer.peak(), kHighestPeak);
}

TEST_F(Induction, AnAdvancedPlayerGoesFromTheFigureStraightIntoLevelOne) {
    // No lesson: the game starts within seconds of the presentation's last track, where a beginner's lesson takes a
    // minute.
    run(kStartRoom + kChooseAdvanced + kChooseJim + until("PLAYCD Track 28", 20) + until("StartGame", 12) +
            until("Initialising Level (Game 0, Level 1)", 1),
        {"/vd", "/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

TEST_F(Induction, APlayerWhoNeverPressesIsGivenTheFigureTheGunPointsAtAndTheBeginnersLesson) {
    run("fault no-scene\n" + kStartRoom + until("PLAYCD Track 59", 45) + until("PLAYCD Track 11", 30) +
            until("PLAYCD Track 16", 22) + "mend no-scene\n" + wait(2.1) + shot(1, "given") + "fault no-scene\n" +
            until("PLAYCD Track 23", 30) + until("Player 3 is character 0", 150) +
            until("Initialising Level (Game 0, Level 1)", 5),  // EDDY was given, so JIM is free
        {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_GT(litPixels(folder.path("given.png"), 20, 110), 150) << "EDDY, whom the gun pointed at";
}

TEST_F(Induction, TwoPlayersOfOnePcChooseFromTheSameFourAndWaitForEachOther) {
    const Script start = kAttractShown + "coin 1\ncoin 2\n" + until("Solo:2", 2) + wait(1) + tap(1, "link") +
                         until("Models used in level", 15) + wait(1);
    const Script mode = tap(1, "fire") + tap(2, "fire") + until("PLAYCD Track 59", 5) + wait(7.22) + "press 1 fire\n" +
                        until("BEGINNER MODE", 8) + "release 1 fire\n";
    // Both point at JIM; the first to fire has him, and the second's trigger chooses nothing until it points away:
    // had it chosen JIM, it would be walking and presenting him, and could not choose CLAUDIA.
    const Script select = until("PLAYCD Track 11, Player 1", 3) + wait(1) + "hand 1 60 270 1000 30 0 0\n" +
                          "hand 2 60 270 1000 30 0 0\n" + wait(0.5) + tap(1, "fire") +
                          until("PLAYCD Track 18, Player 0", 1) + tap(2, "fire") + "hand 2 60 270 1000 -30 0 0\n" +
                          wait(0.5) + tap(2, "fire") + until("PLAYCD Track 15, Player 1", 1);
    const Script rest = until("Player 2 is character 2", 150) + until("Player 3 is character 1", 1) +
                        until("StartGame", 1) + until("Initialising Level (Game 0, Level 1)", 5);
    run("fault no-scene\n" + start + mode + select + rest, {"/vd", "/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

}  // namespace
}  // namespace play
