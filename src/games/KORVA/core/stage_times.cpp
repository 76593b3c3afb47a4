// A stage-time file: the seconds each stage adds to the game time, and its bonus times.
#include "games/KORVA/core/track_reading.h"

namespace korva {

LoadFault TRACK_load_stage_times(std::string_view file) {
    LoadFault fault;
    const auto text = readTrackFile(file, fault);
    if (!text) return fault;
    TrackWords in(*text);
    int stage = 0, bonusStage = 0, bonus = 0;
    while (const auto word = in.word()) {
        if (beginsWith(*word, "REM")) {
            in.skipLine();
            continue;
        }
        const auto value = in.integer();
        if (!value) return faultIn(file, "Error loading stage times");
        if (beginsWith(*word, "NEXTSTAGE")) {
            bonusStage += 1;
            bonus = 0;
        } else if (beginsWith(*word, "STAGE")) {
            stage_time[stage++] = static_cast<INT16>(*value);
        } else if (beginsWith(*word, "BONUS")) {
            bonus_time[bonusStage][bonus++] = static_cast<INT16>(*value);
        } else {
            return faultIn(file, "Error loading stage times");
        }
        if (stage >= kMaxStages || bonusStage >= kMaxStages)
            return faultIn(file, "Error loading stage times - max times loaded");
        if (bonus > kMaxBonusTimes) return faultIn(file, "Error loading stage times - max bonuses loaded");
    }
    return {};
}

}  // namespace korva
