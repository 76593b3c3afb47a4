// The two carts of a game: they bump when they meet, and each is seen by the other's rider while they ride the
// same stage.
#include <cmath>

#include "games/KORVA/core/options.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/display_object.h"

namespace korva {
namespace {

bool stands(const CART& cart) {
    return cart.ride_state == RideState::Stopped || cart.ride_state == RideState::TrackEnd;
}

// The rear cart hands most of its speed to the front one; one that rides into a standing cart stops with it.
void push(CART& rear, CART& front, CART& stopper) {
    if (stands(front)) {
        rear.speed = front.speed = 0;
        stopper.ride_state = RideState::Stopped;
        return;
    }
    front.speed = rear.speed * 0.9f + 1000.0f;
    rear.speed *= 0.3f;
}

void showCart(CART& cart, int channel, bool shown) {
    const int parts = ride_outside.figureParts ? ride_outside.figureParts(cart.mantype) : 0;
    for (int k = 0; k < parts; ++k) {
        GAMEOBJ& part = cart.part[k];
        if (!part.defined) continue;
        if (shown) {
            OBJ_show(&part, channel);
        } else {
            OBJ_hide(&part, channel);
        }
    }
}

void showRider(int game, int slot, int channel, bool shown) {
    if (ride_outside.hasWeeman && ride_outside.hasWeeman(game, slot) && ride_outside.weemanShow)
        ride_outside.weemanShow(game, slot, channel, shown);
    showCart(*cartOf(game, slot), channel, shown);
}

bool sameStage(int game) { return cartOf(game, 0)->stage == cartOf(game, 1)->stage; }

}  // namespace

void CART_bump(INT32 game, INT32 slot) {
    if (!cartOf(game, slot) || !cartOf(game, (slot + 1) % 2)) return;
    CART& c = *cartOf(game, slot);
    CART& o = *cartOf(game, (slot + 1) % 2);
    if (c.stage != o.stage || c.time_left <= 0 || o.time_left <= 0) return;
    const QRCVEC p = c.riderPoint(), q = o.riderPoint();
    for (std::size_t axis = 0; axis < 3; ++axis)
        if (std::fabs(q[axis] - p[axis]) >= ride::kBumpBox) return;
    QRCVEC d = q - p;
    const FLOAT32 length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length > 0) d = d / length;
    const FLOAT32 ahead = d.x * c.dir_forward.x + d.y * c.dir_forward.y + d.z * c.dir_forward.z;
    if (ahead >= 0) {
        push(c, o, c);
    } else {
        push(o, c, o);
    }
}

void CART_show_pair(INT32 game) {
    if (camera_build) {
        for (int slot = 0; slot < kCartSlots; ++slot) {
            const bool shown = slot == game_setup[0].player_slot || sameStage(0);
            if (shown) {
                showRider(0, slot, 0, true);
            } else {
                showRider(0, slot, 0, false);
                showRider(0, slot, 1, false);
            }
        }
        return;
    }
    if (!game_setup[game].linked) {
        for (int slot = 0; slot < kCartSlots; ++slot) {
            const CartMode mode = game_setup[game].slot[slot].mode;
            if (mode != CartMode::Rider && mode != CartMode::FollowedRider) continue;
            showRider(game, (slot + 1) % 2, game, sameStage(game));
        }
        return;
    }
    const int s = game & 1, t = (game + 1) & 1;
    const bool shown = cartOf(game, s)->stage == cartOf(game, t)->stage;
    showRider(game, t, s, shown);
    showRider(first_game + t, s, t, shown);
}

}  // namespace korva
