// The readers of the track files: the stage list, the assembly file of each stage, the aim points of the track
// models, and the stage times. A fault in a file is fatal: each reader returns the message that ends the
// program, naming the file, or an empty text when all went well.
#pragma once

#include <string>
#include <string_view>

#include "games/KORVA/core/world.h"

namespace korva {

// What the readers need of the program: loading a track model (a handle, or a negative error code), the text of
// such a code, and a line for the loading screen.
struct TrackHooks {
    INT32 (*loadModel)(const CHAR* name) = nullptr;
    const CHAR* (*errorText)(INT32 code) = nullptr;
    void (*loadingLine)(std::string_view text) = nullptr;
};

using LoadFault = std::string;

// Forgets any world loaded before, then reads the aim points and every stage that the list names.
[[nodiscard]] LoadFault TRACK_load_all(std::string_view stageList, const TrackHooks& hooks);
[[nodiscard]] LoadFault TRACK_load_aim_points(std::string_view file, const TrackHooks& hooks);
[[nodiscard]] LoadFault TRACK_load_assembly(std::string_view file, const TrackHooks& hooks);

// Reads the times of the stages and their bonuses over what they held.
[[nodiscard]] LoadFault TRACK_load_stage_times(std::string_view file);

// Gives the node the aim paths of its model from the aim-point file, or none when the file has no record of it.
void TRACK_add_name(WORLDNODE& node, std::string_view model);

// The node of that name (any case) in the chains of track groups 1 to 4, the enemy points, the cameras and the
// scenery of the stage being loaded, or null.
WORLDNODE* WORLD_find_node(std::string_view name);

}  // namespace korva
