// The CD test in the advanced mode: the disc's tracks in a list, to play or to look into.
#pragma once

#include <functional>

#include "QMT/boards/cd/disc.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/scroll_list.h"

class TrackBrowser {
public:
    // The browser calls `screenLost` when it has shown another screen.
    explicit TrackBrowser(std::function<void()> screenLost) : screenLost_(std::move(screenLost)) {}

    void useDisc(INT32 drive, DiscDetails disc);
    void drawScreen(bool discPresent);
    void update();

    // False when the key ends the test.
    bool take(QmtKey key);

private:
    void redrawCDTrack(UINT32 index, UINT32 slot, VBOOL highlight) const;
    void openTrack(bool shifted);

    std::function<void()> screenLost_;
    INT32 drive_ = 1;
    DiscDetails disc_;
    ScrollList list_;
    bool paused_ = false;
};
