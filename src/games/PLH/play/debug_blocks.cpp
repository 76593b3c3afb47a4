#include "games/PLH/play/debug_blocks.h"

#include <numbers>
#include <string>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/debug_switches.h"
#include "games/PLH/core/seats.h"
#include "games/PLH/world/entities.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/views.h"
#include "txt.h"

namespace plh {
namespace {

INT32 wholeDegrees(FLOAT32 radians) { return static_cast<INT32>(radians * 180 / std::numbers::pi_v<FLOAT32>); }

}  // namespace

void ShowSeatDebugBlock(const GAMEDATA& game, int seat, UINT32 column, UINT32 row) {
    const Body& body = BodyAt(seat);
    const int gx = game.BodyGridX[seat], gy = game.BodyGridY[seat];
    const World& world = CurWorld();
    const INT16 section = world.sectionAt(gx, gy);
    const int console = game.Console[seat] & 3;
    const TRKREC& sensor = game.SeatTrackers[console][game.DebugSensor & 1];
    const int unit = unitOfConsole(game.Console[seat]);
    TXT_PrintAt(column, row, "PLAYER %2i            \n", seat + 1);
    TXT_PrintAt(column, row + 2, "Azimuth Shift   %3i\370  \n", wholeDegrees(body.Heading));
    TXT_PrintAt(column, row + 3, "Phys Rotations  %3i   \n", INT32(game.TurnCount[seat]));
    TXT_PrintAt(column, row + 4, "Grid X position %3i   \n", gx);
    TXT_PrintAt(column, row + 5, "Grid Y position %3i   \n", gy);
    TXT_PrintAt(column, row + 6, "Section number  %3i   \n", INT32(section));
    TXT_PrintAt(column, row + 7, "Section type    %3i   \n", section >= 0 ? INT32(world.Sections[section].shape) : -1);
    TXT_PrintAt(column, row + 8, "View Elevation  %3i\370  \n", wholeDegrees(sensor.el));
    TXT_PrintAt(column, row + 9, "View Roll       %3i\370  \n", wholeDegrees(sensor.rl));
    TXT_PrintAt(column, row + 10, "View Azimuth    %3i\370  \n", wholeDegrees(sensor.az));
    TXT_PrintAt(column, row + 11, "View Counter    %3i   \n", ViewCounter[unit]);
    TXT_PrintAt(column, row + 12, "View Clip    %6i      \n", static_cast<INT32>(game.VIEWCLIP[unit]));
    TXT_PrintAt(column, row + 13, "Game Score  $%6i      \n", game.Score[seat]);
    TXT_PrintAt(column, row + 14, "PlayerSect   %6i      \n", INT32(body.BodySection));
}

void ShowTickDebugBlock(const GAMEDATA& game) {
    const int row = 16;
    TXT_PrintAt(0, row, "Core Rate    %3i  \n", INT32(game.CoreRate));
    TXT_PrintAt(0, row + 1, "ViewLimit    %3i  \n", INT32(CurModels().ViewLimit));
    TXT_PrintAt(0, row + 2, "View XOffset %3i  \n", INT32(game.ViewOffset[0]));
    TXT_PrintAt(0, row + 3, "View YOffset %3i  \n", INT32(game.ViewOffset[1]));
    TXT_PrintAt(0, row + 4, "View ZOffset %3i  \n", INT32(game.ViewOffset[2]));
    TXT_PrintAt(0, row + 5, "ViewAlign    %3i  \n", INT32(ViewAlign));
    TXT_PrintAt(0, row + 6, "Camera number%3i  \n", INT32(SeatOf(0).CurrentCamera));
}

void ShowDebugEntity(const GAMEDATA& game) {
    const int index = game.DebugEntity;
    if (index < 0 || index >= kEntities) return;
    const Entity& e = CurEntities().Entities[index];
    UINT32 row = 3;
    const auto line = [&row](const std::string& text) { TXT_PrintAt(0, row++, "%s", text.c_str()); };
    const auto whole = [&](INT32 value, const char* what) { line(pc::format("%8i %s\n", value, what)); };
    const auto real = [&](FLOAT32 value, const char* what) { line(pc::format("%8.1f %s\n", value, what)); };
    line(pc::format("%8.1f Program Time      \n", Now));
    line(pc::format("Entity %i....\n", index));
    whole(e.TaskFlag, "TaskFlag;        whether or not it's got a job        ");
    whole(e.PanicFlag, "PanicFlag;       whether it's running scared          ");
    whole(e.Type, "Type;            what kind of thing it is             ");
    whole(e.Num, "Num;             the body it moves                    ");
    whole(e.Model_ID, "Model_ID;        the model that stands for it         ");
    real(e.X, "X;               where it is                          ");
    real(e.Y, "Y;                                                    ");
    whole(e.AI_Strategy, "AI_Strategy;     what it's after this level           ");
    real(e.Strategy_Cycle, "Strategy_Cycle;  when it thinks that over again       ");
    whole(e.AI_Tactics, "AI_Tactics;      how it's going about it              ");
    real(e.Decision_Cycle, "Decision_Cycle;  when it decides again                ");
    whole(e.Tac_Mve_X, "Tac_Mve_X;       where it's heading                   ");
    whole(e.Tac_Mve_Y, "Tac_Mve_Y;                                            ");
    whole(e.Tac_Att_TgtType, "Tac_Att_TgtType; what kind of thing it's attacking   ");
    whole(e.Tac_Att_TgtID, "Tac_Att_TgtID;   which one                            ");
    whole(e.AI_Action, "AI_Action;       what it's doing right now            ");
    real(e.Reaction_Cycle, "Reaction_Cycle;  when it looks up again               ");
    whole(e.Act_Adv_X, "Act_Adv_X;       where this step goes                 ");
    whole(e.Act_Adv_Y, "Act_Adv_Y;                                            ");
    whole(e.Act_Trn_D, "Act_Trn_D;       which way it turns                   ");
    real(e.Act_Trn_F, "Act_Trn_F;       the heading it turns to              ");
    for (int leg = 0; leg < 12; ++leg) {
        const RouteLeg& r = e.Route[leg];
        line(pc::format("%8i,%8i %2i Route[%i].X Route[%i].Y Route[%i].Dir \n", r.X, r.Y, r.Dir, leg, leg, leg));
    }
    whole(e.RouteIdx, "    RouteIdx");
    line(pc::format("%8i,%8i RouteX     RouteY \n", e.RouteX, e.RouteY));
}

}  // namespace plh
