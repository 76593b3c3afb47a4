#include "games/KORVA/play/baddy_outside.h"
#include "games/KORVA/play/damage_bars.h"
#include "games/KORVA/play/gun.h"
#include "games/KORVA/play/icons.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/program/ride_hooks.h"
#include "games/KORVA/scene/animation.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/shows/weeman.h"

namespace korva {
namespace {

bool isGame(int game) { return game >= 0 && game < kGames; }
bool isSlot(int slot) { return slot >= 0 && slot < kCartSlots; }

void effect(int game, const QRCMAT* at, const QRCVEC* velocity, int type) {
    if (!isGame(game)) return;
    QRCMAT record = at ? *at : MAT_IDENTITY;
    shrap_list[game] =
        SHRAP_create(INT16(game), shrap_list[game], &record, velocity ? *velocity : QRCVEC{}, INT16(type));
}

bool hasWeeman(int game, int slot) { return isGame(game) && isSlot(slot) && weeman[game][slot].active; }

void showWeeman(int game, int slot, int channel, bool shown) {
    if (shown) {
        WEEMAN_show(INT16(game), INT16(slot), INT8(channel));
    } else {
        WEEMAN_hide(INT16(game), INT16(slot), INT8(channel));
    }
}

void weemanPriority(int game, int slot, INT32 priority) {
    weeman[game & 3][slot & 1].priority = static_cast<INT8>(priority);
    WEEMAN_set_priority(INT16(game), INT16(slot));
}

// Debris of a baddy goes to the list of the game that owns its world; the record is the effect's own copy.
void debris(int list, int game, int type, const QRCMAT* at, QRCVEC vector, const BADDY*) {
    if (!isGame(list)) return;
    QRCMAT record = at ? *at : MAT_IDENTITY;
    shrap_list[list] = SHRAP_create(INT16(game), shrap_list[list], &record, vector, INT16(type));
}

// A baddy is posed as a figure: its pose fields go to the animation module and come back moved on.
FIGURE figureOf(const BADDY& b) {
    FIGURE figure;
    figure.part = b.part;
    figure.anim_frame = b.anim_frame;
    figure.anim_speed = b.anim_speed;
    figure.position = b.position;
    figure.heading = b.heading;
    figure.frame_offset = b.frame_offset;
    figure.anim = b.anim;
    figure.mantype = b.mantype;
    figure.prev_anim = b.prev_anim;
    figure.prev_frame = b.prev_frame;
    figure.prev_heading = b.prev_heading;
    figure.prev_position = b.prev_position;
    figure.prev_frame_offset = b.prev_frame_offset;
    return figure;
}

void takePose(BADDY& b, const FIGURE& figure) {
    b.part = figure.part;
    b.anim_frame = figure.anim_frame;
    b.frame_offset = figure.frame_offset;
    b.prev_anim = figure.prev_anim;
    b.prev_frame = figure.prev_frame;
    b.prev_heading = figure.prev_heading;
    b.prev_position = figure.prev_position;
    b.prev_frame_offset = figure.prev_frame_offset;
}

INT16 answerOf(INT8 posed) { return posed == kNotPosed ? INT16(kPoseFailed) : INT16(posed); }

INT16 poseBaddy(BADDY* b) {
    FIGURE figure = figureOf(*b);
    const INT8 posed = ANIM_set_pose(&figure);
    takePose(*b, figure);
    return answerOf(posed);
}

INT16 poseBaddyTurned(BADDY* b, const QRCMAT* orientation) {
    FIGURE figure = figureOf(*b);
    const INT8 posed = ANIM_set_pose2(&figure, orientation);
    takePose(*b, figure);
    return answerOf(posed);
}

void connectBaddies() {
    baddy_outside.pose = poseBaddy;
    baddy_outside.poseTurned = poseBaddyTurned;
    baddy_outside.soundFadeRate = [](int card, FLOAT32 rate) { sound_fade_rate[card & 1] = rate; };
    baddy_outside.debris = debris;
    baddy_outside.damageBarShow = [](BADDY* baddy, int channels) { DAMAGE_bar_show(baddy, channels); };
    baddy_outside.damageBarFree = [](BADDY* baddy) { DAMAGE_bar_free(baddy); };
    baddy_outside.damageBarHide = [](INT32 id, int channels) { DAMAGE_bar_hide(id, channels); };
    baddy_outside.weemanLookUp = [](int game, int seat) { WEEMAN_look_up(INT16(game), INT16(seat)); };
}

}  // namespace

void RIDE_connect_guns_effects_and_weemen() {
    connectBaddies();
    ride_outside.createEffect = effect;
    ride_outside.hasSight = [](int slot) { return sight_obj[slot & 1].defined != 0; };
    ride_outside.fireGun = [](int game, int slot) { GUN_fire(INT16(game), INT16(slot)); };
    ride_outside.hideDamageBar = [](int id, UINT32 channels) { DAMAGE_bar_hide(id, INT32(channels)); };
    ride_outside.showPowerIcon = [](int game) { ICON_power_show(INT16(game)); };
    ride_outside.showShieldIcon = [](int game) { ICON_shield_show(INT16(game)); };
    ride_outside.hasWeeman = hasWeeman;
    ride_outside.weemanProcess = [](int game, int slot) { WEEMAN_process(INT16(game), INT16(slot)); };
    ride_outside.weemanShow = showWeeman;
    ride_outside.weemanPriority = weemanPriority;
}

}  // namespace korva
