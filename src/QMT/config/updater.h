// Writes one line of the configuration file, and keeps every other byte of it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "pc/file.h"

// Makes newText the line of the key searchText, in [libName] and below each of subSections in turn. A sub-section
// ends at the next word of sectionStarts, bare or with a number, and gets a new line if it lacks the key.
// False, with the file as it was, if there is no such sub-section or the file cannot be written.
bool updateConfigFile(std::string_view fileName, std::string_view libName,
                      std::span<const std::string_view> subSections, std::span<const std::string_view> sectionStarts,
                      std::string_view searchText, std::string_view newText);
