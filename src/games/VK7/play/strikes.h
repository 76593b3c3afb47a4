// What a row's bullet does to the thing that it has struck, as its lastHit tells.
#pragma once

namespace vk7 {

// A bullet of this pod, which also decides whether its victim is knocked out.
void STRIKE_apply(int row);

// A bullet of the other pod, which has decided that already, and keeps its own players' scores.
void STRIKE_replay(int row);

}  // namespace vk7
