// The rules of a world that the game can ride, checked as the world is made: the game's own readers end the
// program at the first broken line, so a shipped world must never have one. A fault names the file and the line.
#pragma once

#include <map>
#include <string>

namespace korva {

// The texts of the stage list, the aim points, the assembly files and the stage times, by the names the game
// opens them with.
using WorldFiles = std::map<std::string, std::string>;

// The first fault, as "runfiles\cave.dbs:12: ...", or an empty text.
std::string checkWorld(const WorldFiles& files);

}  // namespace korva
