// Whatever happens to the cable or to the other PC, nobody waits for ever: a bad cable through the pairing and a
// shared start, a partner switched off in the middle of a shared game, a pulled cable, and a camera machine whose PC
// has gone.
#include "link_site.h"

namespace play {
namespace {

using testing::HasSubstr;
using testing::Not;

const Script kEndedByTheMaster = until("Press a key to exit program", 30) + key("SPACE");

// The master presses once it sees the slave's seat waiting; the slave may not see the master's before the start.
const Script kMasterWaiting = kInAttract + "coin 1\n" + until("Solo:2    Link:2", 90);
const Script kSlaveWaiting = kInAttract + "coin 1\n";
const Script kStarted =
    until("NetWorkGame starting : PlayerIn[] = 1 0 1 0    Players = 2", 90) + until("Models used in level", 20);

// A fifth of the frames arrive with a byte spoiled and a tenth not at all: the pair still forms and the master still
// starts the shared game, and every atom that came spoiled is dropped, not taken. The start goes once, and may be
// lost: then the slave's seat stays in attract, which waits for nothing.
TEST_F(Site, ABadCableStillPairsAndStartsASharedGame) {
    const Script bad = "fault cable-corrupt 0.2\nfault cable-drop 0.1\n";
    const Script mended = "mend cable-corrupt\nmend cable-drop\n" + wait(1);
    const auto outcomes = together(
        {{.arguments = arguments(),
          .script = bad + kMasterWaiting + tap(1, "link") + kStarted + wait(5) + screen("master") + mended + kQuit},
         {.arguments = arguments(), .script = bad + kSlaveWaiting + wait(20) + mended + kEndedByTheMaster}});
    for (const test::Outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_EQ(outcome.errors, "");
    }
    EXPECT_THAT(seen(Master, "master"), HasSubstr("Players: 1010"));
}

// The slave is switched off while its seat plays: five seconds later the master lets the seat go and plays on alone,
// and the camera machine still follows the master's game.
TEST_F(Site, APartnerSwitchedOffInASharedGameLeavesItsSeatBehind) {
    const auto outcomes = together(
        {{.arguments = arguments(),
          .script = kMasterWaiting + tap(1, "link") + kStarted +
                    until("The other machine is silent: its seats leave", 30) + wait(2) + screen("master") + kQuit},
         {.arguments = arguments(), .script = kSlaveWaiting + kStarted + wait(2)},
         {.arguments = {"/vd", "/vc"},
          .script = until("Models used in level", 120) + wait(12) + screen("camera") + kEndedByTheMaster}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen(Master, "master"), HasSubstr("Game Idx:  0   Level: 0  Players: 1000"));
    EXPECT_THAT(seen(Master, "master"), HasSubstr("Game Mode: INDUCTION"));
    EXPECT_THAT(seen(Camera, "camera"), HasSubstr("Game Mode: INDUCTION"));
}

// The slave's cable is pulled in the start room of a shared game of two. Both PCs stay on: five seconds later
// each lets the other's seat go, and the slave, which in a shared game waits for the master to end the start room,
// ends its own and goes on into the first level with its seat alone.
TEST_F(Site, APulledCableInTheStartRoomLeavesTheSlaveToGoOnAlone) {
    const Script alone = until("The other machine is silent: its seats leave", 30) + wait(1) + key("F12") + key("TAB") +
                         until("KEYGAME = 0", 2) + key("*") + until("Initialising Level (Game 0, Level 1)", 60) +
                         until("Models used in level", 20) + wait(1);
    const auto outcomes =
        together({{.arguments = arguments(),
                   .script = kMasterWaiting + tap(1, "link") + kStarted + alone + screen("master") + kQuit},
                  {.arguments = arguments(),
                   .script = kSlaveWaiting + kStarted + "fault cable-unplugged\n" + alone + screen("slave") + kQuit}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen(Master, "master"), HasSubstr("Game Idx:  0   Level: 1  Players: 1000"));
    EXPECT_THAT(seen(Slave, "slave"), HasSubstr("Level: 1  Players: 0010"));
}

// The slave is switched off in attract while its seat waits for a shared game: five seconds later the master's link
// light goes out, its link button starts nothing, and its start button still starts a game of its own.
TEST_F(Site, APartnerSwitchedOffInAttractTakesItsWaitingSeatAway) {
    const Script alone = until("The other machine is silent: its seats leave", 30) + until("Solo:2    Link:0", 2) +
                         wait(1) + tap(1, "link") + wait(2) + screen("linked") + tap(1, "start") +
                         until("Models used in level", 20) + wait(1) + screen("master") + kQuit;
    const auto outcomes = together({{.arguments = arguments(), .script = kMasterWaiting + alone},
                                    {.arguments = arguments(), .script = kSlaveWaiting + wait(3)}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen(Master, "linked"), Not(HasSubstr("NetWorkGame starting")));
    EXPECT_THAT(seen(Master, "linked"), HasSubstr("Game Mode: ATTRACT"));
    EXPECT_THAT(seen(Master, "master"), HasSubstr("Game Idx:  0   Level: 0  Players: 1000"));
}

// Both PCs have a seat waiting for a shared game when the slave's cable is pulled. Both stay on, so each is left
// alone: five seconds later each lets the other's waiting seat go, its link button starts nothing, and its start
// button starts a game of its own, on the slave as on the master.
TEST_F(Site, APulledCableInAttractLeavesEachPcToStartItsOwnGame) {
    const auto alone = [](const std::string& name) {
        return until("The other machine is silent: its seats leave", 30) + until("Solo:2    Link:0", 2) + wait(1) +
               tap(1, "link") + wait(2) + screen(name + "-linked") + tap(1, "start") +
               until("Models used in level", 20) + wait(1) + screen(name) + kQuit;
    };
    const Script waiting = kInAttract + "coin 1\n" + until("Solo:2    Link:2", 90);
    const auto outcomes =
        together({{.arguments = arguments(), .script = waiting + alone("master")},
                  {.arguments = arguments(), .script = waiting + "fault cable-unplugged\n" + alone("slave")}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    for (const auto& [pc, name] : {std::pair{Master, "master"}, std::pair{Slave, "slave"}}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(seen(pc, std::string(name) + "-linked"), Not(HasSubstr("NetWorkGame starting")));
        EXPECT_THAT(seen(pc, std::string(name) + "-linked"), HasSubstr("Game Mode: ATTRACT"));
    }
    EXPECT_THAT(seen(Master, "master"), HasSubstr("Players: 1000"));
    EXPECT_THAT(seen(Slave, "slave"), HasSubstr("Players: 0010"));
}

// A game of four reaches its finale, and one PC is switched off at the scoreboard. The other stops waiting for it
// five seconds later, ends the game by itself and goes back to attract, whichever of the two is left.
TEST_F(Site, APartnerSwitchedOffInTheFinaleLeavesTheOtherToEndTheGame) {
    const Script coins = "fault no-scene\n" + kInAttract + "coin 1\ncoin 2\n";
    const Script finale = until("NetWorkGame starting : PlayerIn[] = 1 1 1 1    Players = 4", 90) +
                          until("Models used in level", 20) + wait(2) + key("F12") + key("TAB") +
                          until("KEYGAME = 0", 2) + key("*") + until("Initialising Level (Game 0, Level 1)", 60) +
                          until("Models used in level", 20) + wait(2);
    const Script timeOut = key("`");
    const Script switchedOff = until("Showing ScoreBoard2", 30) + wait(2);
    const Script survives = until("Showing ScoreBoard2", 30) + until("The other machine is silent", 30) +
                            until("REMOVE ALL MODELS", 120) + until("title screen...", 30) + wait(1) + screen("left") +
                            kQuit;
    for (const Pc gone : {Slave, Master}) {
        SCOPED_TRACE(gone == Slave ? "the slave switched off" : "the master switched off");
        const Script master = coins + until("Solo:2    Link:2", 90) + wait(5) + tap(1, "link") + finale + timeOut;
        const Script slave = coins + finale;
        const auto outcomes =
            together({{.arguments = arguments(), .script = master + (gone == Master ? switchedOff : survives)},
                      {.arguments = arguments(), .script = slave + (gone == Slave ? switchedOff : survives)}});
        for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
        const std::string left = seen(gone == Slave ? Master : Slave, "left");
        EXPECT_THAT(left, HasSubstr("Game Mode: ATTRACT"));
        EXPECT_THAT(left, Not(HasSubstr("Press a key to exit program")));
    }
}

// The PC that the camera machine follows is switched off: the camera gives the game up and goes back to attract.
TEST_F(Site, TheCameraGivesUpAGameWhosePcHasGone) {
    configure(Master, plh::LinkNone, 1);
    const Script player =
        kInAttract + "coin 1\n" + until("Solo:2", 2) + tap(1, "start") + until("Models used in level", 20) + wait(2);
    const Script camera = until("Models used in level", 120) + until("GAME 0: NOTHING HEARD OF IT", 30) +
                          until("title screen...", 30) + wait(1) + screen("camera") + kQuit;
    const auto outcomes =
        together({{.arguments = arguments(), .script = player}, {.arguments = {"/vd", "/vc"}, .script = camera}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen(Slave, "camera"), HasSubstr("Game Mode: ATTRACT"));
    EXPECT_THAT(seen(Slave, "camera"), Not(HasSubstr("Game Mode: INDUCTION")));
}

// The slave's cable is pulled in the first level of a game of four: after five seconds each PC lets the other's
// seats go and plays its own two on, and neither waits for the other.
TEST_F(Site, APulledCableInALevelLeavesEachPcItsOwnSeats) {
    const Script coins = "fault no-scene\n" + kInAttract + "coin 1\ncoin 2\n";
    const Script levelOne = until("NetWorkGame starting : PlayerIn[] = 1 1 1 1    Players = 4", 90) +
                            until("Initialising Level (Game 0, Level 1)", 400) + until("Models used in level", 20);
    const Script alone = until("The other machine is silent: its seats leave", 30) + wait(2);
    const auto outcomes =
        together({{.arguments = arguments(),
                   .script = coins + until("Solo:2    Link:2", 90) + wait(5) + tap(1, "link") + levelOne + alone +
                             screen("master") + kQuit},
                  {.arguments = arguments(),
                   .script = coins + levelOne + "fault cable-unplugged\n" + alone + screen("slave") + kQuit}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen(Master, "master"), HasSubstr("Game Idx:  0   Level: 1  Players: 1100"));
    EXPECT_THAT(seen(Slave, "slave"), HasSubstr("Game Idx:  0   Level: 1  Players: 0011"));
}

}  // namespace
}  // namespace play
