#include <gmock/gmock.h>

#include "../core/fresh_game.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/remote.h"
#include "games/VK7/watch/camera.h"
#include "games/VK7/watch/director.h"
#include "games/VK7/watch/dying.h"
#include "games/VK7/watch/modes.h"
#include "games/VK7/watch/receive.h"
#include "games/VK7/watch/received_players.h"
#include "games/VK7/watch/watched.h"
#include "tests/support/fresh_process.h"
#include "tests/support/run.h"
#include "tests/support/test_pc.h"

namespace vk7 {
namespace {

using enum GameMode;

constexpr QRCVEC kAboveEveryFloor{0, 0, 5000};

// A spectator in attract, over the arena's bare platforms. There are no boards.
class Spectator : public FreshGame {
protected:
    Spectator() {
        clearWatch();
        edition.spectator = true;
        game_mode.fill(Attract);
        frameTime = 0.1f;
        platformCount[0] = kZoneCount;
        for (int zone = 0; zone < kZoneCount; ++zone) {
            const Platform& platform = kPlatforms[zone];
            const bool eastWest = platform.centre.x != 0;
            zoneBoxes[0][zone][0] = {.halfSize = {eastWest ? platform.halfLength : platform.halfWidth,
                                                  eastWest ? platform.halfWidth : platform.halfLength, 0},
                                     .centre = platform.centre};
        }
    }

    // What the tests change of the spectator's own state, as the program starts with it.
    static void clearWatch() {
        machines = {};
        activeGames = {};
        machine_game_mode = {};
        machine_id = rx_machine = Role::Unlinked;
        rx_waiting = true;
        rx_announced = fourPlayerGame = figureBurst = false;
        rx_game = humanPlayers = watchedPlayer = 0;
        holdTime = clockSilence = 0;
        lostEggToHit = {};
        cameras = {};
        closeUpHold = {};
        cameraZone = Zone::Centre;
    }

    static void packet(Role role, int games, PerSlot<GameMode> modes, std::initializer_list<Atom> atoms = {}) {
        WATCH_receive(MachineAtom{role, games, 2});
        for (int slot = 0; slot < kSlots; ++slot) WATCH_receive(GameModeAtom{slot, modes[slot]});
        for (const Atom& atom : atoms) WATCH_receive(atom);
        WATCH_receive(TickAtom{});
    }

    static void startFourPlayers() {
        packet(Role::Master, 1, {GameStart, GameStart}, {GameSetupAtom{.seconds = 120}});
        WATCH_mode_begin_play();
    }

    static void walkTo(int row, QRCVEC place) {
        players[row].pos = place + kAboveEveryFloor;
        WATCH_zone_change(row);
    }

    test::Pc pc;
    const SpectatorCamera& camera = cameras[kCameraView];
};

// The spectator remembers each pod of a pair that it has heard for the program's life, so this test listens
// in a process of its own.
TEST_F(Spectator, WaitsForBothPodsOfAPair) {
    test::inFreshProcess([] {
        packet(Role::Slave, 2, {Attract, Attract});
        EXPECT_TRUE(rx_waiting);
        packet(Role::Master, 2, {Attract, Attract});
        EXPECT_FALSE(rx_waiting);
        EXPECT_EQ(rx_machine, Role::Master);
    });
}

TEST_F(Spectator, TakesAPodsSecondGameIntoItsFirstRowsAndHoldsIt) {
    packet(Role::Unlinked, 2, {Attract, GameStart},
           {StartOneAtom{{.seconds = 120, .character = {Character::Vega, Character::Stealth}, .slot = 1}}});
    packet(Role::Unlinked, 2, {Attract, Play});
    EXPECT_EQ(game_mode[0], SpectatorIntro);
    EXPECT_EQ(players[0].character, Character::Vega);
    EXPECT_FALSE(players[1].human);
    EXPECT_EQ(holdTime, 125);

    packet(Role::Unlinked, 2, {Play, Play},
           {PlayerAtom{.row = 3, .slot = 1, .pos = {7, 0, 0}}, PlayerAtom{.row = 1, .slot = 0, .pos = {9, 0, 0}},
            PlayerAtom{.row = 0, .slot = 1, .pos = {9, 0, 0}}, ClockAtom{0, 50, {1, 2}}, ClockAtom{1, 80, {3, 4}}});
    EXPECT_EQ(rx_game, 1);
    EXPECT_EQ(players[1].pos.x, 7);
    EXPECT_EQ(gameTimeLeft[0], 80);
    EXPECT_EQ(playerScore[1], 4);
}

TEST_F(Spectator, AFourPlayerGameHasTheMastersClockAndBothPodsPlayers) {
    startFourPlayers();
    packet(Role::Slave, 1, {Play, Play}, {ClockAtom{0, 0, {30, 40}}, PlayerAtom{.row = 1, .pos = {7, 0, 0}}});
    EXPECT_EQ(game_mode[0], Play);
    EXPECT_EQ(players[3].pos.x, 7);

    packet(Role::Unlinked, 2, {Play, Play}, {ClockAtom{0, 0, {5, 6}}});
    packet(Role::Master, 1, {Play, Play}, {ClockAtom{0, 0, {10, 20}}});
    EXPECT_EQ(playerScore, (PerRow<int>{10, 20, 30, 40}));
    ASSERT_EQ(game_mode[0], GameEnd);

    for (int pass = 0; pass < 152 && game_mode[0] == GameEnd; ++pass) WATCH_mode_game_end();
    EXPECT_EQ(game_mode[0], Attract);
    EXPECT_FALSE(fourPlayerGame);
}

TEST_F(Spectator, AGameWhosePodsFallSilentEnds) {
    startFourPlayers();
    for (int pass = 0; pass < 52; ++pass) WATCH_mode_play();
    EXPECT_EQ(game_mode[0], GameEnd);
}

TEST_F(Spectator, TheDirectorChoosesByPlaceAndByWhereThePlayerCameFrom) {
    const struct {
        QRCVEC place;
        CameraKind kind;
        int look;
    } walk[] = {
        {{0, 12000, 0}, CameraKind::CloseUp, 0},   {{-14000, 0, 0}, CameraKind::Tracking, 1},
        {{16500, 0, 0}, CameraKind::Tracking, 20}, {{42000, -100, 0}, CameraKind::Tracking, 7},
        {{16500, 0, 0}, CameraKind::Tracking, 21}, {{0, -19000, 0}, CameraKind::Tracking, 16},
    };
    for (const auto& [place, kind, look] : walk) {
        players[0].pos = place + kAboveEveryFloor;
        PLAYER_locate(0);
        WATCH_camera_choose();
        EXPECT_EQ(camera.kind, kind) << look;
        EXPECT_EQ(camera.look, look);
    }
}

TEST_F(Spectator, ACloseUpRestsThenSwingsAndFreezesForAFallenPlayer) {
    players[0] = {};  // facing +y with the head at the origin, whatever the tests before have done
    VIEW2_init(kCameraView, CameraKind::CloseUp, 0, 0);
    const auto run = [](int passes) {
        for (int pass = 0; pass < passes; ++pass) {
            closeUpHold.advance();
            WATCH_camera_update(kCameraView);
        }
    };
    run(14);
    EXPECT_FLOAT_EQ(camera.swing, 0.75f);
    for (int pass = 0; pass < 40 && camera.swingDirection < 0; ++pass) run(1);
    EXPECT_FLOAT_EQ(camera.swing, 0.15f);
    EXPECT_NEAR(views[kCameraView].eye().x, -1362, 1);

    players[0].state = PlayerState::Fallen;
    players[0].part[Part::Head].setPosition({1e8f, 0, 0});
    run(1);
    EXPECT_NEAR(views[kCameraView].eye().x, -1362, 1);
}

TEST_F(Spectator, TheCameraTurnsToAClearLeaderOnlyWhenItsOwnPlayerChangesZone) {
    startFourPlayers();
    playerScore = {100, 300, 0, 0};
    walkTo(0, {16500, 0, 0});
    EXPECT_EQ(watchedPlayer, 0);

    playerScore[2] = 301;
    walkTo(2, {16500, 0, 0});
    EXPECT_EQ(watchedPlayer, 0);
    walkTo(0, {0, 0, 0});
    EXPECT_EQ(watchedPlayer, 2);
}

TEST_F(Spectator, ADyingPlayerComesToRestEitherWay) {
    for (const bool burst : {false, true}) {
        figureBurst = burst;
        players[0] = {.state = PlayerState::Dying};
        for (PARTOBJ& part : players[0].part) part.setPosition({0, 0, 2000});
        for (int pass = 0; pass < 200 && players[0].state == PlayerState::Dying; ++pass) WATCH_player_state(0);
        EXPECT_EQ(players[0].state, PlayerState::Dead) << burst;
        EXPECT_EQ(std::fabs(players[0].pos.x), burst ? 0 : 9000);
    }
}

// Neither pod's setting makes the spectator a master: what the pods report, it shows.
TEST_F(Spectator, EveryGunThatStrikesTheCreatureMakesItCryOut) {
    startFourPlayers();
    for (const bool basic : {true, false}) {
        wyvornHitCry[0] = false;
        basicGun[2] = basic;
        bullets[2].type = BulletType::Striking;
        bullets[2].prevType = BulletType::Ready;
        bullets[2].lastHit = HitKind::Wyvorn;
        bullets[2].hitPlayer = 2;
        BULLET_process(2);
        EXPECT_TRUE(wyvornHitCry[0]) << (basic ? "basic gun" : "power gun");
    }
}

TEST(SpectatorProgram, TheExitKeyEndsTheWaitForAPod) {
    const test::ScratchFolder folder;
    const auto outcome = test::run(
        folder,
        {.program = "vk7watch", .script = "until \"NET library\" 20\nwait 1\nkey ESC\nuntil \"User break\" 1\n"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("F = ")));
}

}  // namespace
}  // namespace vk7
