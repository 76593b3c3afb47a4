// The frame's graphics step: the channels' gamma and fade, every running game's views, then the guarded sync and
// swap of the boards.
#include "games/PLH/core/bodies.h"
#include "games/PLH/core/channels.h"
#include "games/PLH/core/frame_stats.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/shell/main_loop.h"
#include "games/PLH/shell/trackers.h"
#include "games/PLH/shows/attract.h"
#include "games/PLH/shows/induction.h"
#include "games/PLH/world/cameras.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/PLH/world/views.h"
#include "pix.h"

namespace plh {
namespace {

constexpr FLOAT32 kPlainGamma = 2.0f;
constexpr INT16 kBoostOverSpeed = 6000, kAdvancedBoostSpeed = 10000, kBeginnerBoostSpeed = 8000;

INT32 framesThisSecond = 0;
INT32 statSecond = 0;
std::array<FLOAT32, kUnits> appliedFade{1.0f, 1.0f};

void countFrame() {
    ModelsInView.fill(0);
    ++framesThisSecond;
    const auto second = static_cast<INT32>(Now + 0.8f);
    if (second <= statSecond) return;
    statSecond = second;
    FramesPerSecond = static_cast<UINT16>(framesThisSecond);
    NetBytesPerFrame = static_cast<UINT16>(NetTotal / framesThisSecond);
    framesThisSecond = NetTotal = 0;
}

void applyChannelEffects() {
    for (int unit = 0; unit < kUnits; ++unit) {
        const UINT32 channel = 1u << unit;
        if (ChannelGamma[unit] > kPlainGamma) {
            ChannelGamma[unit] -= kPlainGamma;
            PIX_SetGammaCorrection(channel, ChannelGamma[unit]);
        }
        if (ChannelFade[unit] != appliedFade[unit]) {
            PIX_SetChannelFade(channel, ChannelFade[unit]);
            appliedFade[unit] = ChannelFade[unit];
        }
    }
}

// A seat's boost runs out when its time has passed or the level or game ends; while it runs, the seat goes faster
// and its indicator blinks.
void keepBoost(const GAMEDATA& game, int seat) {
    Body& body = BodyAt(seat);
    if (body.BoostEndTime < 0) return;
    const int indicator = LevelEffects().turboIcon;
    if (Now > body.BoostEndTime || game.GameOver || game.EndLevelState != 0) {
        body.Speed = kBoostOverSpeed;
        body.BoostEndTime = kNoBoost;
        return HideModel(indicator, seat);
    }
    body.Speed = game.BeginnerFlag == 0 ? kAdvancedBoostSpeed : kBeginnerBoostSpeed;
    if (game.TickCount % 4 != 0 && game.HitTime[seat] < 1.0f)
        ShowModel(indicator, seat);
    else
        HideModel(indicator, seat);
}

// A player PC's seats look through their own eyes, or through the cameras when the operator switched them.
void updateSeatViews(GAMEDATA& game) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!game.seatActive(seat)) continue;
        bool moved = false;
        if (!game.GameOver) moved = (game.CameraViewMode ? CameraView(seat) : change_view(seat)) == 1;
        if (game.Induction) UpdateInduction(seat);
        UpdateSeatModels(seat, moved);
        keepBoost(game, seat);
    }
}

// Attract shows each seat with a console through the cameras, on a player PC and a camera machine alike.
void updateAttractViews(const GAMEDATA& game) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (game.Console[seat] == kNoConsole) continue;
        UpdateSeatModels(seat, CameraView(seat) == 1);
    }
}

// A camera machine shows the seat it follows, on its one unit.
void updateFollowedView(GAMEDATA& game) {
    const int seat = game.DebugEntity;
    const bool moved = !game.GameOver && CameraView(seat) == 1;
    if (game.Induction) UpdateInduction(seat);
    if (seat >= 0 && seat < kSeats) UpdatePopUp(seat);
    UpdateSeatModels(kCameraView, moved);
}

// Each running game's views placed, and its units' models brought into step with them.
void updateViews() {
    GAMEDATA* const current = CurGame;
    for (INT32 number = 0; number < kGameNumbers; ++number) {
        if (CameraMachine && number != KeyGame) continue;
        GAMEDATA* game = GetGame(number);
        if (!game || !game->Playing || !game->levelReady()) continue;
        CurGame = game;
        if (game->Attract)
            updateAttractViews(*game);
        else if (CameraMachine)
            updateFollowedView(*game);
        else
            updateSeatViews(*game);
        if (game->Induction && !game->Attract && !CameraMachine) SendInductionState();
    }
    CurGame = current;
}

// False when channel 1 stayed busy; the frame then goes without its swap, and the next one tries again.
bool channelReady(bool guarded, const char* before) {
    if (!guarded || WaitForChannels(PIX_CHANNEL1)) return true;
    LogMessage("ChannelStatus timeout (before %s)\n", before);
    return false;
}

// A film of attract takes the whole frame of both units.
void renderFlicFrame() {
    ShowAttractFlicFrame();
    if (!channelReady(ChanStatSync, "RenderSyncFLIC")) return;
    PIX_SyncRenderFLIC();
    if (!channelReady(ChanStatSwap, "RenderSwap (FLIC) ")) return;
    PIX_RenderSwap();
    if (!CameraMachine) ReadTrackers();
}

}  // namespace

void RenderFrame() {
    countFrame();
    if (AttractFlicOpen()) return renderFlicFrame();
    if (AttractHoldsFrame()) return;
    applyChannelEffects();
    updateViews();
    if (!channelReady(ChanStatSync, "RenderSync")) return;
    if (PIX_GetRenderStatus() == PIX_RENDER_PENDING) {
        PIX_SyncRender();
    } else {
        DebugPrint("not WAIT ...\n");
    }
    if (!channelReady(ChanStatSwap, "RenderSwap")) return;
    if (PIX_GetRenderStatus() == PIX_RENDER_PENDING) {
        DebugPrint("WAIT ...\n");
    } else {
        PIX_RenderSwap();
    }
}

}  // namespace plh
