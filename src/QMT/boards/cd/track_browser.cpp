#include "QMT/boards/cd/track_browser.h"

#include "QMT/boards/cd/cd_check.h"
#include "QMT/boards/key_hints.h"
#include "QMT/boards/stepping.h"

namespace {

constexpr INT32 kVisibleTracks = 14;

constexpr KeyHint kHints[] = {{200, 416, kUpDownText, "Select track"}, {440, 368, "F4", "Stop"}};

void drawHeading(INT32 left, INT32 right, std::string_view title, std::string_view columns) {
    SCR_Line(left, 71, right - 1, 71, ink::kLabel);
    SCR_PrintAt(centredOn((left + right) / 2), 64, ink::kLabel, "%s", title);
    SCR_PrintAt(left, 80, ink::kLabel, "%s", columns);
}

std::string timeText(CDTIME time) { return pc::format("%02ld.%02ld.%02ld", time.mins, time.secs, time.frms); }

}  // namespace

void TrackBrowser::useDisc(INT32 drive, DiscDetails disc) {
    drive_ = drive;
    disc_ = std::move(disc);
    paused_ = false;
    list_ = {};
    list_.setNSlots(kVisibleTracks);
    list_.setNElements(disc_.trackData.size());
    list_.setRedrawFunction([this](UINT32 index, UINT32 slot, VBOOL lit) { redrawCDTrack(index, slot, lit); });
}

void TrackBrowser::drawScreen(bool discPresent) {
    displayKeys(kHints);
    if (!discPresent) return;  // the headings' place is needed to say so
    drawHeading(64, 240, " FRAMES ", "start    end    length");
    drawHeading(320, 512, " TIME ", "start     end     length");
    list_.updateAllSlots();
}

void TrackBrowser::update() {
    list_.redraw();
    displayKey(440, 384, "F5", paused_ ? "Resume" : "Pause ");
}

bool TrackBrowser::take(QmtKey key) {
    switch (key.value()) {
        case RETURN: openTrack(key.shiftPressed()); break;
        case F4:
            QMT_CD_Stop(drive_);
            paused_ = false;
            break;
        case F5:
            (paused_ ? CD_Resume : CD_Pause)(drive_);
            paused_ = !paused_;
            break;
        case UP_ARROW:
        case DOWN_ARROW: list_.moveCurrentElement(stepOf(key.value())); break;
    }
    return key != ESC;
}

void TrackBrowser::openTrack(bool shifted) {
    paused_ = false;
    if (disc_.trackData.empty()) return;
    const UINT32 index = list_.currentElement();
    if (disc_.trackData[index].isAudio()) {
        CD_PlayTrack(drive_, index + 1, CD_CHANNELS_BOTH, CD_PRIORITY_NOW);
    } else if (shifted) {
        displayDataTrack(drive_, disc_, index + 1);
        screenLost_();
    }
}

void TrackBrowser::redrawCDTrack(UINT32 index, UINT32 slot, VBOOL highlight) const {
    const TRACKDATA& track = disc_.trackData[index];
    const INT32 y = 112 + SCR_CharY * slot;
    const UINT32 colour = ink::highlighted(highlight);
    SCR_FillRectangle(8, y, SCR_X - 1, y + SCR_CharY - 1, ink::kErase);
    SCR_PrintAt(8, y, colour, "%3ld   %7ld %7ld %7ld", index + 1, track.frameStart, track.frameEnd, track.frameLength);
    SCR_PrintAt(304, y, colour, "%s  %s  %s    %s", timeText(track.timeStart), timeText(track.timeEnd),
                timeText(track.timeLength), track.isAudio() ? "AUDIO" : "DATA ");
}
