#include "QMT/boards/audio/audio_tests.h"
#include "QMT/boards/audio/material.h"
#include "QMT/boards/audio/mixer_diagram.h"
#include "QMT/boards/board_tests.h"
#include "QMT/boards/key_hints.h"
#include "QMT/boards/stepping.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/values.h"

namespace {

constexpr KeyHint kHints[] = {
    {40, 336, "F1", "Set full volume"},
    {240, 336, "F2", "Set half volume"},
    {40, 352, "F3", "Set zero volume"},
    {40, 368, "F4", "Toggle one channel / both channels"},
    {40, 384, "F5", "Play CD track"},
    {40, 400, "F6", "Stop CD track"},
    {40, 416, "F7", "Start FX"},
    {40, 432, "F8", "Stop FX"},
    {432, 336, "F9", "Toggle gloamcap on / off"},
    {432, 352, "F10", "Toggle external on / off"},
    {432, 416, "+ -", "Change signal volume"},
    {240, 416, "PgUp", "Previous player"},
    {240, 432, "PgDn", "Next player"},
};

// Which of the diagram's volumes the keys work on.
class Cursor {
public:
    UINT32 signal() const { return (column_.masters ? kMixerMasters[masterRow_] : kMixerSignals[signalRow_]).code; }
    UINT32 channels() const { return column_.channels; }

    void toggleChannels() { column_.channels = onBothSides() ? CTRL_LEFT : CTRL_BOTH_CHANNELS; }

    void moveRow(QrcKeyCode key) {
        if (column_.masters)
            masterRow_ = stepAround(masterRow_, key, std::ssize(kMixerMasters));
        else
            signalRow_ = stepAround(signalRow_, key, std::ssize(kMixerSignals));
    }

    void moveColumn(QrcKeyCode key) {
        masterRow_ = 0;
        if (onBothSides()) {
            column_.masters = !column_.masters;
        } else {
            const INT32 index = std::ranges::find(kColumns, column_) - kColumns;
            column_ = kColumns[stepAround(index, key, std::ssize(kColumns))];
        }
    }

private:
    struct Column {
        UINT32 channels;
        bool masters;

        bool operator==(const Column&) const = default;
    };

    static constexpr Column kColumns[] = {
        {CTRL_LEFT, false}, {CTRL_LEFT, true}, {CTRL_RIGHT, true}, {CTRL_RIGHT, false}};

    bool onBothSides() const { return column_.channels == CTRL_BOTH_CHANNELS; }

    Column column_{CTRL_BOTH_CHANNELS, false};
    INT32 signalRow_ = 0;
    INT32 masterRow_ = 0;
};

class AdvancedTest {
public:
    void run() {
        draw(DrawAll);
        for (QrcKeyCode key = NO_KEY; key != ESC; key = pollKey()) {
            draw(take(key));
            if (trackPlaying_) soundTestUpdateCD(player_);
        }
    }

private:
    MixerControl control() const { return {maskOf(player_), cursor_.signal(), cursor_.channels()}; }

    void draw(DiagramPart parts) const {
        if (parts == DrawAll) SCR_PrintAt(32, 24, ink::kText, "Player %ld   ", player_ + 1);
        drawSoundTestScreen(parts, maskOf(player_), cursor_.signal(), cursor_.channels());
    }

    // Returns what the key has changed.
    DiagramPart take(QrcKeyCode key) {
        switch (key) {
            case F4: cursor_.toggleChannels(); return DrawVolumes;
            case F5:
            case F6: playTrack(key == F5); return DrawNothing;
            case F7:
            case F8: playSample(key == F7); return DrawNothing;
            case F9: toggleSwitch(CTRL_TO_GLOAMCAP); return DrawSwitches;
            case F10: toggleSwitch(CTRL_TO_EXTERNAL); return DrawSwitches;
            case PGUP:
            case PGDN: choosePlayer(stepWithin(player_, key, getFormatData()->nPlayers)); return DrawAll;
            case UP_ARROW:
            case DOWN_ARROW: cursor_.moveRow(key); return DrawVolumes;
            case LEFT_ARROW:
            case RIGHT_ARROW: cursor_.moveColumn(key); return DrawVolumes;
            default: return control().takeVolumeKey(key) ? DrawVolumes : DrawNothing;
        }
    }

    void toggleSwitch(UINT32 destination) const { control().setSwitch(destination, !control().goesTo(destination)); }

    void playTrack(bool on) {
        (on ? startAudio : stopAudio)(player_, TrackAudio);
        trackPlaying_ = on;
    }

    void playSample(bool on) const {
        (on ? startAudio : stopAudio)(player_, SampleAudio);
        SCR_PrintAt(480, 432, ink::kText, "%-10s", on ? "FX playing" : "");
    }

    // The new player starts in silence; the one before plays on.
    void choosePlayer(INT32 player) {
        if (player == player_) return;
        player_ = player;
        playSample(false);
        playTrack(false);
    }

    INT32 player_ = 0;
    Cursor cursor_;
    bool trackPlaying_ = false;
};

}  // namespace

void testAdvancedAudio() {
    if (!beginAudioTest()) return;
    displayKeys(kHints);
    displayCursorKey(432, 384, kAllCursorKeys, "Select signal");
    initialiseAudio();
    AdvancedTest().run();
}
