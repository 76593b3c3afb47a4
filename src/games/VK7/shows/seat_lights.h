// Each seat's lights: the two lamps on its console, which tell a player which button will start a game, and the
// backlight of its headset.
#pragma once

#include "ctrl.h"

namespace vk7 {

enum class Light : UINT32 { SinglePlay = CTRL_LIGHT1, LinkUp = CTRL_LIGHT2 };
enum class Lit : UINT32 { Off = CTRL_OFF, On = CTRL_ON, Flashing = CTRL_FLASH };

// Only a change goes to the card, so these may be called on every pass.
void INPUT_set_lights(int seat, Light light, Lit state);
void INPUT_set_both_lights(Light light, Lit state);

void INPUT_light_headsets(UINT32 players, bool lit);  // `players` is a CTRL mask

}  // namespace vk7
