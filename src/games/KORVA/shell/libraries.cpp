#include "games/KORVA/shell/libraries.h"

#include <algorithm>

#include "cd.h"
#include "ctrl.h"
#include "exp.h"
#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/graphics.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/music.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/shell/link.h"
#include "games/KORVA/shows/headsets.h"
#include "games/shared/bits.h"
#include "misc.h"
#include "net.h"
#include "pix.h"
#include "stat.h"
#include "trk.h"
#include "txt.h"

namespace korva {
namespace {

constexpr int kMostGames = 2;

// A value on the start-up screen, beside its label.
void showBeside(UINT32 row, const char* text) {
    TXT_SetAttr(TXT_CYAN);
    TXT_PrintAt(19, row, "%s", text);
    TXT_SetAttr(TXT_LIGHT_CYAN);
}

void report(const CHAR* text) { MSG_print_startup("%s", text ? text : ""); }

void openGraphics() {
    MSG_print_startup("Library : Opening Pix (v%s)", PIX_VERSION);
    if (PIX_Open(PIX_VERSION) != 0) GAME_exit_error("Cannot open PIX Library (v%s)", PIX_VERSION);
    pix_open = 1;

    PIXCONFIG config;
    PIX_GetConfig(&config);
    const int channels = games::BIT_count(config.validChannels);
    if (channels == 0) GAME_exit_error("No video channels active\n");
    single_channel = channels == 1;
    pod_games = std::min(channels, kMostGames);
    channel_mask = pod_games == 2 ? 3 : 1;
    if (camera_build) {
        pod_games = 1;
        channel_mask = 1;
    }
    GRAPH_init();
}

void openTrackers() {
    MSG_print_startup("Library : Opening Tracker (v%s)", TRK_VERSION);
    if (camera_build) return;
    trk_status = TRK_Open(TRK_VERSION);
    if (trk_status != 0) return report(TRK_GetErrorText(trk_status));
    TRKCONFIG config;
    TRK_GetConfig(&config);
    console_type = config.consoleType;
    showBeside(31, console_type == TRK_CONSOLE_SV ? ": SV" : ": BR");
}

void openControlBoard() {
    MSG_print_startup("Library : Opening CTRL (v%s)", CTRL_VERSION);
    ctrl_status = CTRL_Open(CTRL_VERSION);
    if (ctrl_status != 0) report(CTRL_GetErrorText(ctrl_status));
    CTRLCONFIG config;
    CTRL_GetConfig(&config);
    if (camera_build) return;

    if (const INT32 result = CTRL_SetGloamcapBrightness(CTRL_ALL_PLAYERS, static_cast<UINT8>(backlight.strike));
        result < 0)
        return report(CTRL_GetErrorText(result));
    for (int seat = 0; seat < kSeats; ++seat) {
        brightness[seat] = backlight.strike;
        QrcTimer& timer = brightness_timers()[seat];
        timer.direction(COUNT_DOWN);
        timer.state(STOPPED);
        timer.time(static_cast<FLOAT32>(backlight.duration) * 0.001f);
        timer.state(RUNNING);
    }
}

void openCd() {
    MSG_print_startup("Library : Opening CD (v%s)", CD_VERSION);
    cd_status = CD_Open(CD_VERSION);
    if (cd_status != 0) return report(CD_GetErrorText(cd_status));
    CDMUSIC_get_tracks();
    if (pod_games == 1) CDMUSIC_forget_second_drive();
}

void openMisc() {
    MSG_print_startup("Library : Opening MISC (v%s)", MISC_VERSION);
    misc_status = MISC_Open(kExperienceCode, MISC_VERSION);
    if (misc_status != 0) report(MISC_GetErrorText(misc_status));
}

void openNetwork() {
    MSG_print_startup("Library : Opening NET (v%s)", NET_VERSION);
    net_status = NET_Open(NET_VERSION);
    if (net_status != 0) return report(NET_GetErrorText(net_status));
    NETCONFIG config;
    NET_GetConfig(&config);
    std::copy_n(config.nodeID, node_id.size(), node_id.begin());
    NETGAME_open();
}

}  // namespace

void GAME_open_experience_frame(std::span<char*> arguments) {
    EXPCONFIG config;
    EXP_GetConfig(&config);
    config.screenMode = EXP_SCREEN_NONE;
    EXP_UpdateConfig(&config);
    exp_status = EXP_Open(EXP_VERSION);
    if (exp_status < 0) GAME_exit_error("Cannot open EXP library (v%s)", EXP_VERSION);
    EXP_GetBacklightConfig(&backlight);
    EXP_DefineExperience(kExperienceCode, kExperienceVersion);
    EXP_CheckArguments(static_cast<int>(arguments.size()), arguments.data());
}

void GAME_open_libraries() {
    openGraphics();
    openTrackers();
    openControlBoard();
    SOUND_open();
    CTRL_SetAudioSwitch(CTRL_ALL_PLAYERS, CTRL_SIGNAL_FX, CTRL_TO_EXTERNAL, CTRL_BOTH_CHANNELS, CTRL_ON);
    STAT_Open(STAT_VERSION);
    openCd();
    openMisc();
    openNetwork();
}

void GAME_close_libraries() {
    if (trk_status == 0) TRK_Close();
    if (misc_status == 0) MISC_Close();
    if (net_status == 0) {
        NETGAME_close_packet();
        NET_Close();
    }
    if (ctrl_status == 0) CTRL_Close();
    if (exp_status >= 0) EXP_Close();
    if (sound_status == 0) SOUND_close();
    if (cd_status == 0) CD_Close();
    if (pix_open) PIX_Close();
    STAT_Close();
}

}  // namespace korva
