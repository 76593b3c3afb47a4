// How this run was started: the run line's switches and the operator's settings, and which libraries opened.
#pragma once

#include <array>

#include "games/KORVA/defs/disc.h"
#include "qrctypes.h"

namespace korva {

inline constexpr CHAR kExperienceVersion[] = "01.00.11";

inline INT16 camera_build = 0;      // an audience camera: one channel, no trackers, joysticks or credits
inline INT16 networked = 0;         // the link to the other pod is in use
inline INT16 is_master = 1;         // of the pod pair
inline INT16 link_established = 0;  // the roles of the pair are settled
inline INT16 role_decided = 0;
inline INT16 link_wait = 0;  // /NL: at start-up the pod waits for the other, and its waiting games look for partners
inline INT16 one_credit_column = 0;  // one coin mechanism for both seats
inline INT16 joystick_forward = 0;   // every stick reads as pushed forward
inline INT16 keyboard_mode = 0;      // the operator's keys move the head and the stick
inline INT16 flics_on = 1;
inline INT16 free_time = 0;  // the game clock stands still
inline INT16 show_stats = 1;
inline INT16 auto_play = 0;  // games start and guns fire by themselves
inline INT16 sound_list = 0;
inline INT16 use_last_settings = 1;  // else the operator's settings screen comes up at start-up

// The result of each library's Open, 0 when it is open. A library never opened counts as closed.
inline constexpr INT32 kNeverOpened = -1;
inline INT32 exp_status = kNeverOpened;
inline INT32 trk_status = kNeverOpened;
inline INT32 ctrl_status = kNeverOpened;
inline INT32 net_status = kNeverOpened;
inline INT32 misc_status = kNeverOpened;
inline INT32 cd_status = kNeverOpened;
inline INT32 sound_status = kNeverOpened;
inline INT16 pix_open = 0;

inline std::array<UINT8, 6> node_id{};  // the pod's Ethernet address, once the network has opened

}  // namespace korva
