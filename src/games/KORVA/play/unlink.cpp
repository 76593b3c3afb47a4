#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/world.h"
#include "games/KORVA/play/baddies.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/scene/display_object.h"

namespace korva {
namespace {

constexpr FLOAT32 kTimeOfARideTakenOn = 999;
constexpr INT32 kFirstSeatOnly = 1, kSecondSeatOnly = 2;

void hideParts(CART* cart, int channel) {
    if (!cart) return;
    for (GAMEOBJ& part : cart->part) {
        if (part.defined) OBJ_hide(&part, channel);
    }
}

// Parts 1 to 4 wear the colour of the rider, who may not be the one that the record carried last.
void sendParts(CART& cart) {
    CART_define_parts(&cart);
    const auto& colour = rider_colour[cart.rider & 7];
    for (std::size_t k = 0; k < cart.part.size(); ++k) {
        GAMEOBJ& part = cart.part[k];
        if (!part.defined) continue;
        if (k >= 1 && k <= 4) part.model.pen[0] = {colour[0], colour[1], colour[2], 0};
        OBJ_set_model(&part, kSendAll);
    }
}

// The second seat's enemies leave the first game's list; with the first seat finished, the rest go to the second.
void splitBaddiesAndEffects(int game, int other) {
    const int first = first_game, second = first_game + 1;
    if (game == second) {
        baddy_list[first] = BADDY_remove(baddy_list[first], kSecondSeatOnly);
        game_setup[other].view = 1;
        return;
    }
    baddy_list[second] = BADDY_remove(baddy_list[first], kFirstSeatOnly);
    baddy_list[first] = nullptr;
    game_setup[other].view = 2;
    SHRAP_free_all(INT16(second));
    shrap_list[second] = shrap_list[first];
    shrap_list[first] = nullptr;
    for (int stage = 0; stage <= last_ride_stage && stage < kMaxStages; ++stage) {
        used_baddy_count[other][stage] = used_baddy_count[game][stage];
        used_baddy_id[other][stage] = used_baddy_id[game][stage];
    }
}

}  // namespace

void CART_copy_ride(const CART* source, CART* destination) {
    const CART& s = *source;
    CART& d = *destination;
    d.mantype = s.mantype;
    d.track_side = s.track_side;
    d.rider = s.rider;
    d.stage = s.stage;
    d.score = s.score;
    d.sections_passed = s.sections_passed;
    d.fire = s.fire;
    d.dir_forward = s.dir_forward;
    d.dir_across = s.dir_across;
    d.dir_up = s.dir_up;
    d.speed = s.speed;
    d.last_speed = s.last_speed;
    d.velocity = s.velocity;
    d.ride_state = s.ride_state;
    d.event = s.event;
    d.track_pos = s.track_pos;
    d.branch_choice = s.branch_choice;
    d.branch = s.branch;
    d.section = s.section;
    d.side_section = s.side_section;
    d.aim = s.aim;
    d.time_left = kTimeOfARideTakenOn;
}

void CART_unlink(INT32 game) {
    const int seat = seatOf(game);
    const int other = first_game + ((game + 1) & 1);  // the game that goes on
    CART* finished = cartOf(other, seat);
    game_setup[first_game].linked = game_setup[first_game + 1].linked = 0;
    hideParts(cartOf(game, 0), seat);
    hideParts(cartOf(game, 1), seat);
    if (!finished) return;
    CART& record = carts[game == first_game ? 3 : 1];
    CART_copy_ride(finished, &record);
    cartOf(other, seat) = &record;
    sendParts(record);
    CART_pose(&record);
    CART_show_pair(other);
    game_setup[other].slot[seat] = {CartMode::Driven, kNoOwner};
    splitBaddiesAndEffects(game, other);
    BADDY_reassign_game(game, other);
    SHRAP_retarget(INT16(game), INT16(other));
}

}  // namespace korva
