// The jitter test: the sensors lie still for a while, and must read so. Basic mode shows only the verdicts.
#include "QMT/frame/libraries.h"
#include "QMT/frame/modes.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/screens.h"
#include "QMT/tracker/sensor_list.h"
#include "QMT/tracker/spread.h"
#include "misc_time.h"

namespace {

constexpr INT32 kSensorsShown = 4;
constexpr INT32 kTestTimer = 0, kDisplayTimer = 1;
constexpr FLOAT32 kDisplaySeconds = 0.5f;
constexpr FLOAT32 kIndefinite = -1;

struct TimedRun {
    QrcKeyCode key;
    const CHAR* keyName;
    INT32 seconds;
};
constexpr TimedRun kBasicRuns[] = {{F1, "F1", 30}};
constexpr TimedRun kAdvancedRuns[] = {{F1, "F1", 10}, {F2, "F2", 20}, {F3, "F3", 30}, {F4, "F4", 60}};

// Down from the top of a sensor's block, in advanced mode.
constexpr INT32 kMaxRow = 16, kMinRow = 32, kRangeRow = 48, kVerdictRow = 64, kBlockHeight = 80;
constexpr INT32 kHeadingY = 32, kFirstSensorY = 64, kKeysY = 384;
constexpr INT32 kValuesX = 104, kBasicVerdictX = 120, kWarningX = 416, kStatusX = centredOn(544);
constexpr INT32 kStatusY = 256, kElapsedY = 304;

class JitterScreen {
public:
    void run();

private:
    enum class State { Untested, Running, Finished };

    std::span<const TimedRun> timedRuns() const;
    INT32 topOf(INT32 slot) const { return kFirstSensorY + slot * (advanced_ ? kBlockHeight : SCR_CharY); }
    const Spread& spreadIn(INT32 slot) const { return spreads_[page_.first() + slot]; }

    void obey(QrcKeyCode key);
    void start(FLOAT32 seconds);
    void measure();
    void stop();

    void drawFixedText() const;
    void drawAdvice(std::string_view advice) const;
    void drawReturnKey(std::string_view command) const { displayKey(320, kKeysY, "RETURN", command); }
    void drawReadings() const;
    void drawSpreads() const;
    void drawVerdicts() const;
    void drawVerdict(INT32 y, const Spread& spread) const;
    void eraseVerdict(INT32 y) const;

    const bool advanced_ = inAdvancedMode();
    SensorPage page_{kSensorsShown, listed::numSensors};
    State state_ = State::Untested;
    FLOAT32 test_length = 0;
    TRKREC records_[TRK_MAX_SENSORS]{};
    Spread spreads_[TRK_MAX_SENSORS];
};

void JitterScreen::run() {
    drawFixedText();
    drawSpreads();
    TIME_SetTimer(kDisplayTimer, 0);
    for (QrcKeyCode key = NO_KEY; key != ESC; key = pollKey()) {
        TRK_GetTrackerRecord(listed::config.activeSensors, records_);
        obey(key);
        drawReadings();
        if (state_ == State::Running) measure();
    }
}

std::span<const TimedRun> JitterScreen::timedRuns() const {
    if (advanced_) return kAdvancedRuns;
    return kBasicRuns;
}

void JitterScreen::obey(QrcKeyCode key) {
    for (const TimedRun& run : timedRuns()) {
        if (key == run.key) start(run.seconds);
    }
    if (key == RETURN && state_ == State::Running) {
        test_length = TIME_GetTime(kTestTimer);
        stop();
    } else if (key == RETURN && advanced_) {
        start(kIndefinite);
    } else if (page_.turn(key)) {
        drawSpreads();
        drawVerdicts();
    }
}

void JitterScreen::start(FLOAT32 seconds) {
    state_ = State::Running;
    test_length = seconds;
    TIME_SetTimer(kTestTimer, 0);
    for (INT32 sensor = 0; sensor < listed::numSensors; ++sensor) spreads_[sensor] = Spread(records_[sensor]);

    drawVerdicts();
    drawAdvice("Test in progress....please wait or press Enter to cancel");
    if (test_length > 0)
        SCR_PrintAt(kStatusX, kStatusY, ink::kText, "  Running %.1f second  ", test_length);
    else
        SCR_PrintAt(kStatusX, kStatusY, ink::kText, "  Running indefinite  ");
    SCR_PrintAt(kStatusX, kStatusY + SCR_CharY, ink::kText, "   test   ");
    drawReturnKey("Stop test      ");
}

void JitterScreen::measure() {
    const FLOAT32 elapsed = TIME_GetTime(kTestTimer);
    SCR_PrintAt(kStatusX, kElapsedY, ink::kLabel, "  %.1f  ", elapsed);
    for (INT32 sensor = 0; sensor < listed::numSensors; ++sensor) spreads_[sensor].take(records_[sensor]);

    if (TIME_GetTime(kDisplayTimer) > kDisplaySeconds) {
        TIME_SetTimer(kDisplayTimer, 0);
        drawSpreads();
    }
    if (test_length > 0 && elapsed > test_length) stop();
}

void JitterScreen::stop() {
    state_ = State::Finished;
    drawAdvice("        Press ESC to exit or F1 to restart the test        ");
    SCR_PrintAt(kStatusX, kStatusY, ink::kText, "Finished %.1f second", test_length);
    SCR_PrintAt(kStatusX, kStatusY + SCR_CharY, ink::kText, "   test    ");
    SCR_PrintAt(kStatusX, kElapsedY, ink::kLabel, "%8s", "");
    drawReturnKey(advanced_ ? "Indefinite test" : "Stop test      ");
    drawSpreads();
    drawVerdicts();
}

void JitterScreen::drawFixedText() const {
    if (advanced_) SCR_PrintAt(kValuesX, kHeadingY, ink::kText, "%s", kReadingHeading);
    drawAdvice("             Press F1 to start the test             ");
    for (INT32 slot = 0; slot < page_.shown(); ++slot) {
        SCR_PrintAt(24, topOf(slot), ink::kText, "SENSOR");
        if (!advanced_) continue;
        SCR_PrintAt(48, topOf(slot) + kMaxRow, ink::kText, "MAX");
        SCR_PrintAt(48, topOf(slot) + kMinRow, ink::kText, "MIN");
        SCR_PrintAt(32, topOf(slot) + kRangeRow, ink::kText, "RANGE");
    }
    for (INT32 y = kKeysY; const TimedRun& run : timedRuns()) {
        displayKey(80, y, run.keyName, pc::format("%d second test", run.seconds));
        y += SCR_CharY;
    }
    drawReturnKey(advanced_ ? "Indefinite test" : "Stop the test  ");
    displaySensorPageKeys(320, kKeysY + SCR_CharY);
}

void JitterScreen::drawAdvice(std::string_view advice) const {
    if (!advanced_) SCR_PrintAt(kCentred, kHeadingY, ink::kHeading, "%s", advice);
}

void JitterScreen::drawReadings() const {
    for (INT32 slot = 0; slot < page_.shown(); ++slot) {
        const INT32 sensor = page_.first() + slot;
        SCR_PrintAt(72, topOf(slot), ink::kText, "%3ld", listed::sensorIndex[sensor] + 1);
        if (advanced_) SCR_PrintAt(kValuesX, topOf(slot), ink::kText, "%s", readingText(records_[sensor]));
    }
}

void JitterScreen::drawSpreads() const {
    if (!advanced_) return;
    for (INT32 slot = 0; slot < page_.shown(); ++slot) {
        const Spread& spread = spreadIn(slot);
        SCR_PrintAt(kValuesX, topOf(slot) + kMaxRow, ink::kText, "%s", readingText(spread.max()));
        SCR_PrintAt(kValuesX, topOf(slot) + kMinRow, ink::kText, "%s", readingText(spread.min()));
        SCR_PrintAt(kValuesX, topOf(slot) + kRangeRow, ink::kText, "%s", readingText(spread.range()));
    }
}

// Blank unless a test has finished.
void JitterScreen::drawVerdicts() const {
    for (INT32 slot = 0; slot < page_.shown(); ++slot) {
        const INT32 y = topOf(slot) + (advanced_ ? kVerdictRow : 0);
        eraseVerdict(y);
        if (state_ == State::Finished) drawVerdict(y, spreadIn(slot));
    }
}

void JitterScreen::drawVerdict(INT32 y, const Spread& spread) const {
    const bool passed = spread.passes();
    if (!advanced_) {
        SCR_PrintAt(kBasicVerdictX, y, passed ? ink::kGood : ink::kBad, "Jitter tests for this sensor %s",
                    passed ? "PASSED" : "FAILED");
        return;
    }
    std::string verdicts;
    for (const Component& component : kComponents) verdicts += spread.passes(component) ? " Pass " : " Fail ";
    SCR_PrintAt(kValuesX, y, ink::kBad, "%s", verdicts);
    if (!passed) SCR_PrintAt(kWarningX, y, ink::kBad, "This test exceeded the limit");
}

void JitterScreen::eraseVerdict(INT32 y) const {
    SCR_PrintAt(advanced_ ? kValuesX : kBasicVerdictX, y, ink::kErase, "%36s", "");
    if (advanced_) SCR_PrintAt(kWarningX, y, ink::kErase, "%28s", "");
}

}  // namespace

void jitterTest() {
    if (beginTest("JITTER TEST", TrkLibrary)) JitterScreen().run();
}
