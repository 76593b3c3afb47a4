#include "games/PLH/core/player_input.h"

#include "ctrl.h"
#include "games/PLH/core/game_data.h"
#include "pc/video.h"

namespace plh {
namespace {

void copyUnit(GAMEDATA& game, int unit) {
    const int seat = MachineBase + unit;
    game.SeatTrackers[seat] = TrackerRecs[seat];
    game.SeatTrackerMats[seat] = TrackerMats[seat];
    Brightness[unit] = kFullBrightness;
}

}  // namespace

void CopyPlayerInput() {
    GAMEDATA& game = *CurGame;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!game.seatActive(seat)) continue;
        const int console = game.Console[seat];
        if (console == game.GameMachineBase) copyUnit(game, 0);
        if (console == game.GameMachineBase + 1) copyUnit(game, 1);
    }
    for (int unit = 0; unit < kUnits; ++unit) {
        CTRLJOYDATA joystick{};
        CTRL_GetJoystick(playerOfUnit(unit), CTRL_JOYSTICK3, &joystick);
        game.Buttons[game.GameMachineBase + unit] = static_cast<UINT16>(joystick.buttons & 0xFFFF);
    }
}

void SetTextCursor(int column, int row) { pc::bios::setCursor({column, row}); }

}  // namespace plh
