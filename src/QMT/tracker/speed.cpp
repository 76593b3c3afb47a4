// The speed test: how many readings of one sensor the library delivers in a second.
#include <algorithm>
#include <array>

#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/seconds.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/screens.h"
#include "trk.h"

namespace {

constexpr INT32 kLeft = 80, kSensorY = 140, kRateX = 240, kRateY = 160;

// Shows the rate twice a second, as the average since ten updates ago.
class RateMeter {
public:
    RateMeter() {
        const FLOAT64 now = processSeconds();
        ring_.fill({now, 0});
        next_time = now + kUpdateSeconds;
    }

    void countFrame() {
        ++frame_count;
        const FLOAT64 now = processSeconds();
        if (now <= next_time) return;

        Mark& oldest = ring_[index_];
        if (const FLOAT64 seconds = now - oldest.time; seconds > kShortestSpan)
            SCR_PrintAt(kRateX, kRateY, ink::kText, "%6.1f     ", (frame_count - oldest.count) / seconds);
        else
            SCR_PrintAt(kRateX, kRateY, ink::kText, "--");
        oldest = {now, frame_count};
        index_ = (index_ + 1) % ring_.size();
        next_time = now + kUpdateSeconds;
    }

private:
    static constexpr FLOAT64 kUpdateSeconds = 0.5;
    static constexpr FLOAT64 kShortestSpan = 1e-8;

    struct Mark {
        FLOAT64 time;
        UINT32 count;
    };

    std::array<Mark, 10> ring_;
    std::size_t index_ = 0;
    FLOAT64 next_time;
    UINT32 frame_count = 0;
};

void drawSensorLine(INT32 sensor) { SCR_PrintAt(kLeft, kSensorY, ink::kText, "Sensor %-2ld", sensor + 1); }

}  // namespace

void speedTest() {
    if (!beginTest("SPEED TEST", TrkLibrary)) return;
    displayCursorKey(kLeft, 400, kUpDownKeys, "Select sensor");
    SCR_PrintAt(kLeft, kRateY, ink::kText, "Frames / sec");

    INT32 currentSensorIndex = 0;
    drawSensorLine(currentSensorIndex);
    RateMeter meter;
    for (QrcKeyCode key = NO_KEY; key != ESC; key = pollKey()) {
        if (key == UP_ARROW || key == DOWN_ARROW) {
            currentSensorIndex = std::clamp(currentSensorIndex + (key == UP_ARROW ? -1 : 1), 0, TRK_MAX_SENSORS - 1);
            drawSensorLine(currentSensorIndex);
        }
        meter.countFrame();
        TRKREC record;
        QRCMAT matrix;
        TRK_GetTrackerData(1u << currentSensorIndex, &record, &matrix);
    }
}
