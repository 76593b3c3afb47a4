#include "QMT/boards/audio/mixer.h"
#include "QMT/boards/audio/sample_prompts.h"
#include "QMT/boards/board_tests.h"
#include "QMT/boards/key_hints.h"
#include "QMT/boards/stepping.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/values.h"
#include "pc/timing.h"
#include "snd.h"

namespace {

constexpr CHAR kSavedMixer[] = "sndtemp";
constexpr INT32 kSamples = 127;
constexpr INT32 kVisibleSamples = 16;
constexpr UINT8 kNoteVolume = 127;
constexpr UINT32 kErrorMilliseconds = 3000;

constexpr KeyHint kHints[] = {
    {56, 384, "F1", "Set full volume"},   {56, 400, "F2", "Set half volume"}, {56, 416, "F3", "Set zero volume"},
    {56, 432, "+ -", "Change volume"},    {472, 384, "F4", "Load sample"},    {472, 400, "F5", "Play sample"},
    {472, 416, "PgUp", "Previous board"}, {472, 432, "PgDn", "Next board"},
};

// The files that the cards hold, by card and sample number less one. Like them, it outlasts the screen.
std::string sampleList[SND_MAX_CARDS][kSamples];

void displaySoundCard(UINT32 card) {
    const SNDCONFIG config = configOf(SND_GetConfig);
    const SNDPLAYERCONFIG board = card == 1 ? config.player1 : config.player2;
    SCR_PrintAt(kCentred, 32, ink::kLabel, "Sound board %ld of %ld", card, config.numOfCards);
    SCR_PrintAt(48, 64, ink::kText, "IO address : %x", board.basePort);
    SCR_PrintAt(240, 64, ink::kText, "IRQ  : %-2d", board.irq);
    SCR_PrintAt(48, 80, ink::kText, "Kernal Version : %d.%-3d", board.kernalMajor, board.kernalMinor);
}

void displaySoundMem(UINT32 card) {
    SNDFREEMEM memory{};
    SND_ReturnFreeMem(&memory, card);
    SCR_PrintAt(48, 112, ink::kText, "Free 16 bit Memory    : %-10d", memory.free16Bit);
    SCR_PrintAt(48, 128, ink::kText, "Largest 16 bit Memory : %-10d", memory.largest16Bit);
    SCR_PrintAt(48, 144, ink::kText, "Free 8 bit Memory     : %-10d", memory.free8Bit);
    SCR_PrintAt(48, 160, ink::kText, "Largest 8 bit Memory  : %-10d", memory.largest8Bit);
}

void showLoadError(std::string_view path, INT32 error) {
    SCR_PrintAt(24, 320, ink::kError, "Error loading sample %s", path);
    SCR_PrintAt(24, 336, ink::kError, "SND Error : (%d) %s", error, SND_GetErrorText(error));
    pc::delay(kErrorMilliseconds);
    SCR_FillRectangle(24, 320, SCR_X - 1, 351, ink::kErase);  // the text may be wider than the prompt
}

void loadSample(INT32 card, INT32 number) {
    const auto path = getSample();
    if (!path) return;
    const auto loop = askWhetherToLoop();
    if (!loop) return;

    SCR_PrintAt(48, kPromptY, ink::kText, "Loading sample");
    if (const INT32 result = SND_LoadSound(path->c_str(), number, *loop, card); result < 0)
        showLoadError(*path, result);
    else
        sampleList[card - 1][number - 1] = *path;
    clearPrompt();
}

class SampleTest {
public:
    void run() {
        drawCard();
        for (QrcKeyCode key = NO_KEY; key != ESC; key = awaitKey()) {
            if (take(key)) drawCard();
            SCR_PrintAt(160, 32, ink::kText, "%-4ld", effects().volume());
        }
    }

private:
    MixerControl effects() const { return {maskOf(card_), CTRL_SIGNAL_FX}; }

    void drawCard() const {
        displaySoundCard(card_ + 1);
        displaySoundMem(card_ + 1);
        displayCursorKey(upDownX, upDownY, kUpDownKeys, "Select sample number");
        for (INT32 row = 0; row < kVisibleSamples; ++row) {
            const INT32 sample = (first_ + row) % kSamples;
            SCR_PrintAt(400, 80 + SCR_CharY * row, sample == current_ ? ink::kText : ink::kDisabled, "%4ld %-25.25s",
                        sample + 1, sampleList[card_][sample]);
        }
    }

    // True if the card must be drawn again.
    bool take(QrcKeyCode key) {
        switch (key) {
            case F4: loadSample(card_ + 1, current_ + 1); return true;
            case F5: playSample(); return false;
            case PGUP:
            case PGDN:
                card_ = stepWithin(card_, key, std::min(configOf(SND_GetConfig).numOfCards, SND_MAX_CARDS));
                return true;
            case UP_ARROW:
            case DOWN_ARROW: moveInList(key); return true;
            default: effects().takeVolumeKey(key); return false;
        }
    }

    void moveInList(QrcKeyCode key) {
        current_ = stepAround(current_, key, kSamples);
        const INT32 row = (current_ - first_ + kSamples) % kSamples;
        if (row >= kVisibleSamples) first_ = stepAround(first_, key, kSamples);
    }

    // The screen counts channels from 1, the library from 0.
    void playSample() const { SND_StartSound(askForChannel() - 1, current_ + 1, kNoteVolume, card_ + 1); }

    INT32 card_ = 0;
    INT32 current_ = 0;
    INT32 first_ = 0;
};

}  // namespace

void testSound() {
    if (!beginTest("TEST SOUND", SndLibrary)) return;
    CTRL_SaveAudio(kSavedMixer);
    displayKeys(kHints);
    SCR_PrintAt(400, 48, ink::kLabel, "Samples loaded");
    SCR_PrintAt(88, 32, ink::kLabel, "Volume :");
    routeToExternal(CTRL_SIGNAL_FX);
    SampleTest().run();
    restoreMixer(kSavedMixer);
}
