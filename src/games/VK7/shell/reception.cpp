#include "games/VK7/shell/reception.h"

#include <utility>

#include "games/VK7/core/atom_codec.h"
#include "games/VK7/core/controls.h"
#include "net.h"

namespace vk7 {
namespace {

void (*atomReceiver)(const Atom&) = nullptr;

// The library doesn't tell a handler the atom's type, so each type has a handler of its own.
template <int Id>
void handleAtom(UINT8*, UINT8*, UINT32 length, UINT8* data) {
    if (!data) return;
    if (const auto atom = decodeAtom(Id, {data, length})) atomReceiver(*atom);
}

template <int... Index>
void addHandlers(std::integer_sequence<int, Index...>) {
    (NET_AddAtomHandler(kAtomGroup, Index + 1, handleAtom<Index + 1>), ...);
}

}  // namespace

void listenForAtoms(void (*receiver)(const Atom&)) {
    atomReceiver = receiver;
    NET_RegisterAddress(kAtomGroup);
    addHandlers(std::make_integer_sequence<int, kLastAtomId>());
}

void takePose(int row, const PlayerAtom& atom) {
    PLAYERREC& player = players[row];
    player.pos = atom.pos;
    player.heading = atom.heading;
    player.anim = atom.anim;
    player.animSpeed = atom.animSpeed;
    player.animTime = atom.animTime;
    player.state = atom.state;
}

void takeTrackers(int row, const TrackersAtom& atom) {
    headRec[row] = atom.head;
    handRec[row] = atom.hand;
}

void takeStartPlace(int row, const GameSetupAtom& atom, int sendersRow) {
    players[row].pos = atom.pos[sendersRow];
    players[row].state = atom.state[sendersRow];
    PLAYER_locate(row);
}

void takeCreature(const CreatureAtom& atom) {
    PLAYERREC& creature = wyvorns[0];
    creature.pos = atom.pos;
    creature.heading = atom.heading;
    creature.anim = atom.anim;
    creature.animTime = atom.animTime;
}

void takeCreature(const GameSetupAtom& atom) {
    wyvorns[0].pos = atom.wyvornPos;
    wyvorns[0].state = atom.wyvornState;
}

void takeHiScoreRow(const HiScoreAtom& atom) {
    hiScoreTables[atom.index / kHiScoreRows][atom.index % kHiScoreRows] = atom.entry;
}

}  // namespace vk7
