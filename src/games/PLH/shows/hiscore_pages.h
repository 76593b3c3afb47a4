// The pages of the attract cycle beside the title: the high scores over a demo level, and the instructions.
#pragma once

#include <string_view>

#include "games/PLH/core/hiscores.h"
#include "games/PLH/shows/attract_units.h"

namespace plh {

// The high-score page lasts 20 seconds, over which its ranks come up twice.
inline constexpr FLOAT32 kHiscorePageSeconds = 20.0f;
// One frame of the high-score page: ranks 1 to 5 appear one a second, then 6 to 10 in their place.
void ShowHighScores(INT32 unit);
// Blended over the picture while both units are idle, drawn plain otherwise.
void ShowInstructionPage(PageModel page, INT32 unit);

// The name of an entry as it is shown: up to three letters, whatever follows them in the record.
std::string_view HiscoreName(const HiscoreEntry& entry);

}  // namespace plh
