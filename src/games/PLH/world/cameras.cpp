#include "games/PLH/world/cameras.h"

#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/world/camera_table.h"
#include "games/PLH/world/grid.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/views.h"
#include "games/PLH/world/world.h"
#include "pc/runtime.h"

namespace plh {
namespace {

constexpr FLOAT32 kCloseUpLowest = 1000, kCloseUpHighest = 3600;
constexpr int kCloseUpChance = 5;  // one in five
constexpr int kGameTries = 15;

// The camera that covers the body's cell, or kNoCamera; a table entry the level has no camera for is none.
INT32 cameraOf(const GAMEDATA& game, int body) {
    if (body < 0 || body >= kBodies) return kNoCamera;
    const int gx = game.BodyGridX[body], gy = game.BodyGridY[body];
    if (!isOnGrid(gx, gy)) return kNoCamera;
    const INT32 camera = CameraOfCell(game.Level, gx, gy);
    if (camera == -1) {
        DebugPrint("Bad camera number (-1)\n");
        return kNoCamera;
    }
    return camera >= WorldOf(game).CameraModels.count ? kNoCamera : camera;
}

int lastActiveSeat(const GAMEDATA& game) {
    for (int seat = kSeats - 1; seat >= 0; --seat)
        if (game.SeatFlags[seat] & SeatInGame) return seat;
    return 0;
}

// Try i accepts more the longer the search goes on: from try 4 the start room, from 8 a level's end, from 12 an
// ended game.
bool acceptable(const GAMEDATA* game, int attempt) {
    if (!game) return false;
    if (game->GameOver && attempt < 12) return false;
    if (game->EndLevelState && attempt < 8) return false;
    return game->Level > 0 || attempt >= 4;
}

// The seat whose score grew most since it last banked; none when no seat gained.
int leadingSeat(const GAMEDATA& game) {
    int best = -1;
    INT32 most = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!(game.SeatFlags[seat] & SeatInGame)) continue;
        const INT32 gained = game.Score[seat] - game.BankedScore[seat];
        if (gained > most) best = seat, most = gained;
    }
    return best;
}

}  // namespace

void ChooseCamera(int seat) {
    const GAMEDATA& game = *CurGame;
    SeatScene& scene = SeatOf(seat);
    const int body = game.DebugEntity;
    const INT32 camera = cameraOf(game, body);
    if (camera == kNoCamera || camera == scene.CurrentCamera) return;
    scene.CurrentCamera = INT16(camera);
    scene.CloseUp = 0;
    const World& world = CurWorld();
    const FLOAT32 height = ModelAt(world.CameraModels.models[camera]).model.mat.m[3][2];
    const MapCell& cell = world.cell(game.BodyGridX[body], game.BodyGridY[body]);
    if (height < kCloseUpHighest && height > kCloseUpLowest && cell.Floor == 0)
        scene.CloseUp = pc::rand() % kCloseUpChance == 0 ? 1 : 0;
}

void SwitchCameraPlayer(int seat) {
    GAMEDATA& game = *CurGame;
    if (seat < 0 || seat >= kSeats) return DebugPrint("Bad Player number \n");
    if (seat == game.DebugEntity || cameraOf(game, seat) == kNoCamera) return;
    HidePopUp(game.DebugEntity);
    game.DebugEntity = INT16(seat);
    DebugPrint("Switch Camera Player : %i \n", seat);
    game.VisibilityDirty = 1;
    ModelsOf(game).ViewCell.fill({});
    ViewsOf(game).LastSwitchTime = Now;
}

INT32 SwitchCameraGame(INT32 following, INT32 number) {
    if (number == following) {
        DebugPrint("Already following game %i \n", number);
        return following;
    }
    GAMEDATA* game = GetGame(number);
    if (!game) {
        DebugPrint("Game %i doesn't exist yet. \n", number);
        return following;
    }
    if (GAMEDATA* old = GetGame(following)) {
        CurGame = old;
        HideFollowedCells();
    }
    CurGame = game;
    DebugPrint("Switch Camera Game : %i \n", number);
    game->VisibilityDirty = 1;
    SwitchCameraPlayer(lastActiveSeat(*game));
    return number;
}

INT32 FollowGame(INT32 following) {
    if (GAMEDATA* game = GetGame(following); game && game->Playing) {
        CurGame = game;
        const bool inPlay = game->Level > 0 && !game->GameOver && !game->EndLevelState && !game->Attract;
        if (inPlay) {
            if (Now - ViewsOf(*game).LastSwitchTime <= kFollowSeconds) return following;
            if (const int leader = leadingSeat(*game); leader >= 0) SwitchCameraPlayer(leader);
            return following;
        }
        if (game->Level == 0) {
            SwitchCameraPlayer(lastActiveSeat(*game));
            return following;
        }
    }
    for (int attempt = 0; attempt < kGameTries; ++attempt) {
        const INT32 number = (following + 1 + attempt) % kGameNumbers;
        if (number != following && acceptable(GetGame(number), attempt)) return SwitchCameraGame(following, number);
    }
    if (following == 0) return following;
    DebugPrint("COULD NOT FIND A GAME TO FOLLOW - TRYING GAME 0 \n");
    return SwitchCameraGame(following, 0);
}

void HideFollowedCells() {
    World& world = CurWorld();
    const int seat = CurGame->DebugEntity;
    for (int s = 0; s < world.SectionCount; ++s) {
        MapCell& cell = world.MapCells[world.Sections[s].cell];
        if (!cell.Visible[0]) continue;
        ShowCellModels(cell, seat, false);
        cell.Visible[0] = 0;
    }
}

}  // namespace plh
