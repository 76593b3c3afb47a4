// Atoms as bytes. This is the one door through which the network reaches the game.
#pragma once

#include <optional>

#include "games/VK7/core/atoms.h"

namespace vk7 {

inline constexpr char kAtomGroup[] = "WYV2";
inline constexpr int kLastAtomId = 32;  // from 1; 2 and 4 are spare

// Nothing for a spare or unknown id, a payload that is too short, or a field out of its range.
std::optional<Atom> decodeAtom(int id, std::span<const UINT8> data);

}  // namespace vk7
