// The four characters on their stand, each under its name. Each seat has a scene of its own.
#pragma once

#include "games/VK7/defs/figures.h"

namespace vk7 {

// By sector: the character who is nearest to the circling eye.
inline constexpr Character kCharacterInSector[] = {Character::Sting, Character::Blaize, Character::Stealth,
                                                   Character::Vega};

// Whom the computer plays against each.
inline constexpr games::EnumArray<Character, Character, kPlayableCharacters> kRivalOf{
    Character::Blaize, Character::Vega, Character::Stealth, Character::Sting};

// The quarter of the stand that the eye is over: 0 towards +y, and on anticlockwise.
int SELECTION_sector(float viewAngle);

void SELECTION_build(int seat);
void SELECTION_animate(int seat, float standHeading);  // each pass
void SELECTION_hide(int seat, Character character);
void SELECTION_show_only(int seat, Character character);
void SELECTION_remove(int seat);

}  // namespace vk7
