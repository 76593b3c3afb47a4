// The camera build's two carts of the game that it follows. The atoms move them; here they enter their sections
// and stages as the followed pod's carts did, show the enemies of the cart that the camera follows, and end the
// followed ride. The camera may turn to the other cart.
#include <algorithm>
#include <optional>

#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/ride_sounds.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/play/ride_steps.h"
#include "games/KORVA/play/track_display.h"
#include "games/KORVA/scene/caption.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/views.h"
#include "txt.h"

namespace korva {

void stageChangeOfDriven(INT32 game, INT32 slot);  // ride.cpp

namespace {

constexpr FLOAT32 kLastSecondOfRide = 1;     // of a followed rider who has finished, while the game goes on
constexpr FLOAT32 kSecondStageTimeLeft = 5;  // at most, carried into the second stage
constexpr INT16 kShownOnly = 1;              // the channel flags of the walks: the camera's one channel

bool isFollowed(int game, int slot) { return game_setup[game].player_slot == slot; }

UINT32 seatBitsOf(int slot) { return slot == 0 ? 1 : 2; }

// The whole stage's track, on both channels.
void hideStage(INT16 stage) {
    const WORLDREC& world = *world_stages[stage];
    for (WORLDNODE* group : world.track)
        if (group) TRACK_hide_ahead(group, kWholeStage, kBothChannels);
}

void enterStageFollowed(int game, int slot) {
    CART& cart = *cartOf(game, slot);
    if (ride_outside.removeBaddies) ride_outside.removeBaddies(game, seatBitsOf(slot));
    TRACK_next_stage(game, slot);
    CART_init(&cart, 0);
    announce(game, stage_sound[std::clamp<int>(cart.stage, 0, kFinaleStage)]);
    cart.stage_counter = 0;
    if (cart.stage == 1 && cart.time_left > kSecondStageTimeLeft) cart.time_left = kSecondStageTimeLeft;
    cart.time_left += stage_time[cart.stage];
    RIDE_new_stage_look(game, cart, game, PIX_WINDOW_CLIP);
}

void showBaddy(BADDY& baddy, bool shown) {
    for (GAMEOBJ& part : baddy.part) {
        if (!part.defined) continue;
        if (shown) {
            OBJ_show(&part, 0);
        } else {
            OBJ_hide(&part, 0);
            OBJ_hide(&part, 1);
        }
    }
    baddy.dormant = shown ? 0 : 1;
}

// The followed game's end: a rider who finishes in slot 1 while the other rides on has one more second.
void endOfTime(int game, int slot) {
    CART& cart = *cartOf(game, slot);
    GAMESLOT& setup = game_setup[game].slot[slot];
    if (setup.owner >= kNoOwner) cart.time_left -= frame_time;
    if (cart.time_left > 0) return;
    if (slot == 0 || setup.owner >= kNoOwner) {
        game_mode[game] = GameMode::GameEnd;
        return;
    }
    if (isFollowed(game, slot)) camera_swap_cart = 1;
    setup.owner = INT8(setup.owner + kNoOwner);
    cart.time_left = kLastSecondOfRide;
}

// The step that a section reached is 1 for a new one: the track walks then move on from it.
void enterSectionWatched(int game, int slot, CART& cart, INT16 reached) {
    RIDE_overtake(cart, *cartOf(game, (slot + 1) % 2));
    RIDE_land_and_score(cart, slot);
    const int shown = isFollowed(game, slot) ? 1 : 0;
    RIDE_create_baddies(cart.side_section[cart.track_side], game, slot, cart, shown, kAddOnly, 1);
    RIDE_create_baddies(cart.side_section[(cart.track_side + 1) & 1], game, slot, cart, shown, kAddOnly, 0);
    if (reached != kNewSection) return;
    for (WORLDNODE*& side : cart.side_section)
        if (side && side->next[0]) side = side->next[0];
    if (!shown) return;
    for (WORLDNODE* side : cart.side_section)
        if (side) TRACK_show_ahead(side, sections_ahead, INT8(cart.stage), kShownOnly);
    if (cart.stage == kFinaleStage) return;
    for (WORLDNODE* side : cart.side_section)
        if (side) TRACK_hide_behind(side, sections_behind, kShownOnly);
}

// One of the three sections about the cart's own whose section word is the reported one; it walks there by the
// middle links, and answers -1 back, 0 on the spot or 1 on, or nothing.
std::optional<int> reportedStep(const CART& cart) {
    const WORLDNODE* here = cart.section;
    if (here->section == cart.remote_section) return 0;
    if (here->previous[0] && here->previous[0]->section == cart.remote_section) return -1;
    if (here->next[0] && here->next[0]->section == cart.remote_section) return 1;
    return std::nullopt;
}

WORLDNODE* stepOf(WORLDNODE* node, int step) {
    if (!node || step == 0) return node;
    WORLDNODE* to = step < 0 ? node->previous[0] : node->next[0];
    return to ? to : node;  // a track group's end: that side stays where it is
}

}  // namespace

void stageChangeOfWatched(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    RIDE_effect(game, cart.part[1].model.mat, cart.velocity, kLeavingEffect);
    if (isFollowed(game, slot)) {
        enterStageFollowed(game, slot);
    } else {
        cart.stage += 1;
        CART_init(&cart, 0);
    }
    CART_show_pair(game);
}

void CART_ride_watched(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    const INT16 reached = CART_step_watched(game, slot);
    if (reached > 0) enterSectionWatched(game, slot, cart, reached);
    RIDE_clatter(cart, slot, 0, volume::kWheels);
    RIDE_roll(cart, slot, 0, false);
    endOfTime(game, slot);
}

void CART_ride_watched_driven(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    const int card = seatOf(game);
    if (CART_step_watched_driven(game, slot) > 0) {
        RIDE_score_section(cart);
        RIDE_create_baddies(cart.section, game, slot, cart, 0, kAddAndRemove, 1);
    }
    RIDE_clatter(cart, card, 1, volume::kDrivenWheels);
    RIDE_roll(cart, card, 1, false);
}

void CART_resync(CART* cart) {
    TXT_PrintAt(3, kMirrorMarkRow, " ");
    const std::optional<int> step = reportedStep(*cart);
    if (!step) return;
    cart->section = stepOf(cart->section, *step);
    for (WORLDNODE*& side : cart->side_section) side = stepOf(side, *step);
    const AIMPOINT* aim = cart->section->aim[0];
    if (!aim) return;
    UINT8 index = 0;
    for (; index < cart->remote_aim_index && aim->next; ++index) aim = aim->next;
    cart->aim = aim;
    cart->aim_index = index;  // the count that the aim point reached, so that a mismatch is not reported again
    TXT_PrintAt(3, kMirrorMarkRow, "F");
}

void CAMERA_swap_cart() {
    GAMESETUP& setup = game_setup[0];
    const INT8 from = std::max<INT8>(setup.player_slot, 0);
    const INT8 to = INT8(1 - from);
    setup.player_slot = to;
    const CART& was = *cartOf(0, from);
    CART& now = *cartOf(0, to);
    hideStage(was.stage);
    for (WORLDNODE* side : now.side_section) {
        if (!side) continue;
        TRACK_show_ahead(side, sections_ahead, INT8(now.stage), kShownOnly);
        TRACK_show_behind(side, sections_behind, INT8(now.stage), kShownOnly);
    }
    CAPTION_name_rider(0);
    for (BADDY* baddy = baddy_list[0]; baddy; baddy = baddy->next)
        showBaddy(*baddy, baddy->stage == now.stage && baddy->active);
    CART_show_pair(0);
    VIEW_init(0, kViewChase, 0, to);
    current_camera_id = 0;
    if (now.stage == kFinaleStage) RIDE_finale_window(0, PIX_WINDOW_CLIP);
    camera_swap_cart = 0;
}

}  // namespace korva
