// The experience frame, which every game runs inside: its "/v" switches, the players' credits, the
// operator's keys and screens, the decision to end, and the exit script for the site's batch files.
// `players` is a mask, bit i for player i + 1; where one player is meant, it is the lowest.
#pragma once

#include <span>
#include <string_view>

#include "exp_screen.h"
#include "key.h"
#include "pc/format.h"
#include "qrctypes.h"

inline constexpr CHAR EXP_VERSION[] = "01.02.26";

enum : INT32 {
    EXP_ERR_TOKEN = -1,
    EXP_ERR_OPEN = -15000,
    EXP_ERR_NOT_OPEN = -15001,
    EXP_ERR_CONFIG_FILE = -15003,
    EXP_ERR_VERSION = -15212,
    EXP_ERR_VIDEO = -15213,
    EXP_ERR_SERIAL_TRACK = -15214,
    EXP_ERR_GENERAL = -15900,
};

enum : UINT32 {
    EXP_SCREEN_VGA,   // 640x480 in 16 colours
    EXP_SCREEN_TEXT,  // 80x50
    EXP_SCREEN_NONE,  // whatever text mode the program sets
};

#pragma pack(push, 1)
struct EXPCONFIG {
    INT32 version;
    CHAR versionString[9];
    VBOOL debug;
    VBOOL open;
    UINT32 screenMode;  // the only field that EXP_UpdateConfig takes over; set it before EXP_Open
};
#pragma pack(pop)
static_assert(sizeof(EXPCONFIG) == 25);

INT32 EXP_Open(const CHAR* version);
// Writes expexit.bat into the directory named by qrctemp.
INT32 EXP_Close();
INT32 EXP_GetConfig(EXPCONFIG* config);
INT32 EXP_UpdateConfig(EXPCONFIG* config);
void EXP_PrintVersion();
void EXP_PrintError(INT32 code);
const CHAR* EXP_GetErrorText(INT32 code);  // null for an unknown code

INT32 EXP_DefineExperience(const CHAR* code, const CHAR* version);
// Acts on the frame's own switches and makes them empty strings.
void EXP_CheckArguments(int argc, char** argv);

// Ending

// Call it once a pass of the main loop: it also runs the anti-theft check and the credit screen.
VBOOL EXP_CheckExit();
// Whether the key is ESC or Q; if so, it is noted for the exit script.
VBOOL EXP_ExitKey(QrcKey key);

INT32 EXPI_ReportError(std::string_view text);

// Asks for the exit, and keeps the text for the exit script.
template <class... Args>
INT32 EXP_ReportError(pc::Format<Args...> format, const Args&... arguments) {
    return EXPI_ReportError(pc::format(format, arguments...));
}

// The operator

// Offer it every key first. True if the frame has used the key.
VBOOL EXP_StandardKey(QrcKey key);
// The mask of the players that the operator has selected; all bits for all.
UINT32 EXP_GetCurrentPlayer();
// True while the volume screen is up, when the game must not draw.
VBOOL EXP_UsingScreen();

void EXP_InitVolumeScreen();
// True when the key has closed the screen.
VBOOL EXP_UpdateVolumeScreen(QrcKey key);

// Credits

// The kinds of credit. The first two are also the bits of a credit mode.
enum : INT32 { EXP_CREDIT_CONTINUAL = 1, EXP_CREDIT_DEVICE = 2, EXP_CREDIT_KEYBOARD = 4 };

VBOOL EXP_GetCredit(UINT32 players);
// Free play comes first, then a keyboard credit, then a coin.
VBOOL EXP_RemoveCredit(UINT32 players);
// The kind of the last credit taken, 0 before the first. These three give EXP_ERR_GENERAL for an empty mask.
INT32 EXP_GetLastCredit(UINT32 players);
INT32 EXP_GetCreditMode(UINT32 players, UINT32* mode);
INT32 EXP_SetCreditMode(UINT32 players, UINT32 mode);

// Headset backlights

struct EXPBACKLIGHT {
    INT32 strike;    // the level of a flash
    INT32 duration;  // how long to hold it, in milliseconds
    INT32 game;
    INT32 off;
};

// All zero until the first EXP_Open.
INT32 EXP_GetBacklightConfig(EXPBACKLIGHT* backlight);
// Reads [BACKLIGHTS] again, over the present values.
INT32 EXP_ReadBacklightConfig();

// The disc's descriptors, which say whose music its tracks are. Drives count from 1.

inline constexpr INT32 EXP_FIRST_SERIAL_FILE = 10000;

// The experience's audio tracks in order; all the disc's if it has no descriptor for the code. Returns how
// many were stored, which is never more than the list holds.
INT32 EXP_GetAudioTrackList(INT32 drive, const CHAR* code, std::span<INT32> tracks);
// The descriptors' numbers: a data track's own, or EXP_FIRST_SERIAL_FILE and up for the *.ser files.
INT32 EXP_GetSerialTracks(INT32 drive, std::span<INT32> numbers);
// The code in the first descriptor, cut to fit.
INT32 EXP_GetCDExperience(INT32 drive, std::span<CHAR> code);
