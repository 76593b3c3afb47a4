// The creature that patrols each slot's arena.
#pragma once

namespace vk7 {

void WYVORN_init_figure(int slot);  // FIGURE_init_wyvorn, and the start of its circuit
void WYVORN_update(int slot);       // each pass, on the pod that flies it; sends no atom
void WYVORN_apply_remote();         // after the master's atom has been copied into wyvorns[0]
void WYVORN_sound(int slot);        // its cry and its wings, in Anim::WyvornFly and Anim::WyvornHover

}  // namespace vk7
