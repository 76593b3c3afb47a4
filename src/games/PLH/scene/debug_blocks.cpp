#include "games/PLH/scene/debug_blocks.h"

#include <numbers>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/debug_switches.h"
#include "games/PLH/core/player_input.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/views.h"
#include "games/PLH/world/world.h"
#include "pc/console.h"

namespace plh {
namespace {

int degrees(FLOAT32 radians) { return static_cast<int>(radians * 180 / std::numbers::pi_v<FLOAT32>); }

template <class... Args>
void line(int column, int row, pc::Format<Args...> text, const Args&... values) {
    SetTextCursor(column, row);
    pc::print(text, values...);
}

}  // namespace

void SeatDebugBlock(int seat, int column, int row) {
    const GAMEDATA& game = *CurGame;
    if (seat < 0 || seat >= kSeats) return;
    const Body& body = BodyAt(seat);
    const World& world = CurWorld();
    const int gx = game.BodyGridX[seat], gy = game.BodyGridY[seat];
    const INT16 section = world.sectionAt(gx, gy);
    const int shape = section == kNoSection ? -1 : world.Sections[section].shape;
    const TRKREC& sensor = game.SeatTrackers[game.Console[seat] & 3][game.DebugSensor == 1 ? 1 : 0];
    const int unit = std::max(UnitOfView(game, seat), 0);
    line(column, row, "PLAYER %2i            \n", seat + 1);
    line(column, row + 2, "Azimuth Shift   %3i\370  \n", degrees(body.Heading));
    line(column, row + 3, "Phys Rotations  %3i   \n", int(game.TurnCount[seat]));
    line(column, row + 4, "Grid X position %3i   \n", gx);
    line(column, row + 5, "Grid Y position %3i   \n", gy);
    line(column, row + 6, "Section number  %3i   \n", int(section));
    line(column, row + 7, "Section type    %3i   \n", shape);
    line(column, row + 8, "View Elevation  %3i\370  \n", degrees(sensor.el));
    line(column, row + 9, "View Roll       %3i\370  \n", degrees(sensor.rl));
    line(column, row + 10, "View Azimuth    %3i\370  \n", degrees(sensor.az));
    line(column, row + 11, "View Counter    %3i   \n", ViewCounter[unit]);
    line(column, row + 12, "View Clip    %6i      \n", INT32(game.VIEWCLIP[unit]));
    line(column, row + 13, "Game Score  $%6i      \n", game.Score[seat]);
    line(column, row + 14, "PlayerSect   %6i      \n", int(body.BodySection));
}

void ViewDebugBlock() {
    const GAMEDATA& game = *CurGame;
    constexpr int kTop = 16;
    line(0, kTop, "Core Rate    %3i  \n", int(game.CoreRate));
    line(0, kTop + 1, "ViewLimit    %3i  \n", int(CurModels().ViewLimit));
    line(0, kTop + 2, "View XOffset %3i  \n", INT32(game.ViewOffset[0]));
    line(0, kTop + 3, "View YOffset %3i  \n", INT32(game.ViewOffset[1]));
    line(0, kTop + 4, "View ZOffset %3i  \n", INT32(game.ViewOffset[2]));
    line(0, kTop + 5, "ViewAlign    %3i  \n", ViewAlign);
    line(0, kTop + 6, "Camera number%3i  \n", int(ViewsOf(game).seats[0].CurrentCamera));
}

}  // namespace plh
