#include <algorithm>
#include <iterator>

#include "ctrl.h"
#include "frame.h"

namespace {

constexpr CTRLMAP kSignals[] = {
    {CTRL_SIGNAL_FX, "FX"},
    {CTRL_SIGNAL_CD, "CD"},
    {CTRL_SIGNAL_MIC, "MIC"},
    {CTRL_SIGNAL_MICNET, "MICNET"},
    {CTRL_SIGNAL_GLOAMCAP, "GLOAMCAP"},
    {CTRL_SIGNAL_EXTERNAL, "EXTERNAL"},
    {CTRL_SIGNAL_AUX1, "AUX1"},
    {CTRL_SIGNAL_AUX2, "AUX2"},
    {CTRL_SIGNAL_GLOAMCAP_MASTER, "GLOAMCAP MASTER"},
    {CTRL_SIGNAL_EXTERNAL_MASTER, "EXTERNAL MASTER"},
};
constexpr int kNumSignals = std::size(kSignals);

struct Hint {
    const CHAR* key;
    const CHAR* text;
};

constexpr Hint kHints[] = {
    {"PgUp / PgDn", "Change player"},
    {"\x18 \x19", "Select signal"},  // the up and down arrows
    {"F1", "Set full volume"},
    {"F2", "Set half volume"},
    {"F3", "Set zero volume"},
    {"+ -", "Change volume (+/- 1)"},
    {"<SHIFT> + -", "Change volume (+/- 10)"},
    {"\x1B \x1A", "Select max / min"},  // left and right
    {"F4", "Toggle separate max / min"},
    {"F5", "Save volumes"},
    {"F6", "Load volumes"},
};

struct LimitColumn {
    UINT32 limit;
    const CHAR* heading;
    INT32 centre;
};

constexpr LimitColumn kColumns[] = {{CTRL_LIMIT_MIN, "min", 200}, {CTRL_LIMIT_MAX, "max", 240}};

constexpr INT32 kTitleX = 8, kPlayerX = 160, kNameCentre = 96, kHintX = 400, kExitHintX = 240;
constexpr INT32 kFirstHintY = 16, kHeadingY = 32, kFirstSignalY = 64, kLastHintY = 368, kRowSpacing = 32;
constexpr INT32 kCopyHintLeft = 376, kCopyHintLength = 29;
constexpr UINT32 kSelected = EXP_Colour(EXP_BLACK, EXP_WHITE);

constexpr UINT32 kBothOutputs = CTRL_TO_GLOAMCAP | CTRL_TO_EXTERNAL;
constexpr int kFullVolume = 255, kHalfVolume = 128;
constexpr int kFineStep = 1, kCoarseStep = 10;

int currentPlayerIndex = 0;
int currentSignalIndex = 0;
UINT32 currentMaxMin = CTRL_BOTH_LIMITS;

// 0 for a player who has no card.
UINT8 volumeOf(int playerIndex, UINT32 signal, UINT32 limit, UINT32 channels = CTRL_BOTH_CHANNELS) {
    UINT8 volume = 0;
    CTRL_GetVolume(maskOf(playerIndex), signal, kBothOutputs, limit, channels, &volume);
    return volume;
}

void setSelected(UINT32 limits, int volume) {
    CTRL_SetVolume(maskOf(currentPlayerIndex), kSignals[currentSignalIndex].value, kBothOutputs, limits,
                   CTRL_BOTH_CHANNELS, std::clamp(volume, 0, kFullVolume));
}

void stepSelected(int step) {
    for (const UINT32 limit : {CTRL_LIMIT_MAX, CTRL_LIMIT_MIN}) {
        if (!(currentMaxMin & limit)) continue;
        setSelected(limit, volumeOf(currentPlayerIndex, kSignals[currentSignalIndex].value, limit) + step);
    }
}

void copyFirstPlayer() {
    for (const CTRLMAP& signal : kSignals) {
        for (const UINT32 limit : {CTRL_LIMIT_MIN, CTRL_LIMIT_MAX}) {
            for (const UINT32 channel : {CTRL_LEFT, CTRL_RIGHT}) {
                const UINT8 volume = volumeOf(0, signal.value, limit, channel);
                CTRL_SetVolume(maskOf(currentPlayerIndex), signal.value, kBothOutputs, limit, channel, volume);
            }
        }
    }
}

// False for a key that means nothing here.
bool obey(QrcKey key) {
    const int step = key.shiftPressed() ? kCoarseStep : kFineStep;
    const bool separate = currentMaxMin != CTRL_BOTH_LIMITS;
    switch (key.value()) {
        case PGUP: currentPlayerIndex = std::max(currentPlayerIndex - 1, 0); break;
        case PGDN: currentPlayerIndex = std::min<int>(currentPlayerIndex + 1, CTRL_MAX_PLAYERS - 1); break;
        case UP_ARROW: currentSignalIndex = (currentSignalIndex + kNumSignals - 1) % kNumSignals; break;
        case DOWN_ARROW: currentSignalIndex = (currentSignalIndex + 1) % kNumSignals; break;
        case LEFT_ARROW:
        case RIGHT_ARROW:
            if (separate) currentMaxMin ^= CTRL_BOTH_LIMITS;
            break;
        case '+': stepSelected(step); break;
        case '-': stepSelected(-step); break;
        case F1: setSelected(currentMaxMin, kFullVolume); break;
        case F2: setSelected(currentMaxMin, kHalfVolume); break;
        case F3: setSelected(currentMaxMin, 0); break;
        case F4: currentMaxMin = separate ? CTRL_BOTH_LIMITS : CTRL_LIMIT_MIN; break;
        case F5: CTRL_SaveAudio(nullptr); break;
        case F6: CTRL_LoadAudio(nullptr); break;
        case F7: copyFirstPlayer(); break;
        case NO_KEY: break;
        default: return false;
    }
    return true;
}

void drawSignal(int index) {
    const INT32 y = kFirstSignalY + index * kRowSpacing;
    const bool current = index == currentSignalIndex;
    EXP_PrintAt(-kNameCentre, y, current ? kSelected : EXP_WHITE, "%s", kSignals[index].name);
    for (const LimitColumn& column : kColumns) {
        const UINT32 colour = current && (currentMaxMin & column.limit) ? kSelected : EXP_WHITE;
        EXP_PrintAt(-column.centre, y, EXP_WHITE, "     ");
        EXP_PrintAt(-column.centre, y, colour, "%ld",
                    volumeOf(currentPlayerIndex, kSignals[index].value, column.limit));
    }
}

void drawVolumes() {
    EXP_PrintAt(kPlayerX, 0, EXP_WHITE, "Player %ld   ", currentPlayerIndex + 1);
    for (const LimitColumn& column : kColumns) EXP_PrintAt(-column.centre, kHeadingY, EXP_WHITE, "%s", column.heading);
    if (currentPlayerIndex != 0) {
        EXP_DisplayKey(kHintX, kLastHintY, "F7", "Set to player 1 volumes");
    } else {
        EXP_PrintAt(kCopyHintLeft, kLastHintY, EXP_WHITE, "%*s", kCopyHintLength, "");
    }
    for (int index = 0; index < kNumSignals; ++index) drawSignal(index);
}

}  // namespace

void EXP_InitVolumeScreen() {
    EXP_ClearScreen();
    EXP_PrintAt(kTitleX, 0, EXP_LIGHT_RED, "Set volumes");
    for (INT32 y = kFirstHintY; const Hint& hint : kHints) {
        EXP_DisplayKey(kHintX, y, hint.key, hint.text);
        y += kRowSpacing;
    }
    EXP_DisplayKey(kExitHintX, kLastHintY, "F10", "Exit");
    drawVolumes();
}

VBOOL EXP_UpdateVolumeScreen(QrcKey key) {
    if (key == F10) {
        EXP_ClearScreen();
        return TRUE;
    }
    if (obey(key)) drawVolumes();
    return FALSE;
}
