// The video channels, windows and lights, and the models that the program asks for by name.
#pragma once

#include <string_view>

#include "games/VK7/core/views.h"
#include "games/VK7/defs/files.h"

namespace vk7 {

inline games::EnumArray<Model, INT32, kModelCount> objectModels{};  // handles

// Light 1, which the operator's keys tune and send again.
inline PIXLIGHT mainLight{};

UINT8 VK7_count_bits(UINT32 mask);  // of bits 0 to 30

// Counts and reports the open library's channels, and sets channelsUsed and channelMask. None is fatal.
void GFX_count_channels();

void GFX_init();  // starts the channels, loads the models, and sets the windows and lights
void GFX_set_fov(int window, int degrees);

struct Lighting {
    float ambient, directional;
    QRCVEC towards;  // the light; of any length
};

PIXLIGHT GFX_set_light(UINT32 lightMask, const Lighting& lighting);  // gives the record that it has sent

// The name goes through dataPath; a failure is fatal.
INT32 GFX_load_model(std::string_view name);
INT32 GFX_load_texture(std::string_view name);

// Passes a loader's handle on, or ends the program with its error.
INT32 GFX_check_load(INT32 handle, std::string_view kind, std::string_view path);

void GFX_clear_to_black(UINT32 channels);  // sets their clear mode, and selects channelMask again
void GFX_clear_views(UINT32 viewMask);     // takes every model slot out of those views

}  // namespace vk7
