// Atoms as bytes. This is the one door through which the link reaches the game.
#pragma once

#include <optional>
#include <span>

#include "games/KORVA/core/atoms.h"
#include "pc/bytes.h"

namespace korva {

inline constexpr char kAtomGroup[] = "KORVA";
inline constexpr int kLastAtomId = 10;  // from 1

// Nothing for an unknown id, a payload that is too short, or a field out of its range. Bytes beyond the layout
// are not read.
std::optional<Atom> decodeAtom(int id, std::span<const UINT8> data);

int idOf(const Atom& atom);
pc::Bytes encodeAtom(const Atom& atom);

// Where sent atoms go: the pass's packet, once the link has opened. Until then they go nowhere.
inline void (*atomSink)(UINT8 id, pc::ByteSpan data) = nullptr;
void sendAtom(const Atom& atom);

}  // namespace korva
