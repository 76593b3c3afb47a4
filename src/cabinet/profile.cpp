#include "cabinet/profile.h"

namespace cabinet {

Profile profileOf(std::string_view program) {
    const Profile profiles[] = {
        {.program = "vk7",
         .title = "Wyvorn Rumble 2 - The Nest Raid",
         .directory = "\\VK7",
         .disc = "vk7",
         .exitKeys = {"ESC"},
         .advice = {"Take a seat and FIRE to leave the settings. Then: COIN, START.",
                    "For two players: a COIN in each seat, then LINK.",
                    "Choose a character, and later a level, by firing as it comes to the front.",
                    "Fetch eggs from the nests to the middle. For initials, point with Shift."}},
        {.program = "vk7watch",
         .title = "Wyvorn Rumble 2 - spectator",
         .directory = "\\VK7",  // where its run file takes it, for the game's data
         .disc = "vk7",
         .audienceMonitors = true,
         .exitKeys = {"ESC"},
         .advice = {"The spectator follows the games of the pods on its site's cable.",
                    "It begins once it has heard both pods. Click its picture to enlarge it."}},
        {.program = "korva",
         .title = "KORVA - The Dark Ride",
         .directory = "\\KORVA",
         .disc = "korva",
         .exitKeys = {"ESC"},
         .advice = {"Take a seat, then COIN and START. Each FIRE takes a second off the countdown.",
                    "Both seats that start within the countdown ride one game together."}},
        {.program = "plh",
         .title = "Pelican Heist",
         .directory = "\\PLH",
         .disc = "plh",
         .exitKeys = {"ESC", "SPACE"},
         .advice = {"Start it with /d for the settings: the top button (walk) moves the box,",
                    "and FIRE chooses. CONTINUE starts the game.",
                    "ESC ends the program; a key at the prompt closes it, and c goes on."}},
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
