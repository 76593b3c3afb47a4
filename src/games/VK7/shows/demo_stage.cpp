#include "games/VK7/shows/demo_stage.h"

#include <cmath>
#include <optional>
#include <utility>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/play/bullets.h"
#include "games/VK7/play/ccp.h"
#include "games/VK7/play/eggs.h"
#include "games/VK7/play/machinery.h"
#include "games/VK7/play/player.h"
#include "games/VK7/play/wyvorn.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/scene/visibility.h"
#include "games/VK7/shows/attract_scenes.h"
#include "games/VK7/shows/score_display.h"
#include "games/VK7/shows/selection_scene.h"
#include "games/shared/chance.h"

namespace vk7 {
namespace {

struct Actor {
    std::optional<float> heading;  // without one he faces the centre
    bool carriesEgg = false;       // and takes it home; otherwise he goes to fetch one
    std::optional<int> score;
};

struct Shot {
    std::optional<DemoPath> path;  // without one the camera spirals down on the first player
    std::array<Actor, 2> actors;
};

constexpr int kCarrierScore = 101;

constexpr std::array<Shot, kDemoShots> kShots{{
    {DemoPath::CircleLookPoint, {{{kPi / 2}, {}}}},
    {DemoPath::CirclePlayer, {{{kPi, true, kCarrierScore}, {.score = 0}}}},
    {std::nullopt, {{{0, true, kCarrierScore}, {kPi}}}},
    {DemoPath::CirclePlayer, {{{kPi, true, kCarrierScore}, {-kPi / 2, true, kCarrierScore}}}},
}};

constexpr float kHandReach = 500;
constexpr float kHandBearing = -kPi / 4;

// While one of these lives, the rest of the game sees the demo as it does during its passes.
class AsRunningDemo {
public:
    explicit AsRunningDemo(int slot)
        : slot_(slot), games_(std::exchange(currentGames, 1)), running_(std::exchange(demoRunning[slot], true)) {}
    AsRunningDemo(const AsRunningDemo&) = delete;
    AsRunningDemo& operator=(const AsRunningDemo&) = delete;
    ~AsRunningDemo() {
        currentGames = games_;
        demoRunning[slot_] = running_;
    }

private:
    int slot_;
    int games_;
    bool running_;
};

void castPlayers(int slot) {
    const int first = firstRowOf(slot);
    players[first].character = games::randomOf(Character::Sting, kPlayableCharacters);
    players[first + 1].character = kRivalOf[players[first].character];
}

void placePlayers(int slot) {
    for (const int row : rowsOf(slot)) {
        // The shot before may have been cut in the middle of a hit or a fall.
        removeSlotsFromViews(slots::debris(row), kDebrisPieces, kBothViews);
        PIX_RemoveModelFromView(slots::overlay(slot, slots::kFallTunnels + row), kBothViews);

        players[row].human = false;
        PLAYER_init_figure(row);
        PLAYER_place_at(row, (demoStartPoint[slot] + row) % kRows);
        BULLET_clear_counts(row);
    }
}

void holdGunForward(int row) {
    const float heading = players[row].heading;
    handRec[row].x = kHandReach * std::sin(heading + kHandBearing);
    handRec[row].y = kHandReach * std::cos(heading + kHandBearing);
    handRec[row].az = headRec[row].az = heading;
}

void direct(int row, const Actor& actor) {
    PLAYERREC& player = players[row];
    player.heading = actor.heading.value_or(player.heading);
    player.CCPstate = actor.carriesEgg ? CcpState::GoHome : CcpState::GoToNest;
    playerScore[row] = actor.score.value_or(playerScore[row]);
    if (actor.carriesEgg) {
        FIGURE_hold_egg(row, characterColours[player.character]);
        player.egg = teamAt(games::numberOf(player.character));
    }
    lastZone[row] = Zone::None;
    ccpNestZone[row] = playerZone[row];
    CCP_look_ahead(row);
    holdGunForward(row);
    ANIM_set_pose(player);
}

void DEMO_view_setup(int slot) {
    const Shot& shot = kShots[demoStartPoint[slot]];
    const int star = firstRowOf(slot);
    for (const int row : rowsOf(slot)) direct(row, shot.actors[row - star]);

    for (int viewRow = 0; viewRow < attractSeats(); ++viewRow) {
        if (shot.path) {
            VIEW2_init(viewRow, *shot.path, playerZone[star], star);
        } else {
            VIEW_set_mode(ViewMode::DemoSpiralClose, viewRow);
        }
        VIEW_apply(viewRow);
    }
    VIS_update_views();
}

}  // namespace

void DEMO_setup_scene(int slot) {
    const AsRunningDemo demo(slot);
    SCENE_init(slot);
    WYVORN_init_figure(slot);
    ARENA_colour_player_objects(slot);
    castPlayers(slot);
    placePlayers(slot);

    for (int window = 0; window < attractSeats(); ++window) SCENE_add_to_view(slot, window);
    ARENA_set_pits(slot, true);
    ARENA_show_score_boards(slot);
    SCORE_init_display(slot);
    EGG_reset(slot);
    LIFT_init(slot);
    NEST_init_targets(slot);
    LIGHTNING_reset(slot);
    DEMO_view_setup(slot);
}

void DEMO_start(int slot) {
    const AsRunningDemo demo(slot);
    placePlayers(slot);
    EGG_reset(slot);
    DEMO_view_setup(slot);
    demoStartPoint[slot] = (demoStartPoint[slot] + 1) % kDemoShots;
}

}  // namespace vk7
