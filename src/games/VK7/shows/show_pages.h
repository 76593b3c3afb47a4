// What the hi-score show and the credits write: each page is a run of letters, in the order in which they appear.
#pragma once

#include <vector>

#include "games/VK7/shows/pictures.h"

namespace vk7 {

struct PageCell {
    int glyph;
    Pixel middle;
    Ink ink;
};
using Page = std::vector<PageCell>;

inline constexpr int kMaxPageCells = 50;

std::vector<Page> hiScorePages();
std::vector<Page> creditPages();

}  // namespace vk7
