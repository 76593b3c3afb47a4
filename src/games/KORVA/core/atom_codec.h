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

}  // namespace korva
