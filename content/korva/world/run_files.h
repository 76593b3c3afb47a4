// The text files that give the course to the game: the stage list, an assembly file a stage, the aim points of
// every track model, and the stage times.
#pragma once

#include <string>
#include <vector>

#include "content/korva/world/course.h"

namespace world {

std::string stageListText(const std::vector<Stage>& stages);
std::string assemblyText(const Stage& stage);
std::string aimPointText(const std::vector<Stage>& stages);
std::string sceneryModelOf(const Standing& standing);

// The stage times for a game of about `minutes`: what the ride starts with, what each stage adds, its bonuses.
std::string stageTimesText(double minutes);

}  // namespace world
