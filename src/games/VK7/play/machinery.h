// What moves in the arena by itself: the lifts, the targets' cages, and the lightning.
#pragma once

namespace vk7 {

void LIFT_init(int slot);
void LIFT_process(int slot);  // each pass

void NEST_init_targets(int slot);
void NEST_process_targets(int slot);         // each pass
void NEST_empty_target(int slot, int side);  // marks its egg as taken and shows that

void LIGHTNING_reset(int slot);
void LIGHTNING_process();  // each pass, for the current slot

}  // namespace vk7
