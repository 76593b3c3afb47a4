#include <algorithm>
#include <string>

#include "QMT/frame/modes.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "pc/timing.h"

namespace {

constexpr std::string_view kMachineNames[] = {"Tavrel", "Brakka", "Solvane", "Ibbick"};

struct Arrow {
    UINT32 key;
    CHAR glyph;
    INT32 column, row;  // in cells, from the hint's position
};

constexpr Arrow kArrows[] = {
    {kUpKey, kUpGlyph, -3, -1},
    {kDownKey, kDownGlyph, -3, 1},
    {kLeftKey, kLeftGlyph, -4, 0},
    {kRightKey, kRightGlyph, -2, 0},
};

std::string exitKey = "ESC";

void drawHeader(std::string_view title) {
    SCR_PrintAt(8, 0, ink::kHeading, "QMT %s%s", QMT_VERSION, qmtType() == kPreviewBuild ? "p" : "");
    SCR_PrintAt(kCentred, 0, ink::kHeading, "%s", title);
    SCR_PrintAt(480, 0, ink::kHeading, "%s", inAdvancedMode() ? "Advanced mode" : "Basic mode   ");
    if (const MISCSYSTEM type = getMachineType(); type < std::size(kMachineNames))
        SCR_PrintAt(120, 0, ink::kLabel, "%s", kMachineNames[type]);
}

// A long name moves to the right, clear of the hint before it.
void drawExitHint() {
    const INT32 clearOfHint = 248 + SCR_CharX * static_cast<INT32>(exitKey.size());
    displayKey(std::max(304, clearOfHint), kFootY, exitKey, "Exit");
}

void drawSoakProgress() {
    const INT32 seconds = pc::processClock() / pc::kClockTicksPerSecond;
    SCR_PrintAt(10, 16, ink::kText, "Soak test - %ld characters", QmtKey::nRandomCharacters());
    SCR_PrintAt(320, 16, ink::kText, "%ldh %02ldm %02lds", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void setupScreen(std::string_view title) {
    SCR_ClearScreen();
    drawHeader(title);
    if (!exitKey.empty()) drawExitHint();
    displayKey(64, kFootY, "SPACE", "Gloamcap backlights");
    if (runningSoakTest()) drawSoakProgress();
    if (checkingAssertions()) SCR_PrintAt(480, 16, ink::kText, "Assertions on");
}

void setExitKey(std::string_view key) { exitKey = key; }

void displayKey(INT32 x, INT32 y, std::string_view key, std::string_view command) {
    SCR_PrintAt(x - SCR_CharX * static_cast<INT32>(key.size() + 1), y, ink::kKey, "%s", key);
    SCR_PrintAt(x + SCR_CharX, y, ink::kText, "%s", command);
}

void displayCursorKey(INT32 x, INT32 y, UINT32 cursorKeys, std::string_view command) {
    for (const Arrow& arrow : kArrows) {
        if (cursorKeys & arrow.key)
            SCR_PrintAt(x + arrow.column * SCR_CharX, y + arrow.row * SCR_CharY, ink::kKey, "%c", arrow.glyph);
    }
    SCR_PrintAt(x + SCR_CharX, y, ink::kText, "%s", command);
}
