// The blinking line at the foot of the attract screen: it asks for a coin, or for the start button.
#pragma once

namespace vk7 {

void COIN_SIGN_show(int seat);  // from its next update on
void COIN_SIGN_hide(int seat);
void COIN_SIGN_update(int seat);  // each pass

}  // namespace vk7
