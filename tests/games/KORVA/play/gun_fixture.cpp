#include "gun_fixture.h"

#include "../scene/fresh_messages.h"
#include "games/KORVA/core/figure.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/damage_bars.h"
#include "games/KORVA/play/gun.h"
#include "games/KORVA/play/icons.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/views.h"

namespace korva {

Guns::Guns() {
    OBJ_reset_ids();
    game_setup[0].view = 1;
    game_mode[0] = GameMode::Play;
    shrap_list = {};
    aim_kind = {};
    aim_id = {};
    sight_obj = {};
    damage_bar = {};
    damage_bar_owner = {};
    shield_icon = {};
    power_icon = {};
    player_sound_slot.fill(kNoSound);
    bitmap_table = {};
    clearMessageWindows();
    cartOf(0, 0) = &carts[0];
    cartOf(0, 1) = &carts[1];
    carts[1].part[0].model.mat = MAT_IDENTITY;
    carts[1].part[0].model.mat.setRow(QRCMAT::Position, {0, 50000, 0});
    gun_outside = {};
    for (VIEWREC& view : view_rec) view.view.mat = MAT_IDENTITY;  // at the origin, looking along +y
}

Guns::~Guns() {
    for (INT16 game = 0; game < kGames; ++game) SHRAP_free_all(game);
    for (auto& type : mantype_table) type.reset();
    gun_outside = {};
}

BADDY& Guns::baddy(BaddyKind kind, INT32 id, QRCVEC at, int channels) {
    BADDY& b = baddies.emplace_back();
    b.id = id;
    b.mantype = static_cast<UINT8>(kind);
    b.active = 1;
    b.part_count = 2;
    for (int k = 0; k < kBaddyParts; ++k) {
        b.part[k].model.mat = MAT_IDENTITY;
        b.part[k].model.mat.setRow(QRCMAT::Position, at + QRCVEC{0, 0, 100.0f * FLOAT32(k)});
    }
    b.part[0].defined = b.part[1].defined = 1;
    b.part[0].shown = {UINT8(channels & 1), UINT8((channels >> 1) & 1)};
    b.next = baddy_list[0];
    baddy_list[0] = &b;
    return b;
}

void Guns::figure(int number, int parts, QRCVEC half) {
    auto type = std::make_unique<MANTYPE>();
    type->number = static_cast<UINT8>(number);
    type->part_count = static_cast<UINT8>(parts);
    for (int k = 1; k < parts; ++k) type->part[k] = {{0, 0, 100}, UINT8(k - 1), INT16(k)};
    type->bound_box = {half.x, half.y, half.z};
    mantype_table[number] = std::move(type);
}

int Guns::pieces(int game) {
    int count = 0;
    for (const SHRAP* piece = shrap_list[game]; piece; piece = piece->next) ++count;
    return count;
}

}  // namespace korva
