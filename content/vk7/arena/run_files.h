// The text files that describe the arena to the game.
#pragma once

#include "content/vk7/arena/catalogue.h"

namespace temple {

std::string databaseText(const std::vector<CatalogueEntry>& types);
std::string demoLookText();
std::string spectatorLookText();

}  // namespace temple
