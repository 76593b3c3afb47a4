#include "games/KORVA/core/link.h"

#include "games/KORVA/core/atom_codec.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/core/world.h"

namespace korva {
namespace {

void send(const Atom& atom) {
    net_bytes = static_cast<INT16>(net_bytes + encodeAtom(atom).size());
    sendAtom(atom);
}

UINT8 byteOf(INT32 value) { return static_cast<UINT8>(value); }

}  // namespace

void NETGAME_send_command(UINT8 command, INT32 game, INT32 a, INT32 b) {
    send(CommandAtom{command, static_cast<INT8>(game), a, b});
}

void NETGAME_send_cart(INT32 game, INT32 slot) {
    const CART* cart = cartOf(game, slot);
    if (!cart) return;
    send(CartAtom{
        .game = byteOf(game_setup[game].linked ? 0 : game),
        .slot = byteOf(slot),
        .speed = cart->speed,
        .track_pos = cart->track_pos,
        .advanced = static_cast<UINT8>(cart->advanced),
        .branch = cart->branch,
        .aim_index = cart->aim_index,
        .section = cart->section ? cart->section->section : 0,
    });
}

void NETGAME_send_start(INT32 game) {
    const GAMESETUP& setup = game_setup[game];
    send(StartAtom{byteOf(game), byteOf(start_level), {byteOf(setup.slot[0].owner), byteOf(setup.slot[1].owner)}});
}

void NETGAME_send_head(INT32 game) {
    const TRKREC& head = head_tracker[game];
    send(HeadAtom{byteOf(game), {head.az, head.el, head.rl}});
}

void NETGAME_send_hit(INT32 game, INT32 seat, INT16 kind, INT32 id, QRCVEC point) {
    send(HitAtom{static_cast<INT16>(game), static_cast<INT16>(seat), kind, id, point});
}

void NETGAME_send_miss(INT32 game, INT32 seat, QRCVEC point) {
    send(MissAtom{static_cast<INT16>(game), static_cast<INT16>(seat), point});
}

void NETGAME_send_id() { send(IdAtom{node_id}); }

void NETGAME_send_alive() { send(AliveAtom{0}); }

}  // namespace korva
