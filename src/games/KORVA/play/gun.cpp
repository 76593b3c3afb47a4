// The sight, the aim ray and the shot. The ray runs from the eye of the rider's view along its line of sight; the
// nearest box that it enters, of a baddy shown on the slot's channel or of the other cart, is the target.
#include "games/KORVA/play/gun.h"

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/defs/figures.h"
#include "games/KORVA/defs/sounds.h"
#include "games/KORVA/scene/animation.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/views.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

constexpr INT32 kSightPriority = 999;  // in front of the other screen pictures
constexpr UINT8 kSeeThroughPen = 2;    // a miss draws its beam half see-through
constexpr int kDragonCentrePart = 5;

// A game and slot from the other pod's atoms are checked before they name a cart.
CART* cartAt(int game, int slot) {
    return game >= 0 && game < kGames && slot >= 0 && slot < kCartSlots ? cartOf(game, slot) : nullptr;
}

int worldOf(int game) { return game == first_game + 1 && game_setup[game].linked ? first_game : game; }

QRCVEC riderOf(const CART& cart) { return cart.part[1].model.mat.row(QRCMAT::Position); }

// The eye of the rider of the slot: the view of that seat's player.
const QRCMAT& viewOf(int slot) { return view_rec[(first_game + slot) & 3].view.mat; }

RayBox boxAbout(QRCVEC centre, QRCVEC half) {
    return {centre.x - half.x, centre.y - half.y, centre.z - half.z,
            centre.x + half.x, centre.y + half.y, centre.z + half.z};
}

QRCVEC halfExtentsOf(const BADDY& baddy) {
    const MANTYPE* type = ANIM_mantype(baddy.mantype);
    return type ? QRCVEC{type->bound_box[0], type->bound_box[1], type->bound_box[2]} : QRCVEC{};
}

void colourSight(GAMEOBJ& sight, UINT8 green) {
    if (!sight.defined || !sight.bitmap) return;
    sight.bitmap->startcolor = {255, green, 0, 0};
    OBJ_send_bitmap(&sight, PIX_UPDATE_ALL);
}

// Whether the box is nearer than the best so far; the best and the hit point follow it.
bool nearer(const RayBox& box, const QRCVEC& origin, const QRCVEC& direction, FLOAT32& best, QRCVEC* hit) {
    QRCVEC p;
    const FLOAT32 t = COLL_ray_box(box, &origin, &direction, &p);
    if (t < 0 || t >= best) return false;
    best = t;
    *hit = p;
    return true;
}

}  // namespace

void SIGHT_init(INT16 slot) {
    GAMEOBJ& sight = sight_obj[slot & 1];
    if (OBJ_define_bitmap(kScreenBitmap, &sight, Bitmap::Sight, 1.0f) != 0) GAME_exit_error("Cannot initialise sight");
    PIXBITMAP& bitmap = *sight.bitmap;
    bitmap.dstx = static_cast<INT16>(screen_centre.x - bitmap.dstdx * 0.5f);
    bitmap.dsty = static_cast<INT16>(screen_centre.y - bitmap.dstdy * 0.5f);
    sight.model.priority = kSightPriority;
    bitmap.startcolor = {255, 255, 0, 0};
    OBJ_send_bitmap(&sight, PIX_UPDATE_ALL);
    OBJ_show(&sight, slot);
}

void SIGHT_free(INT16 slot) {
    GAMEOBJ& sight = sight_obj[slot & 1];
    if (sight.defined) OBJ_free(&sight);
}

FLOAT32 COLL_ray_box(const RayBox& box, const QRCVEC* origin, const QRCVEC* direction, QRCVEC* hit) {
    QRCVEC v = *direction;
    games::VEC_normalise(&v);
    const QRCVEC& o = *origin;
    QRCVEC plane{}, t{-1, -1, -1};
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const FLOAT32 low = box[i], high = box[i + 3];
        if (o[i] < low || o[i] > high) {
            inside = false;
            plane[i] = o[i] < low ? low : high;
            if (v[i] != 0) t[i] = (plane[i] - o[i]) / v[i];
        }
    }
    if (inside) return -1;
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (t[i] > t[k]) k = i;
    if (t[k] <= 0) return -1;
    QRCVEC p;
    for (int i = 0; i < 3; ++i) {
        if (i == k) continue;
        p[i] = o[i] + t[k] * v[i];
        if (p[i] < box[i] || p[i] > box[i + 3]) return -1;
    }
    p[k] = plane[k];
    *hit = p;
    const QRCVEC d = p - o;
    return games::VEC_length(&d);
}

FLOAT32 GUN_find_target(INT16 game, INT16 slot, QRCVEC* hit) {
    const QRCMAT& view = viewOf(slot);
    const QRCVEC origin = view.row(QRCMAT::Position);
    QRCVEC direction;
    games::MAT_rotate_vector(view.m, &gun::kAim, &direction);
    FLOAT32 best = gun::kRange;
    bool found = false;
    const int channel = slot & 1;
    for (const BADDY* baddy = baddy_list[game & 3]; baddy; baddy = baddy->next) {
        if (!baddy->part[0].shown[channel]) continue;
        const int centre = baddy->kind() == BaddyKind::Dragon ? kDragonCentrePart : 0;
        const QRCVEC at = baddy->part[centre].model.mat.row(QRCMAT::Position);
        if (!nearer(boxAbout(at, halfExtentsOf(*baddy)), origin, direction, best, hit)) continue;
        aim_kind[game] = kAimBaddy;
        aim_id[game] = baddy->id;
        found = true;
    }
    const int otherSlot = (slot + 1) % kCartSlots;
    const CART* other = cartOf(game, otherSlot);
    if (other && other->part[0].shown[channel] &&
        nearer(boxAbout(other->part[0].model.mat.row(QRCMAT::Position), gun::kCartBox), origin, direction, best, hit)) {
        aim_kind[game] = kAimOtherCart;
        aim_id[game] = otherSlot;
        found = true;
    }
    if (found) return best;
    aim_kind[game] = kAimNothing;
    aim_id[game] = 0;
    return -1;
}

void GUN_fire(INT16 game, INT16 slot) {
    CART* rider = cartAt(game, slot);
    if (!rider) return;
    CART& cart = *rider;
    const INT16 world = static_cast<INT16>(worldOf(game));
    GAMEOBJ& sight = sight_obj[slot & 1];
    if (cart.fire) {
        const QRCVEC rider = riderOf(cart);
        SOUND_start_at(UINT8(game), cart.power_time > 0 ? sound::kPowerGun : sound::kGun, kAnyVoice, kLoudest, &rider,
                       gun::kSoundRange);
    }
    QRCVEC hit{};
    if (GUN_find_target(world, slot, &hit) < 0) {
        colourSight(sight, 255);
        if (!cart.fire) return;
        const QRCMAT& view = viewOf(slot);
        const QRCVEC eye = view.row(QRCMAT::Position);
        QRCVEC end;
        games::MAT_transform_point(view.m, &gun::kMissEnd, &end, &eye);
        cart.beam_end = cart.shot_point = end;
        GUN_show_beam(game, slot, gun::kBeamMiss);
        if (networked && gun_outside.sendMiss) gun_outside.sendMiss(game, slot, end);
        return;
    }
    colourSight(sight, 0);
    if (!cart.fire) return;
    cart.beam_end = cart.shot_point = hit;
    GUN_show_beam(game, slot, gun::kBeamHit);
    const INT16 kind = aim_kind[world];
    const INT32 id = aim_id[world];
    COLL_do_hits(game, slot, kind, id, &hit, world);
    const int reported = game_setup[game].linked ? first_game : game;
    if (networked && gun_outside.sendHit) gun_outside.sendHit(reported, slot, kind, id, hit);
}

void GUN_show_beam(INT16 game, INT16 slot, INT16 hit) {
    CART* rider = cartAt(game, slot);
    if (!rider) return;
    CART& cart = *rider;
    const bool power = cart.power_time > 0;
    for (GAMEOBJ& beam : cart.beam) {
        if (!beam.defined && OBJ_define_model(&beam, kBeamModel) != 0) continue;
        beam.spare = static_cast<UINT8>(hit);
        beam.model.scale = gun::kBeamScale;
        PIXCOL& pen = beam.model.pen[0];
        if (hit) {
            pen = {UINT8(power ? 0 : 255), 0, UINT8(power ? 255 : 0), pen.flags};
        } else {
            pen = {255, 255, UINT8(power ? 255 : 0), kSeeThroughPen};
        }
        OBJ_set_model(&beam, kSendAll);
        for (int channel = 0; channel < kSeats; ++channel)
            if (cart.part[0].shown[channel]) OBJ_show(&beam, channel);
    }
    cart.beam_time = gun::kBeamTime;
}

}  // namespace korva
