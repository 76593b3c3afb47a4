#include <optional>
#include <utility>

#include "QMT/boards/audio/mixer.h"
#include "QMT/boards/board_tests.h"
#include "QMT/boards/cd/cd_check.h"
#include "QMT/boards/cd/listening_test.h"
#include "QMT/boards/cd/status_lines.h"
#include "QMT/boards/cd/track_browser.h"
#include "QMT/boards/key_hints.h"
#include "QMT/boards/stepping.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/modes.h"
#include "QMT/frame/values.h"

namespace {

constexpr std::string_view kTitle = "CD TEST";
constexpr CHAR kSavedMixer[] = "cdtemp";
constexpr INT32 driveCodes[] = {1, 2, 3};
constexpr INT32 kNoticeY = 80;

constexpr KeyHint kHints[] = {
    {200, 352, "F1", "Set full volume"}, {200, 368, "F2", "Set half volume"}, {200, 384, "F3", "Set zero volume"},
    {200, 400, "+ -", "Change volume"},  {440, 352, "RETURN", "Play track"},  {440, 400, "PgUp", "Previous drive"},
    {440, 416, "PgDn", "Next drive"},
};

// What the two modes share: the choice of drive, its volume and status, and noticing its discs. The rest of the
// screen and of the keys belongs to the mode, a ListeningTest or a TrackBrowser.
class CdTest {
public:
    void run(auto mode) {
        for (QmtKey key;;) {
            followDisc(mode);
            if (std::exchange(redraw_, false)) displayTestCDScreen(mode);
            displayStatusLines(drive());
            mode.update();
            SCR_PrintAt(480, 32, ink::kText, "%-4ld", music().volume());

            key.getKey();
            if (!mode.take(key)) break;
            if (key == PGUP || key == PGDN) changeDrive(key.value());
            music().takeVolumeKey(key.value());
        }
        SCR_ClearScreen();
        QMT_CD_Stop(drive());
    }

    void redrawSoon() { redraw_ = true; }

private:
    INT32 drive() const { return driveCodes[driveIndex_]; }
    MixerControl music() const { return {maskOf(driveIndex_), CTRL_SIGNAL_CD}; }

    void changeDrive(QrcKeyCode key) {
        driveIndex_ = stepWithin(driveIndex_, key, std::min<INT32>(+cdConfig_.numberOfDrives, std::ssize(driveCodes)));
        lastStatus_.reset();
    }

    void followDisc(auto& mode) {
        if (QMT_CD_GetStatus(drive()) == lastStatus_) return;
        if (QMT_CD_GetStatus(drive()) == DiscChanged) {
            SCR_PrintAt(kCentred, kNoticeY, ink::kText, "  Checking drive  ");
            QMT_CD_ResetDrive(drive());
        }
        lastStatus_ = QMT_CD_GetStatus(drive());
        mode.useDisc(drive(), getDiscDetails(drive()));
        redrawSoon();
    }

    void displayTestCDScreen(auto& mode) const {
        setupScreen(kTitle);
        SCR_PrintAt(16, 32, ink::kLabel, "MSCDEX: %ld.%ld", +cdConfig_.mscdexMajor, +cdConfig_.mscdexMinor);
        SCR_PrintAt(256, 32, ink::kLabel, "Drive %ld of %ld  ", driveIndex_ + 1, +cdConfig_.numberOfDrives);
        SCR_PrintAt(408, 32, ink::kLabel, "Volume :");
        displayKeys(kHints);
        mode.drawScreen(lastStatus_ != NoDisc);
        if (lastStatus_ == NoDisc) SCR_PrintAt(kCentred, kNoticeY, ink::kText, "No disc in drive");
    }

    const CDCONFIG cdConfig_ = configOf(CD_GetConfig);
    INT32 driveIndex_ = 0;
    std::optional<DriveStatus> lastStatus_;
    bool redraw_ = true;
};

}  // namespace

void testCD() {
    if (!beginTest(kTitle, CtrlLibrary | CdLibrary)) return;
    CTRL_SaveAudio(kSavedMixer);
    routeToExternal(CTRL_SIGNAL_CD);
    CdTest test;
    if (inAdvancedMode())
        test.run(TrackBrowser([&] { test.redrawSoon(); }));
    else
        test.run(ListeningTest());
    restoreMixer(kSavedMixer);
}
