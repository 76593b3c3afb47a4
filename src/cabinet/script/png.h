// Screenshots.
#pragma once

#include <string>

#include "pc/image.h"

namespace cabinet {

bool writePng(const std::string& hostPath, const pc::Image& image);

}  // namespace cabinet
