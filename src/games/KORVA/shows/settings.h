// The operator's three settings: whether the hi-score table starts again from the default names, whether the link
// to the other pod is used, and the game time. They come from the last run's file, or with /D from a menu on both
// headsets that the riders' sticks and triggers work.
#pragma once

#include <string_view>

#include "qrctypes.h"

namespace korva {

inline INT16 settings_default_names = 0;
inline INT16 settings_camera_link = 0;
inline INT16 settings_time_index = 0;  // of kStageTimeFiles: 60 to 240 seconds in steps of 30

inline constexpr std::string_view kLastSettingsFile = "runfiles\\lastsets.dbs";
inline constexpr std::string_view kFactorySettingsFile = "runfiles\\defsets.dbs";

// Settles the settings once at start-up, loads the chosen stage times and the hi-score table.
void OPER_settings_screen();
void OPER_load_settings(std::string_view name);
void OPER_save_settings(std::string_view name);
void OPER_item_blink(int item, bool hide);
void OPER_item_colour(int item, int colour);

}  // namespace korva
