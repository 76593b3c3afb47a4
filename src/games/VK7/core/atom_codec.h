// Atoms as bytes. This is the one door through which the network reaches the game.
#pragma once

#include <optional>
#include <variant>

#include "games/VK7/core/atoms.h"

namespace vk7 {

inline constexpr char kAtomGroup[] = "WYV2";
inline constexpr int kLastAtomId = 32;  // from 1; 2 and 4 are spare

using Atom = std::variant<SeatCreditAtom, GameModeAtom, PlayerAtom, TrackersAtom, ButtonsAtom, MachineAtom, StepAtom,
                          GameSetupAtom, CreatureAtom, HiScoreAtom, StartTwoAtom, StartOneAtom, ClockAtom,
                          CharacterAtom, DifficultyAtom, TickAtom, LiftAtom, EggCarriedAtom, EggDeliveredAtom, HitAtom,
                          EggTargetAtom, AttractSceneAtom, EggPlaceAtom, GuruAtom, NestObjectAtom, NestEggsAtom,
                          CharRequestAtom, CharReplyAtom, LinkRequestAtom, LinkAnswerAtom>;

// Nothing for a spare or unknown id, a payload that is too short, or a field out of its range.
std::optional<Atom> decodeAtom(int id, std::span<const UINT8> data);

}  // namespace vk7
