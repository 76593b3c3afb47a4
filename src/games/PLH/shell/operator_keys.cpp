// The game's own operator and debug keys, read straight from the BIOS keyboard.
#include <algorithm>
#include <array>
#include <string_view>

#include "ctrl.h"
#include "games/PLH/core/debug_switches.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/shell/keys.h"
#include "games/PLH/shell/main_loop.h"
#include "games/PLH/shell/start_up.h"
#include "games/PLH/world/model_table.h"
#include "pc/console.h"
#include "pix.h"

namespace plh {
namespace {

enum ScanCode : std::uint8_t { ScanF7 = 0x41, ScanF12 = 0x86 };

struct Toggle {
    char key;
    bool* setting;
    std::string_view shown;  // followed by "on" or "off"
};

const std::array<Toggle, 7> kToggles{{
    {'!', &OldSetUpdates, "\nOldSetUpdates "},
    {'"', &ViewHouseKeepingOn, "\nViewHouseKeeping "},
    {'$', &StandardClipping, "\nStandard Clipping :"},
    {'%', &ChanStatSwap, "\nChanStat Swap "},
    {'^', &ChanStatSync, "\nChanStat Sync "},
    {'&', &ModelViewCheck, "\nModel-View integrity checking "},
    {')', &AICompass, "\nAI compass"},
}};

constexpr QrcKeyCode kPoundKey = 156;
constexpr QrcKeyCode kTwinkleKey = 170;

UINT8 TwinkleFrame = 0;

struct Volume {
    char up, down;
    INT32* level;
    std::string_view name;
    UINT32 signal;
    bool external;  // also to the external bus, beside the headsets
};

const std::array<Volume, 4> kVolumes{{
    {'.', ',', &CdVolume, "CD", CTRL_SIGNAL_CD, true},
    {'>', '<', &FxVolume, "FX", CTRL_SIGNAL_FX, true},
    {'j', 'h', &MicVolume, "Mic", CTRL_SIGNAL_MIC, false},
    {'J', 'H', &MicNetVolume, "MicNet", CTRL_SIGNAL_MICNET, false},
}};

bool toggleKey(QrcKeyCode key) {
    for (const Toggle& toggle : kToggles) {
        if (key != toggle.key) continue;
        *toggle.setting = !*toggle.setting;
        DebugPrint("%s%s\n", toggle.shown, *toggle.setting ? "on" : "off");
        return true;
    }
    if (key == kPoundKey) {
        DoViewUpdatesOn = !DoViewUpdatesOn;
        DebugPrint("\nDo View Updates %s\n", DoViewUpdatesOn ? "on" : "off");
        return true;
    }
    if (key != 'b') return false;
    BodgeViewUpdate = !BodgeViewUpdate;
    DebugPrint("%s", BodgeViewUpdate ? "\nBodging view update\n" : "\nNOT Bodging view update\n");
    return true;
}

bool volumeKey(QrcKeyCode key) {
    for (const Volume& volume : kVolumes) {
        if (key != volume.up && key != volume.down) continue;
        *volume.level = std::clamp(*volume.level + (key == volume.up ? 1 : -1), 0, 255);
        DebugPrint("\n %s Vol = %i \n", volume.name, *volume.level);
        const auto level = static_cast<UINT8>(*volume.level);
        CTRL_SetVolume(CTRL_ALL_PLAYERS, volume.signal, CTRL_TO_GLOAMCAP, CTRL_LIMIT_MIN | CTRL_LIMIT_MAX,
                       CTRL_BOTH_CHANNELS, level);
        if (volume.external)
            CTRL_SetVolume(CTRL_ALL_PLAYERS, volume.signal, CTRL_TO_EXTERNAL, CTRL_LIMIT_MIN | CTRL_LIMIT_MAX,
                           CTRL_BOTH_CHANNELS, level);
        return true;
    }
    return false;
}

void pauseProgram() {
    DebugPrint("\nPAUSED.....\n");
    pc::bios::readKey();
    DebugPrint("PAUSE OFF\n");
}

void markVisibilityDirty() {
    for (GAMEDATA& game : GameRecords) game.VisibilityDirty = 1;
}

void twinkle() {
    DebugPrint("Twinkle = %i\n", TwinkleFrame);
    PIX_SetTwinkleFrame(TwinkleFrame++);
    if (GAMEDATA* game = GetGame(KeyGame)) game->ModelDirty[kStarfieldModel] = kAllDirty;
}

void nextOpenGame() {
    for (int step = 1; step <= kGameNumbers; ++step) {
        const INT32 number = (KeyGame + step) % kGameNumbers;
        if (!GetGame(number)) continue;
        KeyGame = number;
        DebugPrint("KEYGAME = %i \n", KeyGame);
        return;
    }
}

void switchPixelSize() {
    if (PIX_GetPixelSize(PIX_CHANNEL1) == PIX_16) {
        DebugPrint("\nSetting pixel size PIX_32 \n");
        PIX_SetPixelSize(PIX_ALL_CHANNELS, PIX_32);
        SixteenBit = false;
    } else {
        DebugPrint("\nSetting pixel size PIX_16 \n");
        PIX_SetPixelSize(PIX_ALL_CHANNELS, PIX_16);
        SixteenBit = true;
    }
}

void extendedKey(std::uint8_t scanCode) {
    switch (scanCode) {
        case ScanF7: return switchPixelSize();
        case ScanF12:
            StandardKeys = true;
            LogMessage("\nUsing EXP keys\n");
            return;
    }
    const GAMEDATA* game = GetGame(KeyGame);
    if (game && game->GameStarted && TextureEditKey(scanCode)) return;
    DebugPrint("Special Key %i Hit\n", scanCode);
    PrintKeyHelp();
}

bool plainKey(QrcKeyCode key) {
    switch (key) {
        case ESC: RequestExit(); return true;
        case ' ': pauseProgram(); return true;
        case '\t': nextOpenGame(); return true;
        case 'M': ShowMemoryReport(); return true;
        case 'N':
            NetOutput = !NetOutput;
            DebugPrint("%s", NetOutput ? "NetOutput ON  \n" : "NetOutput OFF \n");
            return true;
        case 'w': PIX_RunDebugger(); return true;
        case '\r': markVisibilityDirty(); return true;
        case kTwinkleKey: twinkle(); return true;
    }
    return toggleKey(key) || volumeKey(key);
}

}  // namespace

void HandleOperatorKeys() {
    FindKeyGame();
    if (!pc::keyWaiting()) return;
    const pc::Keystroke stroke = pc::bios::readKey();
    if (stroke.character == 0 || stroke.character == pc::Keystroke::kGreyKey) return extendedKey(stroke.scanCode);
    const QrcKeyCode key = stroke.character;
    if (plainKey(key) || HandleGameKey(key)) return;
    DebugPrint("Key %i Hit\n", key);
    PrintKeyHelp();
}

void PrintKeyHelp() {
    constexpr std::string_view kHelp[] = {
        "         ESC      Quit program                                     \n",
        "         q        Quit current game                                \n",
        "         SPACE    Pause                                            \n",
        "         F1-4     Select player 1 to 4                             \n",
        "         F5       Select all players                               \n",
        "         F6       Start game for player                            \n",
        "         F7       Toggle 24/16 bit mode                            \n",
        "         F9       Toggle continual credit mode                     \n",
        "         F12      Toggle Standard Keys                             \n",
        "         < >      FX volume up/down                                \n",
        "         . ,      CD volume up/down                                \n",
        "         h,j      MIC volume up/down                               \n",
        "         H,J      MICNET volume up/down                            \n",
        "         a,z      Offset View up/down     }                        \n",
        "         s,x      Offset View north/south } does not move player !!\n",
        "         d,c      Offset View east/west   }                        \n",
        "         r        Reset view offsets                               \n",
        "         [ ]      CD Track down/up                                    \n",
    };
    for (const std::string_view line : kHelp) DebugPrint("%s", line);
}

}  // namespace plh
