#include "games/KORVA/shell/link.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "exp.h"
#include "games/KORVA/core/atom_codec.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/link.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/sounds.h"
#include "games/KORVA/play/gun.h"
#include "games/KORVA/scene/loading.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shell/input.h"
#include "games/KORVA/shows/attract.h"
#include "games/KORVA/shows/hiscores.h"
#include "games/KORVA/shows/tutorial.h"
#include "games/KORVA/shows/waiting.h"
#include "games/shared/overloaded.h"
#include "net.h"
#include "txt.h"

namespace korva {
namespace {

using Address = std::array<UINT8, 6>;

NETPACKET packet;
bool packet_made = false;

// The other pod of the pair: the pod whose id or answer settled the roles, else the first pod heard. A camera build
// follows the first two.
std::optional<Address> partner;
std::array<std::optional<Address>, 2> followed_pods;
std::optional<Address> followed_sender;  // of the game the camera follows now

constexpr FLOAT32 kWaitUnitsASecond = 10000;  // a join answer's countdown goes in ten-thousandths of a second
constexpr int kGameEndRepeats = 10;           // extra packets, each with the game end again

// A followed game whose carts have not been heard of for so long has ended unheard, or its pod has gone.
constexpr FLOAT32 kFollowedSilence = 5;  // seconds
FLOAT32 followed_silence = 0;

Address addressOf(const UINT8* from) {
    Address address{};
    std::copy_n(from, address.size(), address.begin());
    return address;
}

bool fromPartner(const Address& from) {
    if (from == node_id) return false;
    if (!partner) partner = from;
    return *partner == from;
}

bool fromFollowedPod(const Address& from) {
    for (std::optional<Address>& pod : followed_pods) {
        if (!pod) pod = from;
        if (*pod == from) return true;
    }
    return false;
}

// What settles the roles of a pod whose roles are open: the other pod's id, or its answer to this pod's id.
bool settlesRoles(const Atom& atom) {
    if (std::holds_alternative<IdAtom>(atom)) return true;
    const auto* command = std::get_if<CommandAtom>(&atom);
    return command && (command->command == kCommandBeMaster || command->command == kCommandBeSlave);
}

// Whether the pod may take this atom from this sender at all. While the roles are open any other pod may settle
// them, and becomes the partner by it.
bool trusted(const Address& from, const Atom& atom) {
    if (camera_build) return fromFollowedPod(from);
    if (from == node_id) return false;
    if (!role_decided && settlesRoles(atom)) return true;
    return fromPartner(from);
}

void settleRoles(const Address& with, bool master) {
    is_master = master;
    role_decided = link_established = 1;
    partner = with;
}

bool fromFollowedGame(const Address& from, int game) {
    return game == followed_game && followed_sender == from && game_mode[0] == GameMode::Play;
}

// On the camera, the slot of game 0 that shows the sender's slot.
int followedSlot(int slot) { return followed_game % 2 == 0 ? slot & 1 : (slot + 1) & 1; }

// The camera's slot that shows this cart of a game, -1 none: any cart of the followed game, and the rider of the
// game that rides with it on the other pod, whose own atoms are the only word of where that rider is.
int watchedSlot(const Address& from, int game, int slot) {
    if (game_mode[0] != GameMode::Play) return -1;
    if (fromFollowedGame(from, game)) return followedSlot(slot);
    if (game == followed_game || slot != seatOf(game)) return -1;
    for (int watched = 0; watched < kCartSlots; ++watched)
        if (game_setup[0].slot[watched].owner == game) return watched;
    return -1;
}

bool playing(int game) { return isLocal(game) && game_mode[game] == GameMode::Play; }

// The local game that rides with a game of the other pod, and plays now; -1 none.
int pairedWith(int game) {
    for (const int local : {int(first_game), first_game + 1}) {
        if (partner_game[local] == game && playing(local)) return local;
    }
    return -1;
}

void putCreditMode(INT32 on) {
    for (const UINT32 player : {1u, 2u}) {
        UINT32 mode = 0;
        EXP_GetCreditMode(player, &mode);
        EXP_SetCreditMode(player, on ? mode | 1u : mode & ~1u);
    }
}

void answerJoin(int requester) {
    for (const int game : {int(first_game), first_game + 1}) {
        if (!isLocal(game) || start_request[game] != kStartAlone) continue;
        start_request[game] = kStartPaired;
        partner_game[game] = static_cast<INT16>(requester);
        NETGAME_send_command(kCommandJoinAnswer, game, requester,
                             static_cast<INT32>(wait_time[game] * kWaitUnitsASecond));
        return;
    }
}

void takeJoinAnswer(const CommandAtom& atom) {
    start_request[atom.a] = kStartPaired;
    partner_game[atom.a] = atom.game;
    wait_time[atom.a] = static_cast<FLOAT32>(static_cast<UINT32>(atom.b)) * (1 / kWaitUnitsASecond);
}

void startPartner(int game) {
    for (const int local : {int(first_game), first_game + 1}) {
        if (!isLocal(local) || partner_game[local] != game || game_mode[local] != GameMode::Waiting) continue;
        game_mode[local] = GameMode::Start;
        WAIT_free(local);
        return;
    }
}

// A game that rides in one of the camera's slots has ended.
void endFollowedRide(int game) {
    for (int slot = 0; slot < kCartSlots; ++slot) {
        if (game_setup[0].slot[slot].owner == game && cartOf(0, slot)) cartOf(0, slot)->time_left = 0;
    }
}

void takeCommand(const Address& from, const CommandAtom& atom) {
    if (camera_build) {
        if (atom.command == kCommandGameEnd && game_mode[0] == GameMode::Play) endFollowedRide(atom.game);
        if (atom.command == kCommandTutorialChoice) tutorial_choice[atom.game] = TutorialChoice(atom.a & 0xFFFF);
        return;
    }
    switch (atom.command) {
        case kCommandCreditMode: return putCreditMode(atom.a);
        case 1: return;
        case kCommandJoinRequest: return answerJoin(atom.game);
        case kCommandJoinAnswer: return takeJoinAnswer(atom);
        case kCommandBeMaster:
        case kCommandBeSlave: return settleRoles(from, atom.command == kCommandBeMaster);
        case kCommandStart: return startPartner(atom.game);
        case kCommandSecondOff: wait_time[atom.game] -= 1.0f; return;
        case kCommandGameEnd: return;
        case kCommandTutorialChoice: tutorial_choice[atom.game] = TutorialChoice(atom.a & 0xFFFF); return;
        default: MSG_print("Invalid network command recieved");
    }
}

void takeCart(const Address& from, const CartAtom& atom) {
    CART* cart = nullptr;
    if (camera_build) {
        const int slot = watchedSlot(from, atom.game, atom.slot);
        if (slot < 0) return;
        cart = cartOf(0, slot);
        if (atom.game == followed_game) followed_silence = 0;
    } else if (partner_game[first_game] == atom.game && playing(first_game)) {
        cart = cartOf(first_game, 1);
    } else if (partner_game[first_game + 1] == atom.game && playing(first_game + 1)) {
        cart = cartOf(first_game + 1, 0);
    }
    if (!cart) return;
    cart->speed = atom.speed;
    cart->track_pos = atom.track_pos;
    if (atom.branch != 0) cart->branch_choice = atom.branch;
    if (atom.advanced != 0 && cart->advanced < INT8_MAX) cart->advanced = static_cast<INT8>(cart->advanced + 1);
    cart->remote_section = atom.section;
    cart->remote_aim_index = atom.aim_index;
}

void takeStart(const Address& from, const StartAtom& atom) {
    if (!camera_build || game_mode[0] == GameMode::Play) return;
    followed_game = atom.game;
    followed_sender = from;
    followed_silence = 0;
    const bool even = atom.game % 2 == 0;
    start_level = atom.level;
    attract_mode[0] |= kAttractStart;
    ATTRACT_process(0);
    game_mode[0] = GameMode::Play;
    GAMESETUP& setup = game_setup[0];
    setup.demo = setup.linked = setup.netlinked = 0;
    for (int sent = 0; sent < kCartSlots; ++sent) {
        const INT8 owner = static_cast<INT8>(atom.owner[sent]);
        setup.slot[even ? sent : 1 - sent] = {owner < kNoOwner ? CartMode::FollowedRider : CartMode::FollowedDriven,
                                              owner};
    }
    setup.view = 1;
    cartOf(0, 0) = &carts[0];
    cartOf(0, 1) = &carts[1];
}

void takeHead(const HeadAtom& atom) {
    if (isLocal(atom.game) && !camera_build) return;  // a pod reads its own riders' heads
    TRKREC& head = head_tracker[atom.game];
    head.az = atom.angle[0];
    head.el = atom.angle[1];
    head.rl = atom.angle[2];
}

void showShot(int game, int slot, QRCVEC end, UINT8 beam) {
    CART* cart = cartOf(game, slot);
    if (!cart) return;
    cart->beam_end = cart->shot_point = end;
    GUN_show_beam(INT16(game), INT16(slot), beam);
}

void takeFollowedHit(int slot, const HitAtom& atom) {
    const CART* shooter = cartOf(0, slot);
    const CART* followed = game_setup[0].player_slot >= 0 ? cartOf(0, game_setup[0].player_slot) : nullptr;
    if (!shooter) return;
    if (followed && shooter->stage == followed->stage) {
        const QRCVEC gun = shooter->part[1].model.mat.row(QRCMAT::Position);
        SOUND_start_at(0, shooter->power_time > 0 ? sound::kPowerGun : sound::kGun, kAnyVoice, kLoudest, &gun,
                       gun::kSoundRange);
    }
    showShot(0, slot, atom.point, gun::kBeamHit);
    COLL_do_hits(0, INT16(slot), atom.kind, atom.id, &atom.point, 0);
}

void takeHit(const Address& from, const HitAtom& atom) {
    if (camera_build) {
        if (const int slot = watchedSlot(from, atom.game, atom.seat); slot >= 0) takeFollowedHit(slot, atom);
        return;
    }
    const int game = pairedWith(atom.game);
    if (game < 0) return;
    const int slot = 1 - seatOf(game);
    showShot(game, slot, atom.point, gun::kBeamHit);
    COLL_do_hits(INT16(game), INT16(slot), atom.kind, atom.id, &atom.point, INT16(game));
}

void takeMiss(const Address& from, const MissAtom& atom) {
    if (camera_build) {
        if (const int slot = watchedSlot(from, atom.game, atom.seat); slot >= 0)
            showShot(0, slot, atom.end, gun::kBeamMiss);
        return;
    }
    const int game = pairedWith(atom.game);
    if (game >= 0) showShot(game, 1 - seatOf(game), atom.end, gun::kBeamMiss);
}

void giveUpSilentGame() {
    if (game_mode[0] != GameMode::Play) return;
    followed_silence += frame_time;
    if (followed_silence > kFollowedSilence) game_mode[0] = GameMode::GameEnd;
}

void printId(const char* label, const Address& id) {
    MSG_print("%s id = %d %d %d %d %d %d", label, id[0], id[1], id[2], id[3], id[4], id[5]);
}

// The pod with the greater node id, compared from the first byte, becomes the master.
void elect(const Address& from, const IdAtom& atom) {
    if (camera_build) return;
    if (role_decided) {
        NETGAME_send_command(is_master ? kCommandBeSlave : kCommandBeMaster, 0, 0, 0);
        return;
    }
    printId("Recieved", atom.node);
    printId("Actual", node_id);
    const auto [theirs, ours] = std::ranges::mismatch(atom.node, node_id);
    if (theirs == atom.node.end()) return;
    settleRoles(from, *theirs < *ours);
}

void takeHiscore(const HiscoreAtom& atom) {
    if (is_master && !camera_build) return;
    HISCOREROW& row = hiscore_table[atom.row];
    row.score = atom.score;
    std::ranges::copy(atom.letter, row.letter.begin());
}

void receive(const Address& from, const Atom& atom) {
    std::visit(games::Overloaded{
                   [&](const CommandAtom& command) { takeCommand(from, command); },
                   [](const InputAtom&) {},  // no pod sends a game's input record
                   [&](const CartAtom& cart) { takeCart(from, cart); },
                   [&](const StartAtom& start) { takeStart(from, start); },
                   [](const HeadAtom& head) { takeHead(head); },
                   [&](const HitAtom& hit) { takeHit(from, hit); },
                   [&](const IdAtom& id) { elect(from, id); },
                   [](const HiscoreAtom& row) { takeHiscore(row); },
                   [](const AliveAtom&) {},
                   [&](const MissAtom& miss) { takeMiss(from, miss); },
               },
               atom);
}

// The library doesn't tell a handler the atom's type, so each type has a handler of its own.
template <int Id>
void handleAtom(UINT8* from, UINT8*, UINT32 length, UINT8* data) {
    if (!data || !from) return;
    NETGAME_take(from, Id, {data, length});
}

template <int... Index>
void addHandlers(std::integer_sequence<int, Index...>) {
    (NET_AddAtomHandler(kAtomGroup, Index + 1, handleAtom<Index + 1>), ...);
}

void addToPacket(UINT8 id, pc::ByteSpan data) {
    NET_AddToPacket(&packet, id, data.data(), static_cast<UINT16>(data.size()));
}

void showBytes(UINT32 row) {
    if (!status_screen_on) return;
    if (net_bytes > 0) {
        TXT_PrintAt(69, row, "%-6d", net_bytes);
    } else {
        TXT_PrintAt(69, row, "      ");
    }
}

}  // namespace

void NETGAME_take(const UINT8* from, int id, std::span<const UINT8> data) {
    net_bytes = static_cast<INT16>(net_bytes + data.size());
    const Address sender = addressOf(from);
    const auto atom = decodeAtom(id, data);
    if (atom && trusted(sender, *atom)) receive(sender, *atom);
}

void NETGAME_open() {
    partner.reset();
    followed_pods = {};
    followed_sender.reset();
    NET_RegisterAddress(kAtomGroup);
    addHandlers(std::make_integer_sequence<int, kLastAtomId>());
    if (NET_CreatePacket(kAtomGroup, &packet) == 0) packet_made = true;
    atomSink = addToPacket;
}

void NETGAME_process() {
    showBytes(25);
    net_bytes = 0;
    if (!camera_build && packet_made) {
        NET_SendPacket(&packet);
        for (int repeat = 0; pending_game_end != 0 && repeat < kGameEndRepeats; ++repeat) {
            NETGAME_send_command(kCommandGameEnd, pending_game_end - 1, 0, 0);
            NET_SendPacket(&packet);
        }
    }
    pending_game_end = 0;
    NET_ProcessPackets();
    if (camera_build) giveUpSilentGame();
    showBytes(26);
    net_bytes = 0;
}

void NETGAME_wait_link() {
    TXT_SetAttr(3);
    TXT_ClearBox(5, 20, TXT_COLUMNS - 5, 1);
    TXT_SetAttr(0x8C);
    TXT_PrintCentreString(20, "Establishing network link");
    while (!link_established) {
        KEY_process();
        if (!camera_build) NETGAME_send_id();
        NETGAME_process();
        LOAD_progress();
    }
    TXT_PrintCentreString(20, "%s", std::string(TXT_COLUMNS - 10, ' '));
}

void NETGAME_close_packet() {
    atomSink = nullptr;
    if (packet_made) NET_DestroyPacket(&packet);
    packet_made = false;
}

void NETGAME_send_hiscore(INT32 row) {
    const HISCOREROW& entry = hiscore_table[row];
    const Atom atom =
        HiscoreAtom{static_cast<UINT8>(row), entry.score, {entry.letter[0], entry.letter[1], entry.letter[2]}};
    net_bytes = static_cast<INT16>(net_bytes + encodeAtom(atom).size());
    sendAtom(atom);
}

}  // namespace korva
