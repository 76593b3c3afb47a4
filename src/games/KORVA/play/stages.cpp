// A game's stage on the boards: shown and given its first enemies when play starts, moved on when the cart leaves
// it, and taken away when play ends.
#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/play/track_display.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"

namespace korva {
namespace {

constexpr INT32 kBackdropId = INT32(0x80000000);  // the first stage's sky stays about the eye
constexpr INT32 kFarthest = -1000;

int channelsOf(int game) { return game == first_game ? kFirstChannel : kSecondChannel; }

CART& ownCart(int game) { return *cartOf(game, seatOf(game)); }

void showStage(const CART& cart, int channels) {
    const WORLDREC& world = *world_stages[cart.stage];
    for (int group = 0; group < 2; ++group)
        if (WORLDNODE* first = world.firstSection(group))
            TRACK_show_ahead(first, sections_ahead, INT8(cart.stage), channels);
}

void hideStage(const CART& cart, int channels) {
    const WORLDREC& world = *world_stages[cart.stage];
    for (int group = 0; group < 2; ++group)
        if (world.track[group]) TRACK_hide_ahead(world.track[group], kWholeStage, channels);
}

void showFirstStageSky(int game) {
    GAMEOBJ& sky = first_stage_obj[seatOf(game)];
    if (OBJ_define_model(&sky, kFirstStageModel) != 0) return;
    sky.model.id |= kBackdropId;
    sky.model.priority = kFarthest;
    OBJ_set_model(&sky, kSendAll);
    OBJ_show(&sky, game);
}

}  // namespace

void TRACK_create_baddies(INT32 game) {
    const bool shared = game_setup[game].linked;
    const int owner = shared ? first_game : game;
    if (ride_outside.hasBaddies && ride_outside.hasBaddies(game) && ride_outside.removeBaddies) {
        MSG_print("Baddies (%d) was not free", game);
        ride_outside.removeBaddies(game, 3);
    }
    CART& cart = ownCart(game);
    if (cart.stage == 0) showFirstStageSky(game);
    const int channels = channelsOf(game);
    showStage(cart, channels);
    if (!ride_outside.createBaddies) return;
    const int slot = seatOf(game);
    const std::array<WORLDNODE*, 2> nodes = {cart.side_section[cart.track_side],
                                             cart.side_section[(cart.track_side + 1) & 1]};
    for (int i = 0; i < 2; ++i)
        if (nodes[i] && !nodes[i]->enemies.empty())
            ride_outside.createBaddies(nodes[i], owner, slot, cart.stage, channels, 0, i == 0 ? 1 : 0);
}

void TRACK_next_stage(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    GAMEOBJ& sky = first_stage_obj[seatOf(game)];
    if (cart.stage == 0 && sky.defined) OBJ_free(&sky);
    const CartMode mode = game_setup[game].slot[slot].mode;
    if (mode != CartMode::Rider && mode != CartMode::FollowedRider) return;
    const int channels = channelsOf(game);
    hideStage(cart, channels);
    cart.stage += 1;
    showStage(cart, channels);
}

void TRACK_remove_stage(INT32 game) {
    const CART& cart = camera_build ? *cartOf(0, std::max<INT8>(game_setup[0].player_slot, 0)) : ownCart(game);
    hideStage(cart, channelsOf(game));
    if (!ride_outside.removeBaddies) return;
    if (!game_setup[game].linked) {
        ride_outside.removeBaddies(game, 3);
        if (ride_outside.hasBaddies && ride_outside.hasBaddies(game)) GAME_exit_error("Baddies list not null");
    } else {
        ride_outside.removeBaddies(first_game, UINT32(channelsOf(game)));
    }
}

}  // namespace korva
