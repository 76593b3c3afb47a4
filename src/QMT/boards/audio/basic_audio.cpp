#include "QMT/boards/audio/audio_tests.h"
#include "QMT/boards/audio/material.h"
#include "QMT/boards/audio/mixer.h"
#include "QMT/boards/board_tests.h"
#include "QMT/boards/key_hints.h"
#include "QMT/boards/stepping.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/values.h"

namespace {

constexpr CHAR kSavedMixer[] = "audioTemp";

struct TestSignal : SIGNAL {
    UINT8 defaultVolume;
};

constexpr TestSignal signalList[] = {
    {{"FX", CTRL_SIGNAL_FX}, 200},
    {{"CD", CTRL_SIGNAL_CD}, 180},
    {{"MIC", CTRL_SIGNAL_MIC}, 150},
};

constexpr KeyHint kHints[] = {
    {40, 336, "F1", "Set full volume"},
    {40, 352, "F2", "Set half volume"},
    {40, 368, "F3", "Set zero volume"},
    {40, 384, "F4", "Set default volumes"},
    {424, 336, "F9", "Toggle gloamcap / external"},
    {432, 416, "+ -", "Change signal volume"},
    {240, 416, "PgUp", "Previous player"},
    {240, 432, "PgDn", "Next player"},
};

constexpr MixerControl everyones(UINT32 signals) { return {CTRL_ALL_PLAYERS, signals}; }

void setDefaultVolumes() {
    for (const TestSignal& signal : signalList) everyones(signal.code).setVolume(signal.defaultVolume);
}

void initialiseVolumes() {
    switchEverythingOff();
    everyones(CTRL_SIGNAL_GLOAMCAP_MASTER).setSwitch(CTRL_TO_GLOAMCAP, true);
    everyones(CTRL_SIGNAL_EXTERNAL_MASTER).setSwitch(CTRL_TO_EXTERNAL, true);
    for (const TestSignal& signal : signalList) everyones(signal.code).setSwitch(CTRL_TO_GLOAMCAP, true);
    everyones(CTRL_ALL_SIGNALS).setVolume(0);
    setDefaultVolumes();
    everyones(CTRL_SIGNAL_GLOAMCAP_MASTER | CTRL_SIGNAL_EXTERNAL_MASTER).setVolume(kFullVolume);
}

void drawLabels() {
    displayKeys(kHints);
    displayCursorKey(432, 384, kUpDownKeys, "Select test signal");
    SCR_PrintAt(kCentred, 272, ink::kBad, "Warning!");
    SCR_PrintAt(kCentred, 288, ink::kBad, "The mic can feedback if");
    SCR_PrintAt(kCentred, 304, ink::kBad, "volume levels are too high");
}

void drawSignalData(UINT32 players, UINT32 row, VBOOL highlighted) {
    const MixerControl control{players, signalList[row].code};
    const INT32 y = 96 + 32 * row;
    const UINT32 colour = ink::highlighted(highlighted);
    SCR_PrintAt(80, y, colour, "%s", signalList[row].name);
    SCR_PrintAt(144, y, colour, "%4ld", control.volume());
    SCR_PrintAt(192, y, colour, "%-8s", control.goesTo(CTRL_TO_GLOAMCAP) ? "GLOAMCAP" : "");
    SCR_PrintAt(272, y, colour, "%-8s", control.goesTo(CTRL_TO_EXTERNAL) ? "EXTERNAL" : "");
}

void toggleDestination(MixerControl control) {
    const bool inHeadset = control.goesTo(CTRL_TO_GLOAMCAP);
    control.setSwitch(CTRL_TO_GLOAMCAP, !inHeadset);
    control.setSwitch(CTRL_TO_EXTERNAL, inHeadset);
}

struct BasicTest {
    INT32 player = 0;
    INT32 row = 0;

    void draw() const {
        SCR_PrintAt(32, 24, ink::kText, "Player %ld   ", player + 1);
        for (INT32 i = 0; i < std::ssize(signalList); ++i) drawSignalData(maskOf(player), i, i == row);
    }

    void playFor(INT32 next) {
        stopAudio(player, BothAudio);
        player = next;
        startAudio(player, BothAudio);
    }

    // True if the key is one of the screen's.
    bool take(QrcKeyCode key) {
        const MixerControl control{maskOf(player), signalList[row].code};
        switch (key) {
            case F4: setDefaultVolumes(); return true;
            case F9: toggleDestination(control); return true;
            case PGUP:
            case PGDN: playFor(stepWithin(player, key, getFormatData()->nPlayers)); return true;
            case UP_ARROW:
            case DOWN_ARROW: row = stepAround(row, key, std::ssize(signalList)); return true;
            default: return control.takeVolumeKey(key);
        }
    }
};

}  // namespace

void testBasicAudio() {
    if (!beginAudioTest()) return;
    CTRL_SaveAudio(kSavedMixer);
    drawLabels();
    initialiseAudio();
    initialiseVolumes();

    BasicTest test;
    test.playFor(0);
    test.draw();
    for (QrcKeyCode key = NO_KEY; key != ESC; key = pollKey()) {
        if (test.take(key)) test.draw();
        soundTestUpdateCD(test.player);
    }

    SCR_ClearScreen();
    stopAudio(test.player, BothAudio);
    restoreMixer(kSavedMixer);
}
