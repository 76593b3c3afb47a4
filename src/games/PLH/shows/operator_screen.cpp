#include "games/PLH/shows/operator_screen.h"

#include <array>
#include <string_view>

#include "ctrl.h"
#include "games/PLH/core/channels.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/program.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/defs/files.h"
#include "key.h"
#include "pix.h"
#include "timer.h"

namespace plh {
namespace {

// Colours of the character bitmap: each has its cell in the sheet's first row.
enum MenuColour { EntryColour = 1, HeadingColour = 2, CursorColour = 3, HelpColour = 4 };

constexpr int kCell = 8;      // pixels of a character
constexpr int kMiddle = 175;  // of the headset's picture
constexpr int kTopRow = 25;
constexpr int kRowStep = 35;
constexpr int kTimeOutPasses = 1000;
constexpr FLOAT32 kPassPause = 0.2f;
constexpr int kClosingFrames = 10;
constexpr int kFirstRoleFrame = 8;

// A row a setting, with an entry for each of its values (kConfigChoices).
struct MenuRow {
    std::string_view title;
    std::array<std::string_view, 5> entries;
};

constexpr std::array<MenuRow, kConfigFields> kRows{{
    {"CONFIGURATION", {"DEFAULT", "CONTINUE"}},
    {"TIME LIMIT", {"0:45", "1:00", "1:15", "1:30", "1:45"}},
    {"HISCORE TABLE", {"Reset", "Keep"}},
    {"4-PLAYER NETWORK", {"None", "Master", "Slave"}},
    {"CAMERA FITTED", {"No", "Yes"}},
}};
constexpr bool everyValueHasItsEntry() {
    for (int row = 0; row < kConfigFields; ++row)
        for (int column = 0; column < static_cast<int>(kRows[row].entries.size()); ++column)
            if (kRows[row].entries[column].empty() != (column >= kConfigChoices[row])) return false;
    return true;
}
static_assert(everyValueHasItsEntry());

constexpr PIXCOL kBlack{0, 0, 0, 0};
constexpr PIXCOL kWhite{255, 255, 255, 0};
constexpr std::array<PIXCOL, 5> kBoxPens{{{}, {255, 45, 45, 0}, {}, {255, 255, 255, 0}, {}}};

struct Cursor {
    int row = 0, column = 0;
};

PIXBITMAP glyph{};       // a character's cell, its white left out
PIXBITMAP background{};  // a colour's cell under it, its black left out

int entryX(int row, int column) {
    if (row == ConfigStart) return 135 + column * 80;
    return kMiddle - (kConfigChoices[row] - 1) * 32 + column * 64;
}

void DrawConfigText(int x, int y, std::string_view text, MenuColour colour) {
    int left = x - 4 * static_cast<int>(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        background.srcx = static_cast<INT16>(colour * kCell);
        background.srcy = 0;
        glyph.srcx = static_cast<INT16>(code % 32 * kCell);
        glyph.srcy = static_cast<INT16>(code / 32 * kCell);
        for (PIXBITMAP* cell : {&background, &glyph}) {
            cell->dstx = static_cast<INT16>(left);
            cell->dsty = static_cast<INT16>(y - 4);
            cell->update = PIX_UPDATE_ALL;
            PIX_DrawBitmap(cell);
        }
        left += kCell;
    }
}

void DrawConfigBox(int x, int y, int width, MenuColour colour) {
    PIX_SetPenColor(&kBoxPens[colour]);
    const auto x1 = static_cast<INT16>(x - 4 * width - 2), x2 = static_cast<INT16>(x + 4 * width);
    const auto y1 = static_cast<INT16>(y - 6), y2 = static_cast<INT16>(y + 5);
    PIX_DrawLine(x1, y1, x2, y1);
    PIX_DrawLine(x2, y1, x2, y2);
    PIX_DrawLine(x2, y2, x1, y2);
    PIX_DrawLine(x1, y2, x1, y1);
}

void boxEntry(int row, int column, MenuColour colour) {
    const std::string_view entry = kRows[row].entries[column];
    DrawConfigBox(entryX(row, column), kTopRow + kRowStep * row + 15, static_cast<int>(entry.size()), colour);
}

void DrawConfigMenu(Cursor cursor) {
    int y = kTopRow;
    for (int row = 0; row < kConfigFields; ++row, y += kRowStep) {
        DrawConfigText(kMiddle, y, kRows[row].title, HeadingColour);
        for (int column = 0; column < kConfigChoices[row]; ++column)
            DrawConfigText(entryX(row, column), y + 15, kRows[row].entries[column], EntryColour);
        if (row != ConfigStart) boxEntry(row, Config[row], EntryColour);
    }
    boxEntry(cursor.row, cursor.column, CursorColour);
    DrawConfigText(kMiddle, y + 5, "Top Button - - - move box", HelpColour);
    DrawConfigText(kMiddle, y + 21, "Trigger Button - select", HelpColour);
}

void drawRoles() {
    constexpr std::array<std::string_view, 3> kRoleNames{"", "MASTER", "SLAVE"};
    const LinkRole other = LinkRoleSetting == LinkMaster ? LinkSlave : LinkMaster;
    DrawConfigText(kMiddle, 80, kRoleNames[LinkRoleSetting], EntryColour);
    DrawConfigText(kMiddle, 100, "WAITING FOR", EntryColour);
    DrawConfigText(kMiddle, 120, kRoleNames[other], EntryColour);
}

// One frame of the menu: a render that is still pending is synchronised first, and the pass ends there.
template <class Draw>
void renderPass(Draw draw) {
    if (!WaitForChannels(PIX_ALL_CHANNELS)) return LogMessage("ChannelStatus timeout (settings screen)");
    if (PIX_GetRenderStatus() == PIX_RENDER_PENDING) {
        PIX_SyncRender();
        return;
    }
    draw();
    PIX_RenderSwap();
}

enum Press : UINT32 { NoPress = 0, Select = CTRL_JOY_TRIGGER, Move = CTRL_JOY_TOP };

// The buttons that go down: a press counts once, however long it is held.
UINT32 buttonPresses(UINT32& held) {
    UINT32 buttons = 0;
    for (const UINT32 player : {1u, 2u}) {
        CTRLJOYDATA joystick{};
        CTRL_GetJoystick(player, CTRL_JOYSTICK3, &joystick);
        buttons |= joystick.buttons & (Select | Move);
    }
    const UINT32 presses = buttons & ~held;
    held = buttons;
    return presses;
}

// The pause between passes, watching the buttons all through it, so that a short press is not missed.
UINT32 pauseForPresses(UINT32& held) {
    UINT32 presses = NoPress;
    for (const QrcTimer clock; clock.time() < kPassPause;) presses |= buttonPresses(held);
    return presses;
}

// SPACE moves and ENTER selects; the keys struck meanwhile are dropped.
UINT32 keyPresses() {
    UINT32 presses = NoPress;
    QrcKey key;
    if (key.getKey()) {
        if (key == SPACE) presses |= Move;
        if (key == RETURN) presses |= Select;
        if (key == ESC) OrderlyExit("Aborted by operator");
        for (QrcKey extra; extra.getKey();) continue;
    }
    return presses;
}

void move(Cursor& cursor) {
    if (++cursor.column < kConfigChoices[cursor.row]) return;
    cursor.column = 0;
    cursor.row = (cursor.row + 1) % kConfigFields;
}

// True when the operator has chosen to continue.
bool select(const Cursor& cursor) {
    if (cursor.row != ConfigStart) {
        Config[cursor.row] = cursor.column;
        return false;
    }
    if (cursor.column == StartContinue) return true;
    Config = kDefaultConfig;
    return false;
}

void loadCharacters() {
    const INT32 handle = PIX_LoadBitmap(kConfigTextBitmap, 1);
    if (handle < 0) FatalExitNow("Failed to load config text bitmap");
    glyph = {.mode = PIX_BLIT_MASK,
             .bitmap = handle,
             .srcdx = kCell,
             .srcdy = kCell,
             .dstdx = kCell,
             .dstdy = kCell,
             .maskcolor = kWhite};
    background = {.mode = 0,
                  .bitmap = handle,
                  .srcdx = kCell,
                  .srcdy = kCell,
                  .dstdx = kCell,
                  .dstdy = kCell,
                  .maskcolor = kBlack};
}

// Where the cursor was left.
Cursor runMenu() {
    Cursor cursor;
    int timeOut = kTimeOutPasses;
    UINT32 held = ~0u;  // a button already down when the menu opens is no press
    for (bool done = AcceptConfig; !done;) {
        if (timeOut > 0 && --timeOut == 0) done = true;
        renderPass([&] { DrawConfigMenu(cursor); });
        const UINT32 presses = pauseForPresses(held) | keyPresses();
        if (presses != NoPress) timeOut = 0;
        if (presses & Move) move(cursor);
        if (presses & Select) done = select(cursor) || done;
    }
    if (AcceptConfig) renderPass([&] { DrawConfigMenu(cursor); });
    return cursor;
}

}  // namespace

void OperatorScreen() {
    PIX_SelectChannels(PIX_ALL_CHANNELS);
    PIX_SetBufferClearMode(PIX_CLEAR_COLOUR, &kBlack);
    LoadConfig();
    loadCharacters();
    const Cursor last = runMenu();

    TakeConfig();
    SaveConfig();
    // The last frames tell a linked PC's operator what it waits for, alone, since over the menu it can't be read.
    for (int frame = 1; frame <= kClosingFrames; ++frame) {
        renderPass([&] {
            if (frame >= kFirstRoleFrame && LinkRoleSetting != LinkNone) return drawRoles();
            DrawConfigMenu(last);
        });
    }
}

}  // namespace plh
