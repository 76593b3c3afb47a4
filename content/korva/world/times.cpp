#include <cmath>

#include "content/korva/world/run_files.h"
#include "games/KORVA/defs/world.h"
#include "pc/format.h"

namespace world {

// The first stage gives a third of the game time, and stages 1 to 5 share the rest; stage 6 keeps a clock of its
// own, so its line only holds the place. Stage 7 is the tutorial's. The bonuses are for shooting a stage clean.
std::string stageTimesText(double minutes) {
    const double total = minutes * 60;
    const int first = static_cast<int>(std::lround(total / 3));
    const int each = static_cast<int>(std::lround((total - first) / 5));
    std::string text = pc::format("REM stage times for a game of about %s minutes\n", pc::format("%.1f", minutes));
    for (int stage = 0; stage < korva::stage::kRideStages + 1; ++stage) {
        const bool tutorial = stage == korva::stage::kRideStages;
        const int seconds = tutorial ? 45 : stage == 0 ? first : stage == korva::stage::kFinale ? 0 : each;
        text += pc::format("STAGE %d\n", seconds);
        if (stage > 0) text += pc::format("NEXTSTAGE %d\n", stage);
        if (!tutorial) text += pc::format("BONUS %d\nBONUS %d\n", 5 + stage, 10 + 2 * stage);
    }
    return text;
}

}  // namespace world
