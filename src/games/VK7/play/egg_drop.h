// The egg that is shot out of a carrier's hand. An ordinary one splats; the golden one bounces, and can be taken again.
#pragma once

namespace vk7 {

void EGG_reset_drops(int slot);

// Empties the row's hand. The egg flies up in the next EGG_process_carriers.
void EGG_drop(int row);

}  // namespace vk7
