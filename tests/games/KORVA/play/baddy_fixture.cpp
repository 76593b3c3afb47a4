#include "baddy_fixture.h"

#include "../scene/fresh_messages.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "pc/format.h"

namespace korva {
namespace {

constexpr FLOAT32 kFramesASecond = 10;
constexpr FLOAT32 kFrames = 30;
INT8 next_slot = 0;

// Moves the frame on and puts every part where the baddy stands, part k k hundred units higher.
INT16 pose(BADDY* b) {
    b->prev_frame = static_cast<INT8>(b->anim_frame);
    b->prev_anim = b->anim;
    b->anim_frame += kFramesASecond * b->anim_speed * frame_time;
    INT16 answer = kPoseRunning;
    if (b->anim_frame >= kFrames) {
        b->anim_frame = 0;
        answer = kPoseWrapped;
    } else if (b->anim_frame < 0) {
        b->anim_frame = kFrames - 1;
        answer = kPoseWrapped;
    }
    for (int k = 0; k < b->part_count; ++k)
        b->part[k].model.mat.setRow(QRCMAT::Position, b->position + QRCVEC{0, 0, 100.0f * FLOAT32(k)});
    return answer;
}

INT8 soundStartAt(int card, int sound, int, int volume, QRCVEC at, FLOAT32) {
    baddy_calls.push_back(
        pc::format("sound %d on card %d volume %d at %.0f %.0f %.0f", sound, card, volume, at.x, at.y, at.z));
    return next_slot++;
}

INT8 soundStart(int game, int sound, int, int volume) {
    baddy_calls.push_back(pc::format("speech %d on card %d volume %d", sound, game & 1, volume));
    return next_slot++;
}

void debris(int list, int game, int type, const QRCMAT* at, QRCVEC v, const BADDY* figure) {
    const QRCVEC p = at->row(QRCMAT::Position);
    baddy_calls.push_back(pc::format("debris %d into %d for %d at %.0f %.0f %.0f moving %.0f %.0f %.0f%s", type, list,
                                     game, p.x, p.y, p.z, v.x, v.y, v.z, figure ? " of the figure" : ""));
}

}  // namespace

Baddies::Baddies() {
    baddy_calls.clear();
    OBJ_reset_ids();
    figure_parts = 5;
    sound_clock_now = 0;
    next_slot = 0;
    game_setup[0].slot[0] = {CartMode::Rider, 0};
    game_setup[0].slot[1] = {CartMode::Driven, kNoOwner};
    game_setup[0].view = 1;
    player_sound_slot = {kNoSound, kNoSound};
    clearMessageWindows();
    cartOf(0, 0) = &carts[0];
    cartOf(0, 1) = &carts[1];
    carts[1].track_side = 1;
    place(0, {0, -100000, 0});
    place(1, {4000, -100000, 0});
    ride_outside = {};
    ride_outside.soundStartAt = soundStartAt;
    ride_outside.soundStart = soundStart;
    ride_outside.soundStop = [](int card, INT8 slot) {
        baddy_calls.push_back(pc::format("stop %d on card %d", slot, card));
    };
    ride_outside.soundEnd = [](int, INT8) { return sound_clock_now + 1; };
    ride_outside.soundClock = [] { return sound_clock_now; };
    ride_outside.soundPosition = [](int, INT8, QRCVEC) {};
    ride_outside.volume = [](int entry) { return 100 + entry; };
    ride_outside.figureParts = [](int) { return figure_parts; };
    ride_outside.figureModel = [](int kind, int part) { return INT32(kind * 10 + part); };
    baddy_outside = {};
    baddy_outside.pose = pose;
    baddy_outside.debris = debris;
    baddy_outside.damageBarShow = [](BADDY* b, int channels) {
        baddy_calls.push_back(pc::format("bar of %d shown on %d", b->id, channels));
    };
    baddy_outside.damageBarFree = [](BADDY* b) { baddy_calls.push_back(pc::format("bar of %d freed", b->id)); };
    baddy_outside.weemanLookUp = [](int game, int seat) {
        baddy_calls.push_back(pc::format("weeman of %d %d looks up", game, seat));
    };
}

Baddies::~Baddies() {
    baddy_list[0] = BADDY_remove(baddy_list[0], 3);
    ride_outside = {};
    baddy_outside = {};
}

CCPENTRY Baddies::placement(int type, INT32 id, QRCVEC at, INT16 add) {
    return {.name = pc::format("CCPADD_%d", type), .section = id, .type = type, .position = at, .add = add};
}

BADDY* Baddies::make(std::vector<CCPENTRY> entries, INT32 channels, INT16 ownSide, INT8 stage) {
    node.enemies = std::move(entries);
    baddy_list[0] = BADDY_create(&node, 0, 0, stage, channels, kAddAndRemove, ownSide);
    return baddy_list[0];
}

void Baddies::run(int passes) {
    for (int i = 0; i < passes; ++i) BADDY_process_all(baddy_list[0]);
}

int Baddies::count() const {
    int n = 0;
    for (const BADDY* b = baddy_list[0]; b; b = b->next) ++n;
    return n;
}

void Baddies::place(int seat, QRCVEC at) {
    carts[seat].track_pos = at;
    carts[seat].part[0].model.mat = {};
    for (int axis = 0; axis < 3; ++axis) carts[seat].part[0].model.mat[axis][axis] = 1;
    carts[seat].part[0].model.mat.setRow(QRCMAT::Position, at);
}

std::vector<std::string> Baddies::takeCalls() { return std::exchange(baddy_calls, {}); }

std::string Baddies::takeMessages() { return std::exchange(msg_window.last, {}); }

}  // namespace korva
