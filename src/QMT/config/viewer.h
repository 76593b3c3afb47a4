// Reading the configuration file on the pod's own screens, where there is no editor.
#pragma once

#include <string>
#include <vector>

void viewConfig();

// The file's lines, with tabs expanded. If it cannot be opened, says so on the screen and gives none.
std::vector<std::string> readConfig();
