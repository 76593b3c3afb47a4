// The way out to the other PC and the camera machine: every atom goes through SendAtom into the one packet,
// which leaves when the next atom would not fit or when an atom must go at once. The shell gives it the network.
#pragma once

#include "games/PLH/core/hiscores.h"
#include "games/PLH/core/link_atoms.h"
#include "pc/bytes.h"
#include "qrctypes.h"

namespace plh {

inline constexpr INT32 kPacketLimit = 1400;  // as counted by PacketBytes
inline constexpr INT32 kPaddedPacket = 1300;
inline constexpr INT32 kAtomOverhead = 5;  // counted for each atom besides its data

// What the packet is sent through; null until the link is open, and on a camera machine, which never sends.
struct LinkPort {
    void (*add)(UINT8 type, pc::ByteSpan data) = nullptr;
    void (*send)() = nullptr;
};
inline LinkPort Port;
inline INT32 PacketBytes = 0;

void SendAtom(UINT8 type, pc::ByteSpan data, bool now);
void SendAtom(const LinkAtom& atom, bool now);
void SendMessage(INT32 game, INT32 code, bool now);

// A received table taken into this PC's: entries already known are skipped, new ones ranked in by score and
// the lowest pushed off.
void MergeHiscores(std::array<HiscoreEntry, kHiscoreEntries>& table,
                   const std::array<HiscoreEntry, kHiscoreEntries>& received);

}  // namespace plh
