// Atoms on their way in, and what both programs copy from them into the game's records.
#pragma once

#include "games/VK7/core/atoms.h"

namespace vk7 {

// Joins the game's group. From then on NET_ProcessPackets hands every atom that decodes to the receiver.
void listenForAtoms(void (*receiver)(const Atom&));

// `row` is the receiver's own number for the player.
void takePose(int row, const PlayerAtom& atom);
void takeTrackers(int row, const TrackersAtom& atom);
void takeStartPlace(int row, const GameSetupAtom& atom, int sendersRow);

void takeCreature(const CreatureAtom& atom);
void takeCreature(const GameSetupAtom& atom);
void takeHiScoreRow(const HiScoreAtom& atom);

}  // namespace vk7
