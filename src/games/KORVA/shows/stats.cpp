#include "games/KORVA/shows/stats.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/dbs_reader.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/graphics.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/timing.h"
#include "games/KORVA/shows/own_frames.h"
#include "games/shared/geometry.h"
#include "misc.h"
#include "pc/file.h"
#include "pc/format.h"

namespace korva {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kLookingBack = 0.9f * kPi;
constexpr FLOAT32 kHeadLow = 1100, kHandNearHead = 200;
constexpr INT32 kStickPulledBack = -50;
constexpr FLOAT32 kPanelSeconds = 30, kTriggerAfter = 1;
constexpr FLOAT32 kPanelWidth = 300, kPanelHeight = 164;
constexpr INT32 kPanelPriority = 0x40000000;

GAMEOBJ stats_panel{};

struct PanelLine {
    int y;
    const char* label;  // the count follows it
    const PerSeat<UINT32>* counts;
    int seat;
};

constexpr std::array<PanelLine, 8> kLines{{
    {45, "Total Games Played[P1] = ", &stats_games, 0},
    {56, "Total Games Played[P2] = ", &stats_games, 1},
    {80, "This session[P1] = ", &run_games, 0},
    {91, "This session[P2] = ", &run_games, 1},
    {115, "Total Free Games[P1] = ", &stats_free_games, 0},
    {126, "Total Free Games[P2] = ", &stats_free_games, 1},
    {150, "Free Games This session[P1] = ", &run_free_games, 0},
    {161, "Free Games This session[P2] = ", &run_free_games, 1},
}};

std::string statsPath() { return FILE_ConstructName(std::string(kStatsFile).c_str()); }

FLOAT32 inHalfTurns(FLOAT32 angle) {
    if (angle < -kPi) angle += 2 * kPi;
    if (angle > kPi) angle -= 2 * kPi;
    return angle;
}

bool gestureOf(int seat) {
    const int game = first_game + seat;
    const bool back = std::fabs(inHalfTurns(head_tracker[game].az)) > kLookingBack;
    const bool bothButtons = (joy_raw_buttons[game][0] & 3u) == 3u;
    if (!back || !bothButtons) return false;
    if (console_type == 1) return (joy_raw_buttons[game][1] & 1u) != 0 && joy_input[game][1].yval < kStickPulledBack;
    const TRKREC& head = head_tracker[game];
    const TRKREC& hand = hand_tracker[game];
    const QRCVEC apart{head.x - hand.x, head.y - hand.y, head.z - hand.z};
    return head.z < kHeadLow && games::VEC_length(&apart) < kHandNearHead;
}

void showPanel() {
    stats_panel.defined = 0;
    if (OBJ_define_bitmap(kScreenBitmap, &stats_panel, Bitmap::Panel, 1.0f) != 0 || !stats_panel.defined) return;
    PIXBITMAP& bitmap = *stats_panel.bitmap;
    bitmap.dstx = static_cast<INT16>(screen_centre.x - kPanelWidth / 2);
    bitmap.dsty = 15;
    bitmap.dstdx = kPanelWidth;
    bitmap.dstdy = kPanelHeight;
    bitmap.startcolor = {0, 0, 100, 0};
    stats_panel.model.priority = kPanelPriority;
    OBJ_set_model(&stats_panel, kSendAll);
    OBJ_send_bitmap(&stats_panel, kSendAll);
    OBJ_show(&stats_panel, 0);
    OBJ_show(&stats_panel, 1);
}

void printPanel() {
    PIX_Printf(&game_font, screen_centre.x - 44, 25, "Game Stats");
    for (const PanelLine& line : kLines)
        PIX_Printf(&game_font, screen_centre.x - 140, line.y, "%s%d", line.label, int((*line.counts)[line.seat]));
}

bool triggerHeld() {
    for (int seat = 0; seat < pod_games; ++seat)
        if (joy_raw_buttons[first_game + seat][0] & 1u) return true;
    return false;
}

}  // namespace

void STATS_load() {
    auto in = DbsReader::open(kStatsFile);
    std::array<UINT32, 4> totals{};
    if (in) {
        for (UINT32& total : totals) total = static_cast<UINT32>(in->integer().value_or(0));
    } else {
        MSG_print("Creating new stats file");
    }
    stats_games = {totals[0], totals[1]};
    stats_free_games = {totals[2], totals[3]};
    run_games = run_free_games = {};
}

void STATS_count_game(INT32 game) {
    const int seat = seatOf(game);
    ++stats_games[seat];
    ++run_games[seat];
    const INT32 seatCredits = one_credit_column ? credits[0] : credits[seat];
    if (seatCredits == -1) {
        ++stats_free_games[seat];
        ++run_free_games[seat];
    }
    const std::string text = pc::format(
        "%lu %lu %lu %lu", static_cast<unsigned long>(stats_games[0]), static_cast<unsigned long>(stats_games[1]),
        static_cast<unsigned long>(stats_free_games[0]), static_cast<unsigned long>(stats_free_games[1]));
    if (!pc::saveTextFile(statsPath(), text)) MSG_print("Cannot open stats file - writing");
}

INT32 STATS_check_gesture() {
    if (flic_playing) return 0;
    for (int seat = 0; seat < (single_channel ? 1 : 2); ++seat)
        if (gestureOf(seat)) return 1;
    return 0;
}

void STATS_show() {
    stats_showing = 1;
    showPanel();
    for (FLOAT32 t = 0; t < kPanelSeconds;) {
        t += frame_time;
        if (read_keys_and_sticks) read_keys_and_sticks();
        if (t > kTriggerAfter && triggerHeld()) t = 2 * kPanelSeconds;
        if (frame_rendered) printPanel();
        frame_rendered = 0;
        GRAPH_render_frame();
        TIME_frame();
    }
    stats_showing = 0;
    if (stats_panel.defined) OBJ_free(&stats_panel);
}

}  // namespace korva
