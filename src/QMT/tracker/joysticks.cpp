// The hand controls, live, for two players at a time. A stand-up pod has one tracked joystick for each player; a
// sit-down pod has a left and a right one with two axes each.
#include <optional>

#include "QMT/boards/board_tests.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "QMT/screen/scroll_list.h"
#include "QMT/tracker/figure.h"
#include "QMT/tracker/tracker_tests.h"
#include "ctrl.h"
#include "trk.h"

namespace {

constexpr INT32 kPlayersShown = 2;
constexpr INT32 kFrontButtonRow = 32;  // below the top button

void drawButtonLabels(INT32 centreX, INT32 y) {
    SCR_PrintAt(centredOn(centreX), y, ink::kLabel, "Top");
    SCR_PrintAt(centredOn(centreX), y + kFrontButtonRow, ink::kLabel, "Front");
}

void drawButtons(INT32 centreX, INT32 y, const CTRLJOYDATA& joystick) {
    const auto state = [&](UINT32 button) { return joystick.buttons & button ? " ON " : "OFF"; };
    SCR_PrintAt(centredOn(centreX), y, ink::kText, "%s", state(CTRL_JOY_TOP));
    SCR_PrintAt(centredOn(centreX), y + kFrontButtonRow, ink::kText, "%s", state(CTRL_JOY_TRIGGER));
}

// Has `draw` show two of so many players, over and over, until ESC.
void showPlayers(INT32 players, REDRAW_FUNCTION draw) {
    displayKey(56, 432, "PgUp", "Previous player");
    displayKey(56, 448, "PgDn", "Next player");
    ScrollList list;
    list.setNElements(players);
    list.setNSlots(kPlayersShown);
    list.setRedrawFunction(std::move(draw));
    for (QrcKeyCode key = NO_KEY; key != ESC; key = pollKey()) {
        if (key == PGUP) list.moveTopElement(-1);
        if (key == PGDN) list.moveTopElement(1);
        list.redrawAll();
    }
}

// Stand-up pods

INT32 standUpTop(UINT32 slot) { return 64 + 192 * slot; }

QRCMAT handOf(UINT32 player) {
    QRCMAT pose = MAT_IDENTITY;
    if (const UINT32 sensor = 2 * player + 1; sensor < TRK_MAX_SENSORS) TRK_GetTrackerMat(1u << sensor, &pose);
    return pose;
}

void displayBRJoystickData(const QMT_FORMAT_DATA& players, UINT32 playerIndex, UINT32 slot) {
    const UINT32 player = players.playerIndexList[playerIndex];
    const INT32 y = standUpTop(slot);
    CTRLJOYDATA joystick{};
    CTRL_GetJoystick(players.playerList[playerIndex], CTRL_JOYSTICK3, &joystick);

    SCR_PrintAt(112, y, ink::kText, "Player %4ld", player + 1);
    drawButtonLabels(144, y + 64);
    drawButtons(192, y + 64, joystick);
    drawOrientation(slot, handOf(player));
}

// Sit-down pods

constexpr INT32 kSitDownRowHeight = 208, kSitDownButtonsY = 128;
constexpr INT32 kPadTop = 50, kPadSize = 150, kCrossArm = 20;
constexpr INT32 kAxisSteps = 256;

struct Side {
    const CHAR* buttonsLabel;
    const CHAR* padLabel;
    INT32 buttonsX, padLeft;
};
constexpr Side kSides[] = {{"Left", "LEFT", 80, 250}, {"Right", "RIGHT", 128, 470}};

// The square in which a cross follows one joystick.
class Pad {
public:
    Pad(const Side& side, INT32 row)
        : label_(side.padLabel), left_(side.padLeft), top_(kPadTop + row * kSitDownRowHeight) {}

    void show(const CTRLJOYDATA& joystick) {
        const Deflection now{joystick.xval, joystick.yval};
        if (shown_ == now) return;
        if (shown_) drawCross(*shown_, ink::kErase);
        shown_ = now;
        drawAxes();
        drawCross(now, ink::kText);
        drawValues(now);
    }

private:
    struct Deflection {
        INT32 x, y;
        bool operator==(const Deflection&) const = default;
    };

    static FLOAT32 pixelsAlong(INT32 value) { return FLOAT32(value + kAxisSteps / 2) / kAxisSteps * kPadSize; }
    INT32 middleX() const { return left_ + kPadSize / 2; }
    INT32 middleY() const { return top_ + kPadSize / 2; }
    INT32 bottom() const { return top_ + kPadSize; }

    void drawCross(Deflection at, UINT32 colour) const {
        const auto x = static_cast<INT32>(left_ + pixelsAlong(at.x));
        const auto y = static_cast<INT32>(bottom() - pixelsAlong(at.y));
        SCR_ThickLine(x - kCrossArm, y, x + kCrossArm, y, colour);
        SCR_ThickLine(x, y - kCrossArm, x, y + kCrossArm, colour);
    }

    void drawAxes() const {
        SCR_Rectangle(left_, bottom(), left_ + kPadSize, top_, ink::kText);
        SCR_Line(left_, middleY(), left_ + kPadSize, middleY(), ink::kText);
        SCR_Line(middleX(), bottom(), middleX(), top_, ink::kText);
        SCR_PrintAt(centredOn(middleX()), bottom() + 8, ink::kLabel, "%s", label_);
    }

    void drawValues(Deflection at) const {
        SCR_PrintAt(centredOn(middleX()), top_ - 24, ink::kText, "  %ld  ", at.x);
        SCR_PrintAt(centredOn(left_ - 24), middleY() - 8, ink::kText, "    ");
        SCR_PrintAt(centredOn(left_ - 24), middleY() - 8, ink::kText, "%ld", at.y);
    }

    const CHAR* label_;
    INT32 left_, top_;
    std::optional<Deflection> shown_;
};

class SitDownRow {
public:
    explicit SitDownRow(INT32 row) : down_(row * kSitDownRowHeight), pads_{{kSides[0], row}, {kSides[1], row}} {
        for (const Side& side : kSides)
            SCR_PrintAt(centredOn(side.buttonsX), 96 + down_, ink::kLabel, "%s", side.buttonsLabel);
        drawButtonLabels(32, kSitDownButtonsY + down_);
    }

    void show(UINT32 player) {
        CTRLJOYDATA joysticks[std::size(kSides)]{};
        CTRL_GetJoystick(1u << player, CTRL_JOYSTICK1 | CTRL_JOYSTICK2, joysticks);
        SCR_PrintAt(80, 64 + down_, ink::kText, "Player %ld  ", player + 1);
        for (std::size_t side = 0; side < std::size(kSides); ++side) {
            drawButtons(kSides[side].buttonsX, kSitDownButtonsY + down_, joysticks[side]);
            pads_[side].show(joysticks[side]);
        }
    }

private:
    INT32 down_;
    Pad pads_[std::size(kSides)];
};

}  // namespace

void testBRJoysticks() {
    if (!beginTest("TEST STAND UP JOYSTICKS", TrkLibrary | CtrlLibrary)) return;
    const QMT_FORMAT_DATA& players = *getFormatData();
    for (UINT32 slot = 0; slot < kPlayersShown; ++slot) {
        const auto top = static_cast<FLOAT32>(standUpTop(slot));
        const FigureWindow window{320, top + 150, 470, top};
        initialiseTargSlot(slot, window);
        if (slot < players.nPlayers) drawFigureFrame(window);
    }
    showPlayers(players.nPlayers,
                [&](UINT32 index, UINT32 slot, VBOOL) { displayBRJoystickData(players, index, slot); });
}

void testSVJoysticks() {
    if (!beginTest("TEST SIT DOWN JOYSTICKS", CtrlLibrary)) return;
    const QMT_FORMAT_DATA& players = *getFormatData();
    const INT32 highestPlayer = players.nPlayers > 0 ? players.playerIndexList[players.nPlayers - 1] + 1 : 0;
    SitDownRow rows[kPlayersShown] = {SitDownRow(0), SitDownRow(1)};
    showPlayers(std::max(highestPlayer, kPlayersShown),
                [&](UINT32 player, UINT32 slot, VBOOL) { rows[slot].show(player); });
}
