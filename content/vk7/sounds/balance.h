// The two files that set how loud things are.
#pragma once

#include <string>

namespace temple {

std::string volumesText();  // the game's own: a volume for each kind of sound
std::string mixerText();    // the format cards' mixer settings

}  // namespace temple
