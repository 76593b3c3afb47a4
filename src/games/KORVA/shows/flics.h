// The film clips of attract: up to five, listed in flics.dbs with a file of sound cues each, played in turn on
// both channels of the pod at once. The pod's first game drives the clip; each seat's card sounds its cues.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "games/KORVA/core/game.h"
#include "games/KORVA/core/game_object.h"
#include "pix.h"

namespace korva {

inline constexpr std::string_view kFlicListFile = "runfiles\\flics.dbs";
inline constexpr int kMostFlics = 5;
inline constexpr int kFlicNameLength = 39;  // characters: the list's name fields are 40 wide
inline constexpr int kFlicCues = 30;        // the last entry ends the list
inline constexpr INT16 kCueEnd = 10000;

struct FLICCUE {
    INT16 frame = kCueEnd;  // from 1; a cue at 0 sounds at once
    INT16 sound = 0;
};

inline INT16 flic_count = 0;
inline INT16 flic_current = 0;  // the clip that plays next
inline std::array<std::string, kMostFlics> flic_names{};
inline std::array<std::array<FLICCUE, kFlicCues>, kMostFlics> flic_cues{};
inline PerSeat<INT16> flic_next_cue{};
inline PIXFLICINFO flic_info{};  // its loop count is also the mark that the clip is over for the pod
inline GAMEOBJ flic_frame_obj{};

void FLIC_load_list(std::string_view name);  // a fault in the list or a cue file is fatal
void FLIC_load_sounds(std::string_view name);
void FLIC_check_buffer();  // the text slots must hold the player's work space

void FLIC_start(int game);
void FLIC_process(int game);

}  // namespace korva
