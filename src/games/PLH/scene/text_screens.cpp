#include "games/PLH/scene/text_screens.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "exp.h"
#include "games/PLH/core/channels.h"
#include "games/PLH/core/frame_stats.h"
#include "games/PLH/core/games.h"
#include "games/PLH/world/model_table.h"
#include "pc/console.h"
#include "pix.h"
#include "txt.h"

namespace plh {
namespace {

constexpr UINT32 kBorderStyle = TXT_BORDER_DOUBLE;
constexpr UINT32 kFrameAttribute = TXT_LIGHT_BLUE;
constexpr UINT32 kTitleAttribute = TXT_LIGHT_RED;
constexpr UINT32 kValueAttribute = TXT_YELLOW;
constexpr UINT32 kOptionAttribute = TXT_LIGHT_CYAN;
constexpr UINT32 kStatisticsFrames = TXT_BLUE;
constexpr UINT32 kSpinnerAttribute = 30;  // yellow on blue

struct Frame {
    int column, row, width, height;
};

struct Label {
    int column, row;
    std::string_view text;
};

void drawFrames(std::initializer_list<Frame> frames) {
    for (const Frame& f : frames) TXT_DrawBorder(f.column, f.row, f.width, f.height, kBorderStyle, TXT_NO_JOIN);
}

void printLabels(std::initializer_list<Label> labels) {
    for (const Label& label : labels) TXT_PrintAt(label.column, label.row, "%s", label.text);
}

// A title set into a frame's top line: a gap of blanks first, then the title over it.
void title(int row, std::string_view gap, std::string_view text) {
    TXT_SetAttr(kFrameAttribute);
    TXT_PrintCentreString(row, "%s", gap);
    TXT_SetAttr(kTitleAttribute);
    TXT_PrintCentreString(row, "%s", text);
}

struct CreditLine {
    int row;
    std::string_view heading, names;
};

constexpr CreditLine kCredits[] = {
    {0, "Programming:", "Tobin Ashgrove"}, {1, "Graphics:", "Rhea Calloway"}, {2, "Libraries:", "Corin Dast"},
    {4, "Producers:", "Maren Lute"},       {6, "Programming:", "Ada Merrow"}, {7, "Graphics:", "Isolde Varn"},
};

// The loading bars: textures and bitmaps, then sounds.
constexpr std::array<int, 2> kLoadTotal{113, 86};
constexpr std::array<int, 2> kLoadStart{4, 4};
constexpr int kLastBarColumn = 75;
std::array<int, 2> loadCount{};

int spinnerRow = 0;
int spinnerStep = 1;

}  // namespace

void ShowCredits(int row) {
    TXT_SetAttr(kFrameAttribute);
    TXT_PrintAt(6, row, "Original");
    TXT_PrintAt(6, row + 6, "Revised");
    for (const CreditLine& line : kCredits) {
        TXT_SetAttr(kFrameAttribute);
        TXT_PrintAt(26, row + line.row, "%s", line.heading);
        TXT_SetAttr(kValueAttribute);
        TXT_PrintAt(39, row + line.row, "%s", line.names);
    }
}

void ShowStatusScreen() {
    TXT_SetAttr(kFrameAttribute);
    drawFrames({{0, 0, 80, 18}});
    TXT_SetAttr(kTitleAttribute);
    TXT_PrintCentreString(2, "Pelican Heist Experience (v%s)", kProgramVersion);
    ShowCredits(7);
    TXT_SetAttr(kFrameAttribute);
    drawFrames({{0, 18, 3, 8}, {77, 18, 3, 8}, {3, 18, 74, 8}});
    title(18, "-        -", "Status");
    TXT_PrintCentreString(20, "-== Graphics ==-");
    TXT_PrintCentreString(23, "-== Sound ==-");
    AdvanceSpinner();
    TXT_SetAttr(kFrameAttribute);
    drawFrames({{0, 26, 80, 13}});
    title(26, "-         -", "Options");
    TXT_SetAttr(kFrameAttribute);
    drawFrames({{0, 39, 80, 11}});
    title(39, "-        -", "Errors");
    TXT_SetAttr(kOptionAttribute);
    for (int line = 0; line < 46; ++line) pc::print("\n");
}

void ShowStatisticsScreen() {
    if (EXP_UsingScreen()) return;
    TXT_SetAttr(kStatisticsFrames);
    TXT_ClearScreen();
    drawFrames({{0, 0, 80, 10}, {0, 10, 40, 10}, {40, 10, 40, 10}, {0, 20, 80, 10}, {0, 30, 80, 20}});
    TXT_PrintCentreString(0, "-                          -");
    printLabels({{15, 10, "-        -"}, {55, 10, "-        -"}});
    TXT_PrintCentreString(20, "-                    -");
    TXT_PrintCentreString(30, "-                -");
    TXT_SetAttr(kTitleAttribute);
    TXT_PrintCentreString(0, "Pelican Heist v%s", kProgramVersion);
    printLabels({{17, 10, "Game 1"}, {57, 10, "Game 2"}});
    TXT_PrintCentreString(20, "Runtime Statistics");
    TXT_PrintCentreString(30, "Message Window");
    ShowCredits(1);
    TXT_SetAttr(kFrameAttribute);
    printLabels({{1, 22, "Frame: "},
                 {13, 22, "Models Used: "},
                 {35, 22, "Net: "},
                 {47, 22, "Sounds: "},
                 {62, 22, "Spare: "},
                 {1, 28, "PIX memory: "},
                 {30, 28, "SND memory: "},
                 {59, 28, "DOS memory: "},
                 {1, 11, "Game Mode: "},
                 {41, 11, "Game Mode: "},
                 {1, 12, "Game Idx: "},
                 {41, 12, "Game Idx: "},
                 {16, 12, "Level: "},
                 {56, 12, "Level: "},
                 {26, 12, "Players: "},
                 {66, 12, "Players: "}});
}

void ShowGameMode(int record) {
    const GAMEDATA& game = GameRecords[record];
    const int column = record == 0 ? 12 : 52;
    TXT_PrintAt(column, 11, "%s", std::string_view("                    "));
    const char* mode = game.GameNumber == kDeadGame         ? "DEAD"
                       : game.Attract                       ? "ATTRACT"
                       : game.LevelInitStep < 128           ? "INITIALISING LEVEL"
                       : game.Induction                     ? "INDUCTION"
                       : game.EndLevelState >= EndTextShown ? "END OF LEVEL"
                       : game.GameOver                      ? "GAME OVER"
                       : game.Playing                       ? "PLAYING LEVEL"
                                                            : "";
    TXT_PrintAt(column, 11, "%s", mode);
}

void UpdateStatistics() {
    if (EXP_UsingScreen()) return;
    TXT_SetAttr(kValueAttribute);
    TXT_PrintAt(8, 22, "%2d", FramesPerSecond);
    // The game's models in each unit's view, and attract's own.
    TXT_PrintAt(27, 22, "%3d,%3d", ViewCounter[0] + ModelsInView[0], ViewCounter[1] + ModelsInView[1]);
    TXT_PrintAt(40, 22, "%5d", NetBytesPerFrame);
    TXT_PrintAt(69, 22, "%4d ", PollCount);  // 50000 after a wait that gave up
    TXT_PrintAt(55, 22, "%2d,%2d", SoundChannelsBusy[0], SoundChannelsBusy[1]);
    TXT_PrintAt(13, 28, "%ld ", PIX_GetFreeMemory());
    TXT_PrintAt(42, 28, "%ld ", SoundCardFreeMemory);
    TXT_PrintAt(71, 28, "%ld ", DosMemory);
    for (int record = 0; record < 2; ++record) {
        const GAMEDATA& game = GameRecords[record];
        const int offset = record * 40;
        ShowGameMode(record);
        TXT_PrintAt(11 + offset, 12, "%2d", game.GameNumber);
        TXT_PrintAt(23 + offset, 12, "%d", game.Level);
        TXT_PrintAt(35 + offset, 12, "%d%d%d%d", game.SeatFlags[0] & SeatInGame, game.SeatFlags[1] & SeatInGame,
                    game.SeatFlags[2] & SeatInGame, game.SeatFlags[3] & SeatInGame);
    }
}

void AdvanceSpinner() {
    constexpr int kRows = 6;
    TXT_SetAttr(kSpinnerAttribute);
    for (int row = 0; row < kRows; ++row) {
        TXT_PrintAt(1, 19 + row, " ");
        TXT_PrintAt(78, 19 + row, " ");
    }
    TXT_PrintAt(1, 19 + spinnerRow, "\xDB");
    TXT_PrintAt(78, 19 + spinnerRow, "\xDB");
    if (spinnerRow + spinnerStep < 0 || spinnerRow + spinnerStep >= kRows)
        spinnerStep = -spinnerStep;
    else
        spinnerRow += spinnerStep;
}

void AdvanceLoadingBar(LoadingBar bar) {
    if (DiagnosticsMode) return;
    const int count = ++loadCount[bar];
    const int end = std::min(count * 72 / kLoadTotal[bar] + 4, kLastBarColumn);
    constexpr std::string_view kBar = "\xDB\xB2\xB1\xB0";  // a block with a fading tail
    const std::string_view tail = kBar.substr(0, kBar.size() - std::max(0, end - 72));
    for (int column = kLoadStart[bar]; column <= end; ++column)
        EXP_PrintAt(column * SCR_CharX, bar * 48 + 336, EXP_LIGHT_GREEN, "%s", tail);
    AdvanceSpinner();
}

}  // namespace plh
