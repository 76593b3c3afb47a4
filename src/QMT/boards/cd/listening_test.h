// The CD test in the basic mode: three tracks from across the disc, each passed or failed by ear.
#pragma once

#include <optional>

#include "QMT/boards/cd/disc.h"
#include "QMT/frame/qmt_key.h"

class ListeningTest {
public:
    void useDisc(INT32 drive, DiscDetails disc);
    void drawScreen(bool discPresent) const;
    void update();

    // False when the key ends the test.
    bool take(QmtKey key);

private:
    void play();
    void pass();
    void fail();
    void giveUp() const;

    INT32 drive_ = 1;
    DiscDetails disc_;
    INT32 current_ = 0;  // of the three
    std::optional<FLOAT64> startTime_;
    FLOAT64 timeShownAt_ = 0;
};
