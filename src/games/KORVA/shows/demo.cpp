#include "games/KORVA/shows/demo.h"

#include <algorithm>

#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/world.h"
#include "games/KORVA/play/baddies.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/gun.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shows/attract.h"
#include "games/KORVA/shows/weeman.h"
#include "games/shared/geometry.h"
#include "txt.h"

namespace korva {
namespace {

constexpr std::array<INT16, kDemoRides> kDemoStates = {kDemoRiding, kDemoRiding, kDemoRiding, kDemoRiding};
constexpr INT8 kSlowStick = 60;  // on the third stage the cart starts gently
constexpr INT8 kFullStick = 120;
constexpr int kSlowStage = 2;
constexpr FLOAT32 kSlowSeconds = 1;
constexpr UINT32 kRideRow = 13;  // of the operator's screen, where the ride tells its stages
constexpr FLOAT32 kFarthest = 1000000;
constexpr FLOAT32 kFlyersFirst = 50000;  // a dragon or goblin nearer than this is counted as
constexpr FLOAT32 kFlyerCounted = 200;
constexpr int kDragonAim = 5;  // the dragon is aimed at by this part, as the gun's target test does

int cartParts() { return ride_outside.figureParts ? ride_outside.figureParts(0) : 0; }

// The second seat of a game that both seats ride finds its baddies in the first seat's list, as its gun does.
int worldOf(int game) { return game == first_game + 1 && game_setup[game].linked ? first_game : game; }

// Shots at a baddy that has taken all the hits it can, falling or lying dead, or at a wolf, which no shot fells,
// would only throw sparks and fur: four riders at it would soon use up every model the boards have.
bool worthAShot(const BADDY& b) { return b.kind() != BaddyKind::Wolf && !COLL_spent(b); }

QRCVEC positionOf(const GAMEOBJ& object) { return object.model.mat.row(QRCMAT::Position); }

void seatRiders(int game) {
    const int local = game & 1;
    cartOf(game, 0) = &carts[local * kCartSlots];
    cartOf(game, 1) = &carts[local * kCartSlots + 1];
    GAMESETUP& setup = game_setup[game];
    setup.linked = 0;
    setup.demo = 1;
    if (game == first_game) {
        setup.slot[0] = {CartMode::Rider, first_game};
        setup.slot[1].mode = CartMode::Driven;
        setup.view = 1;
    } else {
        setup.slot[0].mode = CartMode::Driven;
        setup.slot[1] = {CartMode::Rider, INT8(first_game + 1)};
        setup.view = 2;
    }
}

void placeCart(int game, int slot) {
    CART& cart = *cartOf(game, slot);
    const bool rider = game_setup[game].slot[slot].mode == CartMode::Rider;
    cart.stage = demo_track[game];
    cart.rider = INT16(first_game + slot + (rider ? 0 : kDrivenRider));
    cart.track_side = INT16(slot);
    if (CART_init(&cart, 1) != 0) GAME_exit_error("Error initialising cart");
    WEEMAN_make(INT16(game), INT16(slot));
    WEEMAN_show(INT16(game), INT16(slot), INT8(game));
}

void showCarts(int game) {
    for (int slot = 0; slot < kCartSlots; ++slot) {
        CART& cart = *cartOf(game, slot);
        for (int k = 0; k < cartParts(); ++k)
            if (cart.part[k].defined) OBJ_show(&cart.part[k], game);
    }
}

// Both riders shoot at what is nearest, each as often as its gun lets it.
void shootAtNearest(int game) {
    for (int slot = 0; slot < kCartSlots; ++slot) {
        QRCVEC aim{};
        INT32 id = 0;
        const FLOAT32 d = DEMO_find_target(game, slot, &aim, &id);
        if (d < 0 || d >= kDemoReach || demo_shot_wait[game][slot] >= 0) continue;
        DEMO_fire_at(game, slot, &aim, id);
        demo_shot_wait[game][slot] = kDemoShotWait;
    }
}

void rideOn(int game) {
    const CART& first = *cartOf(game, 0);
    const bool gently = first.stage == kSlowStage && demo_timers()[game].time() < kSlowSeconds;
    joy_input[game][0].yval = gently ? kSlowStick : kFullStick;
    shootAtNearest(game);
    TRKREC& head = head_tracker[game];
    head.az = head.el = head.rl = 0;
    CART_process(game);
    BADDY_process_all(baddy_list[game]);
    SHRAP_process(INT16(game));
    if (frame_rendered) CART_set_priority(game);
}

void freeCart(CART& cart) {
    for (int k = 0; k < cartParts(); ++k)
        if (cart.part[k].defined) OBJ_free(&cart.part[k]);
    for (GAMEOBJ& beam : cart.beam)
        if (beam.defined) OBJ_free(&beam);
}

void nextPresentation(int game) {
    ATTRACT_next(game);
    demo_count[game] = INT16((demo_count[game] + 1) % kDemoRides);
    demo_state[game] = kDemoStates[static_cast<std::size_t>(demo_count[game])];
    demo_timers()[game].state(STOPPED);
}

// Everything that the ride made goes, and attract moves on.
void end(int game) {
    for (int slot = 0; slot < kCartSlots; ++slot) {
        if (game_setup[game].slot[slot].mode != CartMode::OtherSeat) freeCart(*cartOf(game, slot));
        if (weeman[game][slot].active) WEEMAN_free(INT16(game), INT16(slot));
    }
    TEXT_free_all(game);
    TXT_PrintAt(game == first_game ? 1 : 41, kRideRow, "%29s", "");
    TRACK_remove_stage(game);
    SHRAP_free_all(INT16(game));
    GAMEOBJ& stageObject = first_stage_obj[seatOf(game)];
    if (stageObject.defined) OBJ_free(&stageObject);
    nextPresentation(game);
}

}  // namespace

PerGame<QrcTimer>& demo_timers() {
    static PerGame<QrcTimer> timers{QrcTimer(), QrcTimer(), QrcTimer(), QrcTimer()};
    return timers;
}

void DEMO_reset(int game) {
    demo_count[game] = 0;
    demo_state[game] = kDemoStates[0];
}

void demo_mode(int game) {
    // Each ride starts a stage on, at every stage but the last two.
    if (++demo_track[game] > last_ride_stage - 2) demo_track[game] = 0;
    if (demo_state[game] != kDemoRiding) MSG_print("Invalid switch in demo_mode");
    seatRiders(game);
    for (int slot = 0; slot < kCartSlots; ++slot) placeCart(game, slot);
    showCarts(game);
    TRACK_create_baddies(game);
    BADDY_clear_used(game);
    demo_shot_wait[game] = {0, 0};
    SOUND_reserve_voice(game, 0);
    SOUND_reserve_voice(game, 1);
    demo_step[game] = 0;
    // A ride that started past the stages that the cut has rows for takes the last row's.
    const int row = std::clamp<int>(demo_track[game], 0, kDemoRows - 1);
    VIEW_init(UINT16(game), UINT16(demo_camera_table[row][0]), INT8(game), INT8(seatOf(game)));
    ATTRACT_restart_timer(demo_timers()[game]);
    DEMO_process(game);
}

void DEMO_process(int game) {
    if (attract_leave[game]) demo_state[game] = kDemoEnding;
    if (demo_state[game] == kDemoRiding && demo_timers()[game].time() > kDemoSeconds) demo_state[game] = kDemoEnding;
    for (FLOAT32& wait : demo_shot_wait[game]) wait -= frame_time;
    switch (demo_state[game]) {
        case kDemoRiding: rideOn(game); break;
        case kDemoEnding: end(game); break;
        default: MSG_print("Unknown demo mode switch"); break;
    }
}

FLOAT32 DEMO_find_target(int game, int slot, QRCVEC* aim, INT32* id) {
    const CART* cart = cartOf(game, slot);
    if (!cart) return kNoTarget;
    const QRCVEC rider = positionOf(cart->part[0]);
    const int channel = seatOf(game);
    FLOAT32 best = kFarthest;
    for (const BADDY* b = baddy_list[worldOf(game)]; b; b = b->next) {
        if (b->part[0].shown[channel] != 1 || !worthAShot(*b)) continue;
        const BaddyKind kind = b->kind();
        const QRCVEC p = positionOf(b->part[kind == BaddyKind::Dragon ? kDragonAim : 0]);
        QRCVEC between{};
        games::VEC_sub(&p, &rider, &between);
        FLOAT32 d = games::VEC_length(&between);
        if ((kind == BaddyKind::Dragon || kind == BaddyKind::Goblin) && d < kFlyersFirst) d = kFlyerCounted;
        if (d >= best) continue;
        *aim = p;
        best = d;
        *id = b->id;
    }
    return best < kFarthest ? best : kNoTarget;
}

void DEMO_fire_at(int game, int slot, const QRCVEC* aim, INT32 id) {
    const int world = worldOf(game);
    const BADDY* b = baddy_list[world];
    while (b && b->id != id) b = b->next;
    if (!b) {
        MSG_print("Demo shoot NULL error");
        return;
    }
    COLL_do_hits(INT16(game), INT16(slot), kAimBaddy, id, aim, INT16(world));
}

}  // namespace korva
