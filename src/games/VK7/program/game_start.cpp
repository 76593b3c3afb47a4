#include "games/VK7/core/atoms.h"
#include "games/VK7/play/eggs.h"
#include "games/VK7/play/machinery.h"
#include "games/VK7/play/player.h"
#include "games/VK7/play/wyvorn.h"
#include "games/VK7/program/game_clock.h"
#include "games/VK7/program/modes.h"
#include "games/VK7/program/netgame.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/scene/visibility.h"
#include "games/VK7/shows/score_display.h"
#include "pc/console.h"

namespace vk7 {
namespace {

struct FieldsOfView {
    int slotsWindow, otherWindow;  // degrees
};
constexpr FieldsOfView kGuidedFov{60, 70};
constexpr FieldsOfView kUnguidedFov{75, 60};

void buildArena(int slot) {
    SCENE_init(slot);
    if (isFourPlayerGame()) SCENE_init(1);
    WYVORN_init_figure(slot);
    ARENA_colour_player_objects(slot);
}

void placePlayers(int slot) {
    for (const int row : rowsOf(slot)) {
        players[row].human = isSharedGame() || row == firstRowOf(slot);
        PLAYER_init_figure(row);
        PLAYER_place_start(row);
        BULLET_clear_counts(row);
    }
}

void announceGame(int slot) {
    const int humans = isSharedGame() ? numPlayers : 1;
    pc::print("\n\nStarting %d-player game \n\n", humans);
    for (const int seat : seatsOf(slot)) {
        CDMUSIC_play(seat, advancedGame[slot] ? Music::AdvancedIntro : Music::BeginnerIntro);
        SOUND_set_listener(cardOfSeat(seat), rowOfSeat(seat));
    }
    NETGAME_send_start(slot);
}

void showArena(int slot) {
    for (const int row : rowsOf(slot)) VIEW_set_mode(players[row].human ? ViewMode::Intro : ViewMode::Head, row);
    for (const int seat : seatsOf(slot)) SCENE_add_to_view(slot, seat);
    ARENA_set_pits(slot, advancedGame[slot]);
    SCORE_init_display(slot);
    EGG_reset(slot);
    NEST_init_targets(slot);
    LIFT_init(slot);
    LIGHTNING_reset(slot);
    HUD_init(slot);
    ARENA_show_score_boards(slot);
    VIS_update_views();
}

void setFieldsOfView(int slot) {
    const FieldsOfView& fov = guideFlag[slot] ? kGuidedFov : kUnguidedFov;
    GFX_set_fov(slot, fov.slotsWindow);
    if (isSharedGame()) GFX_set_fov(1, fov.otherWindow);
}

}  // namespace

void GAME_start(int slot) {
    waitForFrame = guruDone = partnerLost = false;
    ++gamesPlayed;

    buildArena(slot);
    GAME_set_clock(slot);
    placePlayers(slot);
    announceGame(slot);
    showArena(slot);
    if (autoPlay) {
        for (const int row : rowsOf(slot)) players[row].human = false;
    }
    setFieldsOfView(slot);
    game_mode[slot] = GameMode::Play;
}

}  // namespace vk7
