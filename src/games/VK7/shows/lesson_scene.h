// The lesson's setting: the centre of the arena with its doors shut, and the props that the guide brings on.
// In the lesson a slot and its seat have the same number.
#pragma once

namespace vk7 {

enum class PracticePanel { Grip, TriggerArrow, WalkArrow };

void LESSON_build_scene(int slot);  // once the trainee and the guide are set up

void LESSON_show_panel(int slot, PracticePanel panel, bool shown);
void LESSON_show_nest_and_egg(int slot);
void LESSON_hide_egg(int slot);
void LESSON_hide_nest(int slot);
void LESSON_show_eggs_delivered(int slot, int count);  // on the trainee's score board

}  // namespace vk7
