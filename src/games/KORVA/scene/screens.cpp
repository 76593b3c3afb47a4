#include "games/KORVA/scene/screens.h"

#include <string>

#include "exp.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/loading.h"
#include "games/KORVA/scene/messages.h"
#include "pc/console.h"
#include "txt.h"

namespace korva {
namespace {

constexpr UINT32 kBorderStyle = TXT_BORDER_DOUBLE;
constexpr UINT32 kFrame = TXT_BLUE;
constexpr UINT32 kTitle = TXT_LIGHT_RED;
constexpr UINT32 kNotice = TXT_LIGHT_BLUE;
constexpr UINT32 kLabel = TXT_CYAN;
constexpr UINT32 kFigure = TXT_YELLOW;
constexpr UINT32 kAfterStartup = TXT_LIGHT_CYAN;
constexpr std::string_view kNoticeLine =
    "Copyright KORVA Rides. Hire, copying or showing in public without licence forbidden.";

struct Role {
    int row;  // below the first
    std::string_view title;
};
constexpr Role kRoles[] = {{0, "Programming:"}, {1, "Graphics:"}, {3, "Libraries:"}, {5, "Sounds:"}, {6, "Producer:"}};
// One a row, under the roles above them.
constexpr std::string_view kNames[] = {"Ada Merrow", "Isolde Varn", "Pell Arden", "Corin Dast",
                                       "Wen Sorrel", "Bram Hollis", "Maren Lute"};

void border(UINT32 column, UINT32 row, UINT32 width, UINT32 height) {
    TXT_DrawBorder(column, row, width, height, kBorderStyle, TXT_NO_JOIN);
}

// A gap in a border's top line, with its heading in it.
void heading(UINT32 row, std::string_view gap, std::string_view title) {
    TXT_SetAttr(kFrame);
    TXT_PrintCentreString(row, "%s", gap);
    TXT_SetAttr(kTitle);
    TXT_PrintCentreString(row, "%s", title);
}

const char* yesNo(INT16 flag) { return flag ? ": YES" : ": NO"; }

void printOptions() {
    TXT_SetAttr(kLabel);
    TXT_PrintAt(5, 28, "Keyboard");
    TXT_PrintAt(19, 28, "%s", yesNo(keyboard_mode));
    TXT_PrintAt(5, 29, "Credit Columns");
    TXT_PrintAt(19, 29, "%s", one_credit_column ? ": ONE" : ": TWO");
    TXT_PrintAt(5, 30, "Flic");
    TXT_PrintAt(19, 30, "%s", yesNo(flics_on));
    TXT_PrintAt(5, 31, "Console Type");
    TXT_PrintAt(5, 32, "Show Stats");
    TXT_PrintAt(19, 32, "%s", yesNo(show_stats));
}

void drawStatusBox() {
    TXT_SetAttr(kFrame);
    border(0, 18, 3, 8);
    border(77, 18, 3, 8);
    if (last_load_known) {
        border(3, 23, 74, 3);
        border(3, 18, 74, 5);
    } else {
        border(3, 18, 74, 8);
    }
    heading(18, "-        -", "Status");
}

void drawStatusTitle() {
    if (camera_build) return heading(0, "-                      -", "KORVA : Camera");
    if (!networked) {
        TXT_SetAttr(kTitle);
        TXT_PrintCentreString(0, "KORVA");
        return;
    }
    if (is_master) return heading(0, "-                      -", "KORVA : Master");
    heading(0, "-                     -", "KORVA : Slave");
}

void drawStatusFrames() {
    TXT_SetAttr(kFrame);
    TXT_ClearScreen();
    border(0, 0, 80, 10);
    border(0, 10, 40, 10);
    border(40, 10, 40, 10);
    border(0, 20, 80, 10);
    border(0, 30, 80, 20);
    TXT_PrintCentreString(0, "-             -");
    TXT_PrintAt(15, 10, "-        -");
    TXT_PrintAt(55, 10, "-        -");
    TXT_PrintCentreString(20, "-                    -");
    TXT_PrintCentreString(30, "-                -");
}

void drawStatusLabels() {
    TXT_SetAttr(kTitle);
    TXT_PrintAt(17, 10, "Game 1");
    TXT_PrintAt(57, 10, "Game 2");
    TXT_PrintCentreString(20, "Runtime Statistics");
    TXT_PrintCentreString(30, "Message Window");
    CREDITS_print(2);
    TXT_SetAttr(kNotice);
    TXT_PrintAt(1, 22, "Core:");
    TXT_PrintAt(20, 22, "Frame:");
    TXT_PrintAt(1, 28, "PIX memory: ");
    TXT_PrintAt(30, 28, "SND memory: ");
    TXT_PrintAt(60, 28, "DOS memory: ");
    TXT_PrintAt(60, 22, "Models Used: ");
    TXT_SetAttr(kFigure);
    TXT_PrintAt(73, 22, "%-3d", model_slots_in_use);
}

}  // namespace

void STARTUP_screen() {
    TXT_SetAttr(kFrame);
    border(0, 0, 80, 18);
    TXT_SetAttr(kTitle);
    TXT_PrintCentreString(2, "%s",
                          camera_build ? "KORVA Camera Experience (v01.00.11)" : "KORVA Experience (v01.00.11)");
    TXT_SetAttr(kNotice);
    TXT_PrintCentreString(3, "%s", kNoticeLine);
    CREDITS_print(7);
    drawStatusBox();
    LOAD_progress();
    TXT_SetAttr(kFrame);
    border(0, 26, 80, 13);
    heading(26, "-         -", "Options");
    printOptions();
    TXT_SetAttr(kFrame);
    border(0, 39, 80, 11);
    heading(39, "-                -", "Message Window");
    TXT_SetAttr(kAfterStartup);
    const std::string feeds(23, '\n');
    pc::write(feeds);
    pc::write(feeds);
}

void CREDITS_print(INT32 row) {
    TXT_SetAttr(kFigure);
    for (const Role& role : kRoles) TXT_PrintAt(20, row + role.row, "%s", role.title);
    TXT_SetAttr(kNotice);
    for (int line = 0; line < std::ssize(kNames); ++line) TXT_PrintAt(33, row + line, "%s", kNames[line]);
}

void STATUS_screen() {
    if (EXP_UsingScreen()) {
        status_screen_on = 0;
        return;
    }
    status_screen_on = 1;
    drawStatusFrames();
    drawStatusTitle();
    drawStatusLabels();
    if (show_free_memory) show_free_memory();
    STATUS_show_mode(first_game, game_mode[first_game]);
    if (pod_games > 1) STATUS_show_mode(first_game + 1, game_mode[first_game + 1]);
    if (!networked && !camera_build) return;
    TXT_SetAttr(kNotice);
    TXT_PrintAt(60, 24, "Network:");
    if (networked) TXT_PrintAt(65, 25, "Tx:");
    TXT_PrintAt(65, 26, "Rx:");
}

void STATUS_show_mode(INT32 game, GameMode mode) {
    const UINT32 column = game == first_game ? 1 : 41;
    const std::string_view label = labelOf(mode);
    TXT_PrintAt(column, 11, "%38s", "");
    TXT_PrintAt(column, 11, "%s", label.empty() ? "Game Mode : UNKNOWN" : label);
}

}  // namespace korva
