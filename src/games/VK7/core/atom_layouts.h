// Each atom's fields in the order of its bytes, with the values that each may take. For the codec alone.
#pragma once

#include "games/VK7/core/atoms.h"
#include "games/VK7/core/wire.h"

namespace vk7 {

void layout(Wire& wire, SeatCreditAtom& atom);
void layout(Wire& wire, GameModeAtom& atom);
void layout(Wire& wire, PlayerAtom& atom);
void layout(Wire& wire, TrackersAtom& atom);
void layout(Wire& wire, ButtonsAtom& atom);
void layout(Wire& wire, MachineAtom& atom);
void layout(Wire& wire, StepAtom& atom);
void layout(Wire& wire, GameSetupAtom& atom);
void layout(Wire& wire, CreatureAtom& atom);
void layout(Wire& wire, HiScoreAtom& atom);
void layout(Wire& wire, GameStart& atom);
void layout(Wire& wire, ClockAtom& atom);
void layout(Wire& wire, SeatChoice& atom);
void layout(Wire& wire, CharReplyAtom& atom);
void layout(Wire& wire, DifficultyAtom& atom);
void layout(Wire& wire, TickAtom& atom);
void layout(Wire& wire, LiftAtom& atom);
void layout(Wire& wire, EggCarriedAtom& atom);
void layout(Wire& wire, RowEvent& atom);
void layout(Wire& wire, EggTargetAtom& atom);
void layout(Wire& wire, AttractSceneAtom& atom);
void layout(Wire& wire, EggPlaceAtom& atom);
void layout(Wire& wire, GuruAtom& atom);
void layout(Wire& wire, NestObjectAtom& atom);
void layout(Wire& wire, NestEggsAtom& atom);
void layout(Wire& wire, LinkRequestAtom& atom);
void layout(Wire& wire, LinkAnswerAtom& atom);

}  // namespace vk7
