#include "games/VK7/shows/seat_lights.h"

#include "games/VK7/core/game.h"
#include "games/shared/enum_array.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr games::EnumArray<Lit, const char*, 3> kStateNames{"OFF", "ON", "FLASH"};

struct Lamp {
    const char* name;
    PerSeat<Lit> state{Lit::Off, Lit::Off};  // as start-up leaves them
};

Lamp singlePlay{"SINGLE_PLAY"};
Lamp linkUp{"LINK_UP"};

}  // namespace

void INPUT_set_lights(int seat, Light light, Lit state) {
    Lamp& lamp = light == Light::SinglePlay ? singlePlay : linkUp;
    if (lamp.state[seat] == state) return;
    lamp.state[seat] = state;
    CTRL_SetLights(maskOfSeat(seat), games::numberOf(light), games::numberOf(state));
    pc::print("Setting %s for CTRL_PLAYER%d to %s\n", lamp.name, seat + 1, kStateNames[state]);
}

void INPUT_set_both_lights(Light light, Lit state) {
    for (int seat = 0; seat < kSeats; ++seat) INPUT_set_lights(seat, light, state);
}

void INPUT_light_headsets(UINT32 players, bool lit) {
    constexpr UINT8 kFullBrightness = 255;
    const INT32 result = CTRL_SetGloamcapBrightness(players, lit ? kFullBrightness : 0);
    if (result < 0) CTRL_PrintError(result);
}

}  // namespace vk7
