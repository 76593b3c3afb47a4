#include "games/KORVA/core/game.h"

namespace korva {

std::string_view labelOf(GameMode mode) {
    static constexpr std::string_view kLabels[] = {
        "Game Mode : ATTRACT_MODE", "Game Mode : PLAY_GAME",  "Game Mode : GAME_END",      "Game Mode : WAITING_GAME",
        "Game Mode : INIT_GAME",    "Game Mode : START_GAME", "Game Mode : PLAY_ON_OTHER", "Game Mode : CHECK_HI",
        "Game Mode : TUTORIAL",     "Game Mode : TUTORIAL?",
    };
    const auto number = static_cast<std::size_t>(mode);
    return number < std::size(kLabels) ? kLabels[number] : std::string_view{};
}

}  // namespace korva
