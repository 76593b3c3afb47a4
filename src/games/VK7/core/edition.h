// The game's modules serve two programs, the pod's and the spectator's. This is all that they know of the one
// they are in, and their only way to call up into it. A program fills both records before anything else.
#pragma once

#include <string>
#include <string_view>

#include "games/VK7/defs/files.h"

namespace vk7 {

struct Edition {
    // One screen and no seats: the portraits are loaded in place of the menu, and attract takes no credits,
    // shows no coin sign and saves no statistics.
    bool spectator = false;
    std::string_view dataPrefix;  // put before models, textures and bitmaps in place of the search path
    std::string_view lookFile = kLookFile;
};

// Any of these may be null.
struct Hooks {
    void (*shutDown)(std::string_view reason) = nullptr;  // prints the reason and closes the libraries
    void (*operatorKey)() = nullptr;                      // reads and obeys one key, for loops outside the main one
    void (*restoreAttractDisplay)(int seat) = nullptr;    // the FLIC's start has emptied the seat's view

    // The spectator's cameras. With the first set, ViewMode::Camera calls it; the second replaces VIEW2_init.
    void (*updateCamera)(int row) = nullptr;
    void (*startDemoView)(int row, int kind, int look, int player) = nullptr;

    // The spectator's versions of parts of PLAYER_update_remote and BULLET_process.
    void (*remoteZone)(int row) = nullptr;         // for REMOTE_zone
    void (*remoteSounds)(int row) = nullptr;       // for PLAYER_sounds
    void (*remoteDying)(int row) = nullptr;        // for a row in PlayerState::Dying
    void (*remotePowerBullet)(int row) = nullptr;  // for BULLET_process_power
};

inline Edition edition;
inline Hooks hooks;

// Where a model, texture or bitmap of this name is to be opened.
std::string dataPath(std::string_view name);

}  // namespace vk7
