// The game's sense of time. Every rate is per second and is multiplied by frameTime.
#pragma once

#include "qrctypes.h"

namespace vk7 {

inline float frameNow = 0;          // the frame timer at the start of this pass; now and then it is put back
inline float frameTime = 0.01f;     // seconds a pass, averaged
inline float frameRate = 10;        // renders a second, averaged
inline bool frameRendered = false;  // a render has started since the slots were last run

// Takes this pass off a time in seconds, which stops at 0.
inline void TIME_count_down(float& seconds) { seconds = seconds > frameTime ? seconds - frameTime : 0; }

void TIME_start();          // starts the frame timer at 0; CTRL should be open by then
void TIME_read_timer();     // sets frameNow
void TIME_frame_average();  // once a pass: sets frameTime
void TIME_count_render();   // once a render: sets frameRate and frameRendered
UINT32 TIME_render_count();
void TIME_resume();  // after a pause or a long wait, which then counts as no time

}  // namespace vk7
