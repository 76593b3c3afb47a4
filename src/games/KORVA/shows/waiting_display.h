// What a seat sees while its game waits: a panel, the words FOCUS and GLOAMCAP pulsing from white to red and
// back a word at a time, and the countdown in two digits.
#pragma once

namespace korva {

void WAITSHOW_init(int game);
void WAITSHOW_pulse(int game);
void WAITSHOW_count(int game);  // the digits of wait_time
void WAITSHOW_free(int game);

}  // namespace korva
