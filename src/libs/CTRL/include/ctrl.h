// The control-board library: the players' lights, headsets, sticks, buttons, coins and audio mixer,
// all served by the format cards. `players` is a mask: bit i for player i + 1, CTRL_ALL_PLAYERS for all.
// Readings of several players or items are stored one after the other, lowest bit first.
#pragma once

#include "qrctypes.h"

inline constexpr CHAR CTRL_VERSION[] = "01.03.51";

inline constexpr UINT32 CTRL_MAX_CARDS = 32;
inline constexpr UINT32 CTRL_MAX_PLAYERS = 32;
inline constexpr UINT32 CTRL_ALL_PLAYERS = 0xFFFFFFFF;

inline constexpr INT32 CTRL_OK = 0;
inline constexpr INT32 CTRL_ERR_OPEN = -6000;
inline constexpr INT32 CTRL_ERR_NOT_OPEN = -6001;
inline constexpr INT32 CTRL_ERR_CONFIG_FILE = -6002;
inline constexpr INT32 CTRL_ERR_OPEN_CARD = -6003;
inline constexpr INT32 CTRL_ERR_NOT_RESPONDING = -6150;
inline constexpr INT32 CTRL_ERR_TIMEOUT = -6151;
inline constexpr INT32 CTRL_ERR_SECURITY = -6152;
inline constexpr INT32 CTRL_ERR_NO_FORMAT_D = -6153;  // the card's processor is not running
inline constexpr INT32 CTRL_ERR_NO_FORMAT_C = -6154;  // the card did not identify itself
inline constexpr INT32 CTRL_ERR_CONFIG_UPDATE = -6200;
inline constexpr INT32 CTRL_ERR_OPERATION = -6202;
inline constexpr INT32 CTRL_ERR_JOYSTICK = -6203;
inline constexpr INT32 CTRL_ERR_FORMAT = -6204;
inline constexpr INT32 CTRL_ERR_VALUE = -6205;
inline constexpr INT32 CTRL_ERR_TOKEN = -6207;
inline constexpr INT32 CTRL_ERR_PLAYER = -6208;
inline constexpr INT32 CTRL_ERR_SIGNAL = -6211;
inline constexpr INT32 CTRL_ERR_CHANNEL = -6212;
inline constexpr INT32 CTRL_ERR_VOLUME = -6213;
inline constexpr INT32 CTRL_ERR_ADDRESS = -6214;
inline constexpr INT32 CTRL_ERR_CARD = -6215;
inline constexpr INT32 CTRL_ERR_FILE = -6216;
inline constexpr INT32 CTRL_ERR_VERSION = -6217;
inline constexpr INT32 CTRL_ERR_BACKLIGHT = -6218;
inline constexpr INT32 CTRL_ERR_GENERAL = -6900;

// The library and its configuration

inline constexpr UINT32 CTRL_FORMAT_CARD = 1;
inline constexpr UINT32 CTRL_NO_FORMAT = 2;

inline constexpr UINT32 CTRL_GLOAMCAP_MONO = 1;
inline constexpr UINT32 CTRL_GLOAMCAP_STEREO = 2;

inline constexpr UINT32 CTRL_FLAG_TEST_PROCESSOR = 0x1;

struct CTRLCARD {
    UINT32 formatType;      // CTRL_FORMAT_CARD or CTRL_NO_FORMAT
    INT32 firmwareVersion;  // times 100
    VBOOL open;
    UINT32 ioAddress;
    UINT32 memAddress;
    UINT32 gloamcapState;  // CTRL_GLOAMCAP_MONO or CTRL_GLOAMCAP_STEREO
    UINT32 activePlayers;
    INT32 micOffset;  // added to the microphone's level in the mixer
    UINT32 flags;
};

struct CTRLCONFIG {
    INT32 version;
    CHAR versionString[9];
    VBOOL debug;
    VBOOL open;
    UINT32 activePlayers;
    UINT32 numCards;
    CTRLCARD cardConfig[CTRL_MAX_CARDS];
};

// Opens the library even when a card or a configuration line fails; only a wrong version does not.
INT32 CTRL_Open(const CHAR* version);
INT32 CTRL_Close();
INT32 CTRL_GetConfig(CTRLCONFIG* config);
// Takes each card's micOffset and, while closed, its type and addresses; then copies the result back.
INT32 CTRL_UpdateConfig(CTRLCONFIG* config);
void CTRL_PrintVersion();
void CTRL_PrintError(INT32 code);
const CHAR* CTRL_GetErrorText(INT32 code);  // null for an unknown code

// Lights, headset and siren

inline constexpr UINT32 CTRL_LIGHT1 = 0x1;
inline constexpr UINT32 CTRL_LIGHT2 = 0x2;
inline constexpr UINT32 CTRL_LIGHT3 = 0x4;
inline constexpr UINT32 CTRL_LIGHT4 = 0x8;
inline constexpr UINT32 CTRL_ALL_LIGHTS = 0xF;

inline constexpr UINT32 CTRL_OFF = 0;  // of a light or an audio switch
inline constexpr UINT32 CTRL_ON = 1;
inline constexpr UINT32 CTRL_FLASH = 2;

// Each command to a card takes 10 ms: call the setters on events, not every frame.
INT32 CTRL_SetLights(UINT32 players, UINT32 lights, UINT32 state);
INT32 CTRL_GetLights(UINT32 players, UINT32 lights, UINT32* states);
INT32 CTRL_SetGloamcapBrightness(UINT32 players, UINT8 level);
INT32 CTRL_GetGloamcapBrightness(UINT32 players, UINT8* levels);
// Drives one of the eight open-collector lines and releases the other seven.
INT32 CTRL_SetCounterOutput(UINT32 players, UINT8 bit, UINT8 value);
// Sounds the siren of every card with a pulled headset or joystick plug. Nothing here stops it again.
INT32 CTRL_CheckSecurity();

// Inputs

inline constexpr UINT32 CTRL_JOYSTICK1 = 0x1;  // a sit-down pod's left stick
inline constexpr UINT32 CTRL_JOYSTICK2 = 0x2;  // its right stick
inline constexpr UINT32 CTRL_JOYSTICK3 = 0x4;  // a stand-up pod's tracked stick: buttons only
inline constexpr UINT32 CTRL_ALL_JOYSTICKS = 0x7;

inline constexpr UINT32 CTRL_JOY_TRIGGER = 0x1;
inline constexpr UINT32 CTRL_JOY_TOP = 0x2;

inline constexpr UINT32 CTRL_FLEXOR_RIGHT = 0x1;
inline constexpr UINT32 CTRL_FLEXOR_LEFT = 0x2;
inline constexpr UINT32 CTRL_FLEXOR_CENTRE = 0x4;

inline constexpr UINT32 CTRL_BUTTON1 = 0x1;  // start
inline constexpr UINT32 CTRL_BUTTON2 = 0x2;  // start a linked game
inline constexpr UINT32 CTRL_BUTTON3 = 0x4;
inline constexpr UINT32 CTRL_BUTTON4 = 0x8;

struct CTRLJOYDATA {
    INT8 xval;  // 0 at the centre, positive to the right
    INT8 yval;  // positive forwards
    UINT32 buttons;
};

struct CTRLFLEXORDATA {
    UINT8 pad[4];
    UINT32 buttons;
};

INT32 CTRL_GetJoystick(UINT32 players, UINT32 joysticks, CTRLJOYDATA* data);
INT32 CTRL_GetFlexor(UINT32 players, CTRLFLEXORDATA* data);
// Stores a word for every bit of the mask, card or no card. Bits 4 to 19 are the card's other switches.
INT32 CTRL_GetButton(UINT32 players, UINT32* buttons);
INT32 CTRL_GetMic(UINT32 players, UINT8* levels);  // the peak since the last call
INT32 CTRL_GetAnalogue(UINT32 players, UINT32 inputs, UINT8* values);

// Forced buttons show in the next reading, once.
INT32 CTRL_ForceButton(UINT32 players, UINT32 buttons);
INT32 CTRL_ForceJoystickButton(UINT32 players, UINT32 joysticks, UINT32 buttons);

// Credits

inline constexpr UINT32 CTRL_CREDIT_NONE = 0x0;
inline constexpr UINT32 CTRL_CREDIT_COIN = 0x1;
inline constexpr UINT32 CTRL_CREDIT_FREE = 0x2;

INT32 CTRL_SetCreditMode(UINT32 mode);
// Both give 1 for a credit, 0 for none, or a negative code: compare with 1.
INT32 CTRL_GetCredit(UINT32 players);
INT32 CTRL_RemoveCredit(UINT32 players);

// The audio mixer

inline constexpr UINT32 CTRL_SIGNAL_FX = 0x001;
inline constexpr UINT32 CTRL_SIGNAL_CD = 0x002;
inline constexpr UINT32 CTRL_SIGNAL_AUX1 = 0x004;
inline constexpr UINT32 CTRL_SIGNAL_AUX2 = 0x008;
inline constexpr UINT32 CTRL_SIGNAL_MIC = 0x010;
inline constexpr UINT32 CTRL_SIGNAL_MICNET = 0x020;
inline constexpr UINT32 CTRL_SIGNAL_EXTERNAL = 0x040;  // the two mix buses are sources too
inline constexpr UINT32 CTRL_SIGNAL_GLOAMCAP = 0x080;
inline constexpr UINT32 CTRL_SIGNAL_EXTERNAL_MASTER = 0x100;
inline constexpr UINT32 CTRL_SIGNAL_GLOAMCAP_MASTER = 0x200;
inline constexpr UINT32 CTRL_ALL_SIGNALS = 0x3FF;

inline constexpr UINT32 CTRL_TO_EXTERNAL = CTRL_SIGNAL_EXTERNAL;
inline constexpr UINT32 CTRL_TO_GLOAMCAP = CTRL_SIGNAL_GLOAMCAP;

inline constexpr UINT32 CTRL_LEFT = 0x1;
inline constexpr UINT32 CTRL_RIGHT = 0x2;
inline constexpr UINT32 CTRL_BOTH_CHANNELS = 0x3;

inline constexpr UINT32 CTRL_LIMIT_MIN = 0x1;  // the volume at fade 0
inline constexpr UINT32 CTRL_LIMIT_MAX = 0x2;  // the volume at fade 1
inline constexpr UINT32 CTRL_BOTH_LIMITS = 0x3;

// A signal has one volume and fade wherever it goes, so these four ignore `destination`. The getters
// answer for the first player and signal of their masks.
INT32 CTRL_SetVolume(UINT32 players, UINT32 signals, UINT32 destination, UINT32 limits, UINT32 channels, UINT8 volume);
INT32 CTRL_GetVolume(UINT32 players, UINT32 signals, UINT32 destination, UINT32 limits, UINT32 channels, UINT8* volume);
INT32 CTRL_SetFade(UINT32 players, UINT32 signals, UINT32 destination, UINT32 channels, FLOAT32 fade);
INT32 CTRL_GetFade(UINT32 players, UINT32 signals, UINT32 destination, UINT32 channels, FLOAT32* fade);

// Each channel of a signal goes to one destination at most: switching it on for the other moves it.
INT32 CTRL_SetAudioSwitch(UINT32 players, UINT32 signals, UINT32 destinations, UINT32 channels, UINT32 on);
INT32 CTRL_GetAudioSwitch(UINT32 players, UINT32 signals, UINT32 destination, UINT32 channels, UINT32* on);

// Every volume and route as a text file; null names runfiles\volumes.
INT32 CTRL_SaveAudio(const CHAR* fileName);
INT32 CTRL_LoadAudio(const CHAR* fileName);

// The mixer's codes with the names that the settings file and the operator screens use.
struct CTRLMAP {
    UINT32 value;
    const CHAR* name;
};

inline constexpr CTRLMAP CTRLI_signalMap[] = {
    {CTRL_SIGNAL_FX, "FX"},
    {CTRL_SIGNAL_CD, "CD"},
    {CTRL_SIGNAL_AUX1, "AUX1"},
    {CTRL_SIGNAL_AUX2, "AUX2"},
    {CTRL_SIGNAL_MICNET, "MICNET"},
    {CTRL_SIGNAL_MIC, "MIC"},
    {CTRL_SIGNAL_EXTERNAL, "EXTERNAL"},
    {CTRL_SIGNAL_GLOAMCAP, "GLOAMCAP"},
    {CTRL_SIGNAL_EXTERNAL_MASTER, "EXTERNAL_MASTER"},
    {CTRL_SIGNAL_GLOAMCAP_MASTER, "GLOAMCAP_MASTER"},
};
inline constexpr CTRLMAP CTRLI_channelMap[] = {{CTRL_LEFT, "LEFT"}, {CTRL_RIGHT, "RIGHT"}};
inline constexpr CTRLMAP CTRLI_switchMap[] = {{CTRL_OFF, "OFF"}, {CTRL_ON, "ON"}};
inline constexpr CTRLMAP CTRLI_destinationMap[] = {{CTRL_TO_GLOAMCAP, "GLOAMCAP"}, {CTRL_TO_EXTERNAL, "EXTERNAL"}};

// Test access: the bytes of a card's window, by the card's index and a register number

inline constexpr UINT32 CTRL_NUM_REGISTERS = 32;
inline constexpr UINT32 CTRL_REG_CONSOLE_STATUS = 19;
inline constexpr UINT32 CTRL_REG_COMMAND = 23;  // the first that may be written
inline constexpr UINT32 CTRL_REG_LAMPS = 28;
inline constexpr UINT32 CTRL_REG_LAMP_FLASH = 29;

// The byte, or CTRL_ERR_VALUE for an unknown register, or CTRL_ERR_CARD for a slot without a format card.
INT32 CTRLI_FCD_ReadRegister(INT32 card, UINT32 number);
INT32 CTRLI_FCD_WriteRegister(INT32 card, UINT32 number, UINT8 value);
