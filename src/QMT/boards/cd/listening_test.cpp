#include "QMT/boards/cd/listening_test.h"

#include "QMT/boards/cd/cd_check.h"
#include "QMT/boards/cd/status_lines.h"
#include "QMT/boards/key_hints.h"
#include "QMT/frame/seconds.h"
#include "misc_debug.h"

namespace {

constexpr INT32 kLastTrack = kSampledTracks - 1;
constexpr INT32 kPlayingY = 160;
constexpr UINT32 kGiveUpMilliseconds = 300;

// It points from the instruction down to the RETURN hint.
constexpr CHAR kPointer[] = {kDownGlyph, '\0'};

constexpr KeyHint kHints[] = {{440, 368, "F7", "Pass"}, {440, 384, "F8", "Fail"}, {416, 320, kPointer, ""}};

void clearFrom(INT32 y) { SCR_FillRectangle(8, y, SCR_X, 336, ink::kErase); }

}  // namespace

void ListeningTest::useDisc(INT32 drive, DiscDetails disc) {
    drive_ = drive;
    disc_ = std::move(disc);
    current_ = 0;
    startTime_.reset();
}

void ListeningTest::drawScreen(bool discPresent) const {
    SCR_PrintAt(kCentred, 192, ink::kLabel, "Verify each track plays correctly, then press F7 (Pass) or F8 (Fail)");
    SCR_PrintAt(kCentred, 224, ink::kLabel, "The next track will then play");
    SCR_PrintAt(kCentred, 304, ink::kLabel, "Press Return now to play the first track");
    displayKeys(kHints);
    if (!discPresent) return;
    if (const auto& tracks = disc_.audioTracks; tracks.empty())
        SCR_PrintAt(kCentred, 272, ink::kText,
                    "Less than 3 audio tracks have been located on this CD.... try another CD");
    else
        SCR_PrintAt(kCentred, 96, ink::kText, "Tracks %ld  %ld  and %ld will be played from this CD", tracks[0],
                    tracks[1], tracks[2]);
}

void ListeningTest::update() {
    const FLOAT64 now = processSeconds();
    if (!startTime_ || now - timeShownAt_ <= 1.0 || CD_GetStatus(drive_, CD_STATUS_PLAYING) != 1) return;
    timeShownAt_ = now;
    const auto seconds = static_cast<INT32>(now - *startTime_);
    SCR_PrintAt(504, kPlayingY, ink::kHeading, "%02ld.%02ld (mins.secs)", seconds / 60, seconds % 60);
}

bool ListeningTest::take(QmtKey key) {
    const bool playable = !disc_.audioTracks.empty();
    if (key == RETURN && playable) play();
    if (key == F7 && playable) pass();
    if (key == F8) fail();
    if (key == ESC && current_ < kLastTrack) giveUp();
    return key != F8 && key != ESC;
}

void ListeningTest::play() {
    const INT32 track = disc_.audioTracks[current_];
    const CDTIME length = disc_.trackData[track - 1].timeLength;
    QMT_CD_Stop(drive_);
    QMT_CD_PlayTrack(drive_, track, CD_CHANNELS_BOTH, CD_PRIORITY_NOW);
    clearFrom(80);
    SCR_PrintAt(kCentred, kPlayingY, ink::kHeading, "Now playing track %ld, %02ld.%02ld (mins.secs)", track,
                length.mins, length.secs);
    startTime_ = processSeconds();
}

void ListeningTest::pass() {
    if (current_ < kLastTrack) {
        ++current_;
        play();
    } else {
        QMT_CD_Stop(drive_);
        SCR_PrintAt(kCentred, 256, ink::kHeading, "CD tests were successful. Press Esc to return to main menu.");
    }
}

void ListeningTest::fail() {
    DBG_Printf("CD test of drive %ld failed: %ld of %ld tracks passed\n", drive_, current_, kSampledTracks);
    clearFrom(112);
    SCR_PrintAt(kCentred, 128, ink::kBad, "The failure has been recorded");
    SCR_PrintAt(kCentred, 144, ink::kBad, "Press any key to exit");
    QMT_CD_Stop(drive_);
    CD_ProcessQueues();
    displayStatusLines(drive_);
    awaitKey();
}

void ListeningTest::giveUp() const {
    SCR_PrintAt(kCentred, 288, ink::kBad, "This test has not been completed.");
    SCR_PrintAt(kCentred, 304, ink::kBad, "  Returning to Main Menu. Please wait....  ");
    pc::delay(kGiveUpMilliseconds);
}
