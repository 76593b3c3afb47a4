// The frame's graphics step: the channels' gamma and fade, then the guarded sync and swap of the boards.
#include "games/PLH/core/channels.h"
#include "games/PLH/core/frame_stats.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/shell/main_loop.h"
#include "games/PLH/shell/trackers.h"
#include "games/PLH/shows/attract.h"
#include "games/PLH/shows/induction.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/views.h"
#include "pix.h"

namespace plh {
namespace {

constexpr FLOAT32 kPlainGamma = 2.0f;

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

// A demo level is seen through the eyes of the seat that it follows, the one with a console.
void updateDemoView(const GAMEDATA& game) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (game.Console[seat] == kNoConsole) continue;
        // TODO(cameras): CameraView(seat), the security cameras following the seat, in place of its own eyes.
        UpdateSeatModels(seat, change_view(seat) == 1);
    }
}

// Each active seat's view placed, and its unit's models brought into step with it.
void updateViews() {
    GAMEDATA* const current = CurGame;
    for (INT32 number = 0; number < kGameNumbers; ++number) {
        GAMEDATA* game = GetGame(number);
        if (!game || !game->Playing || !game->levelReady()) continue;
        CurGame = game;
        if (game->Attract) {
            updateDemoView(*game);
            continue;
        }
        if (CameraMachine) continue;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (!game->seatActive(seat)) continue;
            // TODO(cameras): CameraView for a seat switched to camera views, in attract and on a camera machine.
            const bool moved = !game->GameOver && !game->CameraViewMode && change_view(seat) == 1;
            if (game->Induction) UpdateInduction(seat);
            UpdateSeatModels(seat, moved);
        }
        if (game->Induction) SendInductionState();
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
