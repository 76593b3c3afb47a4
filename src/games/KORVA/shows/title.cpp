#include "games/KORVA/shows/title.h"

#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/figure.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/defs/figures.h"
#include "games/KORVA/defs/sounds.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/music.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shows/attract.h"
#include "games/KORVA/shows/weeman.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

constexpr INT32 kTitleModel = 21;
constexpr INT32 kTitlePriority = 1010;
constexpr QRCVEC kTitleScale{9, 9, 15};
constexpr PIXCOL kSidePen{0, 0, 255, 0}, kFacePen{200, 200, 255, 0};
constexpr QRCVEC kTitleWaypoints[] = {{0, 2000, 0}, {5000, 9500, -3600}};  // ahead of the eye, then off
constexpr FLOAT32 kFlySpeed = 20000;                                       // units a second
constexpr FLOAT32 kArrived = 500;                                          // units from a way-point
constexpr FLOAT32 kSpinRate = 3.769911184307752f;                          // radians a second: 1.2 pi
constexpr FLOAT32 kSpinSeconds = 5, kLogoSeconds = 5, kHoldSeconds = 4;
constexpr FLOAT32 kMusicIn = 100, kMusicOut = -2;  // fade rates a second

int localGameOf(int game) { return game >= 2 ? game - 2 : game; }

void setUp(int game) {
    GAMEOBJ& model = title_model[seatOf(game)];
    title_mode_run[game] = kTitleSetUp;
    title_mode[game] = kTitleSpin;
    if (OBJ_define_model(&model, kTitleModel) != 0 || !model.defined) return;
    model.model.priority = kTitlePriority;
    model.model.scale = kTitleScale;
    model.model.pen[0] = kSidePen;
    model.model.pen[1] = kFacePen;
    games::MAT_from_euler4(model.model.mat.m, 0, 0, 0);
    model.model.mat.setRow(QRCMAT::Position, kTitleWaypoints[0]);
    OBJ_set_model(&model, PIX_MODEL_ALL);
    OBJ_show(&model, game);
}

// The other seat's model may already spin: both channels then show it at the same angle.
void spin(int game) {
    const int seat = seatOf(game);
    if (title_mode_run[game] != kTitleSpin) {
        title_timers()[game].time(0);
        GAMEOBJ& mine = title_model[seat];
        const GAMEOBJ& other = title_model[seat ^ 1];
        if (other.defined && mine.defined) {
            games::MAT_copy_rot(other.model.mat.m, mine.model.mat.m);
            OBJ_set_model(&mine, PIX_MODEL_MATRIX);
        }
        title_mode_run[game] = kTitleSpin;
    }
    TITLE_spin(game);
    if (title_timers()[game].time() > kSpinSeconds) title_mode[game] = kTitleFlyOff;
}

void flyOff(int game) {
    if (title_mode_run[game] != kTitleFlyOff) {
        title_timers()[game].time(0);
        title_waypoint[game] = 0;
        title_mode_run[game] = kTitleFlyOff;
    }
    GAMEOBJ& model = title_model[seatOf(game)];
    QRCVEC at = model.model.mat.row(QRCMAT::Position);
    const QRCVEC target = kTitleWaypoints[title_waypoint[game]];
    const QRCVEC way = target - at;
    const FLOAT32 distance = games::VEC_length(&way);
    if (distance < kArrived) {
        at = target;
        if (++title_waypoint[game] == static_cast<INT16>(std::size(kTitleWaypoints))) title_mode[game] = kTitleLogo;
    } else {
        at = at + way * (kFlySpeed * frame_time / distance);
    }
    model.model.mat.setRow(QRCMAT::Position, at);
    TITLE_spin(game);
}

void showLogo(int game) {
    GAMEOBJ& logo = title_logo[seatOf(game)];
    if (OBJ_define_bitmap(kScreenBitmap, &logo, Bitmap::Logo, 1.0f) != 0 || !logo.defined) return;
    logo.bitmap->dstx = static_cast<INT16>(screen_centre.x - logo.bitmap->dstdx * 0.5f);
    logo.bitmap->dsty = 0;
    OBJ_send_bitmap(&logo, kSendAll);
    OBJ_show(&logo, game);
}

void logo(int game) {
    if (title_mode_run[game] != kTitleLogo) {
        title_timers()[game].time(0);
        showLogo(game);
        SOUND_start(static_cast<UINT8>(seatOf(game)), sound::kTitle, -1, sound_volume[volume::kTitle]);
        title_mode_run[game] = kTitleLogo;
    } else if (title_timers()[game].time() > kLogoSeconds) {
        title_mode[game] = kTitleHold;
    }
    TITLE_spin(game);
}

bool heldLongEnough(int game) {
    return game_mode[game] == GameMode::Attract && mode_entered[game] == GameMode::Attract &&
           title_mode[game] == kTitleHold && title_mode_run[game] == kTitleHold &&
           title_timers()[game].time() > kHoldSeconds;
}

// With two games on the pod, the seat that is ready first waits, spinning, for the other.
void hold(int game) {
    if (title_mode_run[game] != kTitleHold) {
        title_timers()[game].time(0);
        title_mode_run[game] = kTitleHold;
    }
    TITLE_spin(game);
    if (title_timers()[game].time() <= kHoldSeconds) return;
    if (pod_games < 2) {
        title_mode[game] = kTitleEnd;
        sound_fade_rate[seatOf(game)] = kMusicOut;
        return;
    }
    const int other = otherGameOf(game);
    if (!heldLongEnough(other)) return;
    for (const int g : {game, other}) {
        title_mode[g] = kTitleEnd;
        sound_fade_rate[seatOf(g)] = kMusicOut;
    }
}

void freeCart(int game) {
    CART* cart = cartOf(game, 0);
    if (!cart) return;
    const MANTYPE* figure = mantype_table[figure::kCart].get();
    const int parts = figure ? figure->part_count : 0;
    for (int i = 0; i < parts; ++i)
        if (cart->part[i].defined) OBJ_free(&cart->part[i]);
}

void end(int game) {
    const int seat = seatOf(game);
    if (title_model[seat].defined) OBJ_free(&title_model[seat]);
    if (title_logo[seat].defined) OBJ_free(&title_logo[seat]);
    freeCart(game);
    if (weeman[game][0].active) WEEMAN_free(static_cast<INT16>(game), 0);
    ATTRACT_next(game);
    title_timers()[game].state(STOPPED);
}

}  // namespace

PerGame<QrcTimer>& title_timers() {
    static PerGame<QrcTimer> timers{QrcTimer(), QrcTimer(), QrcTimer(), QrcTimer()};
    return timers;
}

void TITLE_init(int game) {
    title_mode[game] = kTitleSetUp;
    title_mode_run[game] = -1;
    ATTRACT_restart_timer(title_timers()[game]);
    VIEW_init(static_cast<UINT16>(game), kViewFixed, 0, 0);
    SOUND_set_listener(seatOf(game), &view_rec[game].view.mat);
    cartOf(game, 0) = &carts[2 * localGameOf(game)];
    CDMUSIC_play(game, Music::Attract);
    sound_fade_rate[seatOf(game)] = kMusicIn;
    TITLE_process(game);
}

void TITLE_process(int game) {
    if (attract_leave[game]) title_mode[game] = kTitleEnd;
    switch (title_mode[game]) {
        case kTitleSetUp: setUp(game); break;
        case kTitleSpin: spin(game); break;
        case kTitleFlyOff: flyOff(game); break;
        case kTitleLogo: logo(game); break;
        case kTitleHold: hold(game); break;
        case kTitleEnd: end(game); break;
        default: MSG_print("Invalid switch in TITLE_process()");
    }
}

void TITLE_spin(int game) {
    GAMEOBJ& model = title_model[seatOf(game)];
    if (!model.defined) return;
    MAT_spin_z(&model.model.mat, frame_time * kSpinRate);
    OBJ_set_model(&model, PIX_MODEL_MATRIX);
}

}  // namespace korva
