#include "games/KORVA/core/atom_codec.h"

#include <utility>

#include "games/KORVA/core/game.h"
#include "games/KORVA/defs/world.h"
#include "games/shared/wire.h"

namespace korva {
namespace {

constexpr float kFarthest = 1e9f;
constexpr float kLargestAngle = 1000;
constexpr float kFastest = 1e6f;
constexpr INT32 kLongestWait = 600'000;  // a countdown of 60 s, in ten-thousandths
constexpr INT32 kHighestScore = 99'999'999;
constexpr UINT8 kLastGame = kGames - 1;
constexpr INT16 kLastInitial = 27;  // the letters, a stop and a blank
constexpr UINT8 kLastHiscoreRow = 19;
constexpr INT32 kLastTutorialChoice = 2;  // play, the tutorial, or declined
constexpr INT16 kAimBaddy = 1, kAimOtherCart = 3;

void carryGame(games::Wire& wire, UINT8& game) { wire.uint8(game, 0, kLastGame); }
void carryGame(games::Wire& wire, INT16& game) { wire.int16(game, 0, kLastGame); }
void carrySeat(games::Wire& wire, INT16& seat) { wire.int16(seat, 0, kSeats - 1); }

void layout(games::Wire& wire, CommandAtom& atom) {
    wire.uint8(atom.command);
    wire.int8(atom.game, 0, kLastGame);
    if (atom.command == kCommandJoinAnswer) {
        wire.int32(atom.a, 0, INT32{kLastGame});
        wire.int32(atom.b, 0, kLongestWait);
        return;
    }
    wire.int32(atom.a, INT32_MIN, INT32_MAX);
    if (atom.command == kCommandTutorialChoice) wire.require((atom.a & 0xFFFF) <= kLastTutorialChoice);
    wire.int32(atom.b, INT32_MIN, INT32_MAX);
}

void layout(games::Wire& wire, InputAtom& atom) {
    carryGame(wire, atom.game);
    for (UINT8& byte : atom.input) wire.uint8(byte);
    wire.bits(atom.word);
}

void layout(games::Wire& wire, CartAtom& atom) {
    carryGame(wire, atom.game);
    wire.uint8(atom.slot, 0, kCartSlots - 1);
    wire.real(atom.speed, kFastest);
    wire.vector(atom.track_pos, kFarthest);
    wire.uint8(atom.advanced);
    wire.int16(atom.branch, 0, kAimPaths - 1);
    wire.uint8(atom.aim_index, 0, kMaxAimPoints);
    wire.int32(atom.section, INT32_MIN, INT32_MAX);
}

void layout(games::Wire& wire, StartAtom& atom) {
    carryGame(wire, atom.game);
    wire.uint8(atom.level, 0, kMaxStages - 1);
    for (UINT8& owner : atom.owner) wire.uint8(owner, 0, kNoOwner);
}

void layout(games::Wire& wire, HeadAtom& atom) {
    carryGame(wire, atom.game);
    for (FLOAT32& angle : atom.angle) wire.real(angle, kLargestAngle);
}

void layout(games::Wire& wire, HitAtom& atom) {
    carryGame(wire, atom.game);
    carrySeat(wire, atom.seat);
    wire.int16(atom.kind, kAimBaddy, kAimOtherCart);
    wire.require(atom.kind == kAimBaddy || atom.kind == kAimOtherCart);
    if (atom.kind == kAimOtherCart) {
        wire.int32(atom.id, 0, kCartSlots - 1);
    } else {
        wire.int32(atom.id, INT32_MIN, INT32_MAX);
    }
    wire.vector(atom.point, kFarthest);
}

void layout(games::Wire& wire, IdAtom& atom) { wire.raw(atom.node); }

void layout(games::Wire& wire, HiscoreAtom& atom) {
    wire.uint8(atom.row, 0, kLastHiscoreRow);
    wire.int32(atom.score, 0, kHighestScore);
    for (INT16& letter : atom.letter) wire.int16(letter, 0, kLastInitial);
}

void layout(games::Wire& wire, AliveAtom& atom) { wire.uint8(atom.zero); }

void layout(games::Wire& wire, MissAtom& atom) {
    carryGame(wire, atom.game);
    carrySeat(wire, atom.seat);
    wire.vector(atom.end, kFarthest);
}

void carry(games::Wire& wire, Atom& atom) {
    std::visit([&](auto& fields) { layout(wire, fields); }, atom);
}

}  // namespace

std::optional<Atom> decodeAtom(int id, std::span<const UINT8> data) {
    auto atom = games::BlankAtom<Atom>(static_cast<std::size_t>(id) - 1);  // ids count from 1
    if (!atom) return std::nullopt;
    games::Wire wire(data);
    carry(wire, *atom);
    return wire.ok() ? atom : std::nullopt;
}

int idOf(const Atom& atom) { return static_cast<int>(atom.index()) + 1; }

pc::Bytes encodeAtom(const Atom& atom) {
    Atom copy = atom;
    games::Wire wire;
    carry(wire, copy);
    return {wire.bytes().begin(), wire.bytes().end()};
}

void sendAtom(const Atom& atom) {
    if (!atomSink) return;
    const pc::Bytes data = encodeAtom(atom);
    atomSink(static_cast<UINT8>(idOf(atom)), data);
}

}  // namespace korva
