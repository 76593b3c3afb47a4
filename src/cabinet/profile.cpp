#include "cabinet/profile.h"

namespace cabinet {

Profile profileOf(std::string_view program) {
    const Profile profiles[] = {
        {.program = "vk7",
         .title = "Wyvorn Rumble 2 - The Nest Raid",
         .directory = "\\VK7",
         .disc = "vk7",
         .exitKeys = {"ESC"},
         .advice = {"FIRE leaves the operator's menu. Then a COIN and START begin a game.",
                    "Choose by firing when what you want is in front of you.",
                    "Shoot a nest's target, fetch the egg, and carry it to the middle.",
                    "For two players: a COIN in each seat, then LINK."}},
        {.program = "vk7watch",
         .title = "Wyvorn Rumble 2 - spectator",
         .directory = "\\VK7",  // where its run file takes it, for the game's data
         .disc = "vk7",
         .exitKeys = {"ESC"},
         .advice = {"The spectator follows the games of the pods on its site's cable."}},
        {.program = "qmt",
         .title = "Engineering test program",
         .directory = "\\QMT",
         .disc = "qmt",
         .exitKeys = {"ESC", "ESC", "ESC", "ESC", "ESC", "shift+ESC"},
         .advice = {"The function keys choose a test and ESC goes back.",
                    "In the main menu LEFT shows the advanced tests, and Shift+ESC ends.",
                    "Take a seat to move its sensors and to work its controls."}},
    };
    for (const Profile& profile : profiles)
        if (profile.program == program) return profile;
    return {.program = program, .title = program, .directory = "\\", .exitKeys = {"ESC"}};
}

}  // namespace cabinet
