// The operator's keys, and the riders' trackers and joysticks, read once a pass before the games are stepped.
#pragma once

namespace korva {

void KEY_process();
void INPUT_read_trackers();
void INPUT_joystick();
void INPUT_print_stick(int seat, bool withY);  // on the status screen

}  // namespace korva
