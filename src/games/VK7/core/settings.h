// The operator's settings, and the defaults file that keeps them.
#pragma once

#include "games/VK7/defs/layout.h"

namespace vk7 {

inline constexpr int kBuiltInGameSeconds = 180;

inline int gameSeconds = kBuiltInGameSeconds;
inline bool hiscoreReset = true;  // the hi-score file is wiped after the menu
inline bool isLinked = false;
inline bool isMaster = false;  // keeps its value while isLinked is off
inline bool showBillboards = false;

using MenuChoices = games::EnumArray<MenuGroup, MenuItem, kMenuGroupCount>;
inline constexpr MenuChoices kBuiltInChoices{MenuItem::Seconds180, MenuItem::ClearHiScores, MenuItem::NotLinked,
                                             MenuItem::BillboardsOff};
inline MenuChoices menuChoices = kBuiltInChoices;

// Sets all of the above to the built-in values, then to those of the file as far as it is there and sound.
void DEFAULTS_read();
void DEFAULTS_write();

}  // namespace vk7
