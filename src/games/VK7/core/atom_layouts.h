// Each atom's fields in the order of its bytes, with the values that each may take. For the codec alone.
#pragma once

#include "games/VK7/core/atoms.h"
#include "games/shared/wire.h"

namespace vk7 {

void layout(games::Wire& wire, SeatCreditAtom& atom);
void layout(games::Wire& wire, GameModeAtom& atom);
void layout(games::Wire& wire, PlayerAtom& atom);
void layout(games::Wire& wire, TrackersAtom& atom);
void layout(games::Wire& wire, ButtonsAtom& atom);
void layout(games::Wire& wire, MachineAtom& atom);
void layout(games::Wire& wire, StepAtom& atom);
void layout(games::Wire& wire, GameSetupAtom& atom);
void layout(games::Wire& wire, CreatureAtom& atom);
void layout(games::Wire& wire, HiScoreAtom& atom);
void layout(games::Wire& wire, GameStart& atom);
void layout(games::Wire& wire, ClockAtom& atom);
void layout(games::Wire& wire, SeatChoice& atom);
void layout(games::Wire& wire, CharReplyAtom& atom);
void layout(games::Wire& wire, DifficultyAtom& atom);
void layout(games::Wire& wire, TickAtom& atom);
void layout(games::Wire& wire, LiftAtom& atom);
void layout(games::Wire& wire, EggCarriedAtom& atom);
void layout(games::Wire& wire, RowEvent& atom);
void layout(games::Wire& wire, EggTargetAtom& atom);
void layout(games::Wire& wire, AttractSceneAtom& atom);
void layout(games::Wire& wire, EggPlaceAtom& atom);
void layout(games::Wire& wire, GuruAtom& atom);
void layout(games::Wire& wire, NestObjectAtom& atom);
void layout(games::Wire& wire, NestEggsAtom& atom);
void layout(games::Wire& wire, LinkRequestAtom& atom);
void layout(games::Wire& wire, LinkAnswerAtom& atom);

}  // namespace vk7
