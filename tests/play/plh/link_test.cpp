// Two PCs linked over the cable, and a camera machine beside them: the handshake, a stranger's atoms, an exit that
// ends both, and a game that the camera follows.
#include "link_site.h"
#include "tests/support/media.h"

namespace play {
namespace {

using testing::HasSubstr;
using testing::Not;

// The master says hello each second until the slave answers; then both run attract and tell each other their seats.
TEST_F(Site, TheTwoPcsPairAndAnExitOnOneEndsBoth) {
    const auto outcomes =
        together({{.arguments = arguments(),
                   .script = until("Slave Responded !", 60) + kInAttract + wait(3) + screen("master") + kQuit},
                  {.arguments = arguments(),
                   .script = until("Master found !", 60) + kInAttract + until("Press a key to exit program", 30) +
                             screen("slave") + key("SPACE")}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen(Slave, "slave"), HasSubstr("The program exited"));
    ASSERT_EQ(heard.size(), 2u) << "both PCs send";
    for (const auto& [sender, types] : heard) {
        EXPECT_TRUE(types.contains(plh::AttractAtomType));
        EXPECT_TRUE(types.contains(plh::HiscoreAtomType));
    }
}

// Once the pair is up, a stranger asks both programs to end, offers a seat waiting for a shared game and takes the
// game numbers. Neither PC takes any of it: both stay in attract until their operator leaves.
TEST_F(Site, AStrangerIsNotObeyed) {
    const auto stranger = [sent = 0](Station& station) mutable {
        if (station.heard().size() < 2 || ++sent % 50 != 0) return;
        using namespace plh;
        AttractStateAtom attract{.seatBusy = {0, 0},
                                 .seatWaiting = {1, 1},
                                 .exitRequested = true,
                                 .netStartTime = 1,
                                 .machineBase = 2,
                                 .timeLimitSeconds = 45};
        std::vector<LinkAtom> atoms{MessageAtom{0, CodeEndProgram}, attract, GameSwitchAtom{0, true},
                                    GameSwitchAtom{1, true}};
        station.send(atoms);
        std::get<AttractStateAtom>(atoms[1]).machineBase = 0;
        station.send(atoms);
    };
    const Script stay = kInAttract + wait(8) + "screen %s.txt\n";
    auto script = [&](const char* name) {
        Script text = stay;
        text.replace(text.find("%s"), 2, name);
        return text + kQuit;
    };
    const Script slave = until("Master found !", 60) + kInAttract + wait(8) + screen("slave") +
                         until("Press a key to exit program", 30) + key("SPACE");
    const auto outcomes =
        together({{.arguments = arguments(), .script = until("Slave Responded !", 60) + script("master")},
                  {.arguments = arguments(), .script = slave}},
                 stranger);
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    for (const Pc pc : {Master, Slave}) {
        const std::string shown = seen(pc, pc == Master ? "master" : "slave");
        EXPECT_THAT(shown, Not(HasSubstr("End Program requested")));
        EXPECT_THAT(shown, Not(HasSubstr("ALLOCATED BY ANOTHER MACHINE")));
        EXPECT_THAT(shown, Not(HasSubstr("Press a key to exit program")));
    }
}

// A PC with no partner and a camera fitted starts a single game; the camera machine, told of the start, opens the
// same game number and builds its start room.
TEST_F(Site, TheCameraFollowsAGameOfOnePc) {
    configure(Master, plh::LinkNone, 1);
    const Script player = kInAttract + "coin 1\n" + until("Solo:2", 2) + tap(1, "start") +
                          until("Initialising Level (Game 0, Level 0)", 5) + wait(12) + kQuit;
    const Script camera = until("Initialising Level (Game 0, Level 0)", 120) + wait(1) + screen("camera") +
                          shot(1, "camera") + wait(10) + kQuit;
    const auto outcomes =
        together({{.arguments = arguments(), .script = player}, {.arguments = {"/vd", "/vc"}, .script = camera}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen(Slave, "camera"), HasSubstr("Game Mode: INDUCTION"));
    EXPECT_THAT(seen(Slave, "camera"), HasSubstr("Game Idx:  0   Level: 0  Players: 1000"));
    ASSERT_EQ(heard.size(), 1u) << "the camera machine sends nothing";
    const std::set<int>& types = heard.begin()->second;
    for (const int type : {plh::StartAtomType, plh::TrackerAtomType, plh::GameDataAtomType, plh::GameSwitchAtomType})
        EXPECT_TRUE(types.contains(type)) << type;
    EXPECT_FALSE(types.contains(plh::AttractAtomType)) << "a PC without a link tells nobody its seats";
}

// The camera machine follows a single game through its finale to its end, which the player PC tells it of, and goes
// back to attract with it.
TEST_F(Site, TheCameraFollowsAGameToItsEnd) {
    configure(Master, plh::LinkNone, 1);
    const Script player = kInAttract + "coin 1\n" + until("Solo:2", 2) + tap(1, "start") +
                          until("Models used in level", 20) + wait(2) + key("F12") + key("TAB") +
                          until("KEYGAME = 0", 2) + key("*") + until("Initialising Level (Game 0, Level 1)", 60) +
                          until("Models used in level", 20) + wait(2) + key("`") + until("REMOVE ALL MODELS", 120) +
                          wait(10) + kQuit;
    const Script camera = until("Initialising Level (Game 0, Level 1)", 120) + until("Showing ScoreBoard2", 60) +
                          wait(8) + shot(1, "finale") + screen("finale") + until("REMOVE ALL MODELS", 120) +
                          until("title screen...", 30) + wait(1) + screen("camera") + kQuit;
    const auto outcomes =
        together({{.arguments = arguments(), .script = player}, {.arguments = {"/vd", "/vc"}, .script = camera}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen(Slave, "finale"), HasSubstr("Game Mode: GAME OVER"));
    EXPECT_THAT(seen(Slave, "camera"), HasSubstr("Game Mode: ATTRACT"));
    EXPECT_THAT(seen(Slave, "camera"), Not(HasSubstr("NOTHING HEARD OF IT"))) << "it learnt the end, not a silence";
}

// A seat with a credit on each PC: the master's link button starts one game for both, the slave opens the same game
// number on the master's word, and the camera machine follows it.
TEST_F(Site, ALinkPressStartsOneGameOnBothPcsAndTheCameraFollowsIt) {
    const Script masterWaiting = kInAttract + "coin 1\n" + until("Solo:2    Link:2", 90);
    const Script slaveWaiting = kInAttract + "coin 1\n";
    const Script started = until("NetWorkGame starting : PlayerIn[] = 1 0 1 0    Players = 2", 90) +
                           until("Models used in level", 20) + wait(3);
    const Script endedByTheMaster = until("Press a key to exit program", 30) + key("SPACE");
    const auto outcomes =
        together({{.arguments = arguments(),
                   .script = masterWaiting + tap(1, "link") + started + screen("master") + shot(1, "master") + kQuit},
                  {.arguments = arguments(), .script = slaveWaiting + started + screen("slave") + endedByTheMaster},
                  {.arguments = {"/vd", "/vc"},
                   .script = until("Models used in level", 120) + wait(3) + screen("camera") + shot(1, "camera") +
                             endedByTheMaster}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    for (const Pc pc : {Master, Slave, Camera}) {
        const std::string shown = seen(pc, pc == Master ? "master" : pc == Slave ? "slave" : "camera");
        EXPECT_THAT(shown, HasSubstr("Game Mode: INDUCTION")) << pc;
        EXPECT_THAT(shown, HasSubstr("Game Idx:  0   Level: 0  Players: 1010")) << pc;
    }
}

// Two seats on each PC: the master's link button starts one game of four, nobody chooses in the start room, and
// both PCs and the camera machine go on into level 1 together when the master's start room ends.
TEST_F(Site, FourPlayersOnTwoPcsReachTheFirstLevelTogether) {
    const Script coins = "fault no-scene\n" + kInAttract + "coin 1\ncoin 2\n";
    const Script started = until("NetWorkGame starting : PlayerIn[] = 1 1 1 1    Players = 4", 90);
    const Script levelOne =
        until("Initialising Level (Game 0, Level 1)", 400) + until("Models used in level", 20) + wait(3);
    const Script endedByTheMaster = until("Press a key to exit program", 30) + key("SPACE");
    const auto outcomes = together(
        {{.arguments = arguments(),
          .script = coins + until("Solo:2    Link:2", 90) + wait(5) + tap(1, "link") + started + levelOne +
                    screen("master") + kQuit},
         {.arguments = arguments(), .script = coins + started + levelOne + screen("slave") + endedByTheMaster},
         {.arguments = {"/vd", "/vc"}, .script = "fault no-scene\n" + levelOne + screen("camera") + endedByTheMaster}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    for (const Pc pc : {Master, Slave, Camera}) {
        const std::string shown = seen(pc, pc == Master ? "master" : pc == Slave ? "slave" : "camera");
        EXPECT_THAT(shown, HasSubstr("Game Idx:  0   Level: 1  Players: 1111")) << pc;
    }
}

// Ten entries of 50 down to 41, which a target's 100 beats and no score of 0 does.
std::string lowTable() {
    pc::ByteWriter out;
    for (int rank = 0; rank < 10; ++rank) out.append(pc::bytesOf(std::string("AAA\0", 4))).u32(50 - rank);
    const pc::Bytes bytes = out.bytes();
    return {bytes.begin(), bytes.end()};
}

// Unit 1's gun and head on one heading and elevation, in degrees from where its seat started.
Script aim(double degrees, double up) {
    const std::string pose = " 0 0 0 " + std::to_string(degrees) + ' ' + std::to_string(up) + " 0\n";
    return "head 1" + pose + "hand 1" + pose;
}

// The shot look's black bar across a target, round the middle of the view, where the sight is.
int darkPixelsAtTheSight(const pc::Image& image) {
    int count = 0;
    for (int y = image.height / 2 - 30; y < image.height / 2 + 30; ++y)
        for (int x = image.width / 2 - 30; x < image.width / 2 + 30; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            if (pc::redOf(pixel) < 50 && pc::greenOf(pixel) < 50 && pc::blueOf(pixel) < 50) ++count;
        }
    return count;
}

// Four players in the first level; PLAYER 3, a seat of the slave, walks up to its blue target and shoots it. The
// master takes the hit and counts it for that seat, and the slave shows the shot look and keeps the master's score.
// When the master's clock runs out both PCs end the game and go back to attract; each saved its own players' names
// only, and the other's table fills in the rest, so the next game's end on each PC saves the same table.
TEST_F(Site, ASlavesShotCountsOnBothPcsAndTheTablesAgreeAtTheEnd) {
    for (const Pc pc : {Master, Slave}) pcs[pc].write(kHiscores, lowTable());
    const Script coins = kInAttract + "coin 1\ncoin 2\n";
    const Script started = until("NetWorkGame starting : PlayerIn[] = 1 1 1 1    Players = 4", 90) +
                           until("Models used in level", 20) + wait(2);
    // The operator's key of the start room sends this PC's seats on; with the old keys, m shows the seats' scores.
    const Script levelOne = key("F12") + key("TAB") + until("KEYGAME = 0", 2) + key("*") +
                            until("Initialising Level (Game 0, Level 1)", 60) + until("Models used in level", 20) +
                            wait(3) + key("m");
    const Script backInAttract = until("REMOVE ALL MODELS", 120) + until("title screen...", 30) + wait(3);
    // A game of one seat on each PC, whose 0 enters no table: its end saves the table as the other PC made it.
    const Script soloGame = "coin 1\n" + wait(1) + tap(1, "start") + until("Models used in level", 20) + wait(2) +
                            key("*") + until(" Level 1)", 60) + until("Models used in level", 20) + wait(2) + key("`") +
                            backInAttract;
    const Script shoot = aim(217, 0) + "press 1 walk\n" + wait(1.5) + "release 1 walk\n" + aim(217, -8) + wait(1) +
                         shot(1, "before") + tap(1, "fire") + wait(0.5) + shot(1, "after") + wait(3) + screen("shot");
    const auto outcomes = together({{.arguments = arguments(),
                                     .script = coins + until("Solo:2    Link:2", 90) + wait(5) + tap(1, "link") +
                                               started + levelOne + until("Game Score  $   100", 30) + wait(4) +
                                               key("`") + backInAttract + screen("master") + soloGame + kQuit},
                                    {.arguments = arguments(),
                                     .script = coins + started + levelOne + shoot + backInAttract + screen("slave") +
                                               soloGame + until("Press a key to exit program", 60) + key("SPACE")}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;

    EXPECT_THAT(seen(Slave, "shot"), HasSubstr("Game Score  $   100")) << "the master's score of the slave's seat";
    const int before = darkPixelsAtTheSight(test::readScreenshot(pcs[Slave].path("before.png")));
    const int after = darkPixelsAtTheSight(test::readScreenshot(pcs[Slave].path("after.png")));
    EXPECT_GT(after, before + 10) << "the target turned to its shot look";

    const std::string masterTable = pcs[Master].read(kHiscores), slaveTable = pcs[Slave].read(kHiscores);
    ASSERT_EQ(masterTable.size(), 80u);
    EXPECT_EQ(masterTable.substr(0, 8), std::string("---\0d\0\0\0", 8)) << "the slave's 100, with its name";
    EXPECT_EQ(masterTable, slaveTable);
    for (const Pc pc : {Master, Slave}) EXPECT_THAT(seen(pc, pc == Master ? "master" : "slave"), HasSubstr("ATTRACT"));
}

// The same scripts on the same files give the same game on every PC, byte for byte, run after run.
TEST_F(Site, ALinkedGameRepeatsByteForByte) {
    const Script masterWaiting = kInAttract + "coin 1\n" + until("Solo:2    Link:2", 90);
    const Script started = until("NetWorkGame starting : PlayerIn[] = 1 0 1 0    Players = 2", 90) +
                           until("Models used in level", 20) + wait(4);
    const Script endedByTheMaster = until("Press a key to exit program", 30) + key("SPACE");
    std::array<std::string, 2> master, slave, headset;
    for (int run = 0; run < 2; ++run) {
        const auto outcomes = together(
            {{.arguments = arguments(),
              .script = masterWaiting + tap(1, "link") + started + screen("master") + shot(1, "master") + kQuit},
             {.arguments = arguments(),
              .script = kInAttract + "coin 1\n" + started + screen("slave") + endedByTheMaster}});
        for (const test::Outcome& outcome : outcomes) ASSERT_EQ(outcome.status, 0) << outcome.errors;
        master[run] = seen(Master, "master");
        slave[run] = seen(Slave, "slave");
        headset[run] = pcs[Master].read("master.png");
    }
    EXPECT_FALSE(headset[0].empty());
    EXPECT_EQ(master[0], master[1]);
    EXPECT_EQ(slave[0], slave[1]);
    EXPECT_TRUE(headset[0] == headset[1]) << "the master's headset";
}

}  // namespace
}  // namespace play
