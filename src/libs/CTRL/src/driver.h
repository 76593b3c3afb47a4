// The format-card driver. The CTRL_ functions of the same names describe what each operation does.
#pragma once

#include "ctrl.h"

inline constexpr UINT32 CTRLI_JOYSTICKS = 3;

// The next reading takes these and clears them.
extern UINT32 CTRLI_forceButton[CTRL_MAX_PLAYERS];
extern UINT32 CTRLI_forceJoystickButton[CTRL_MAX_PLAYERS][CTRLI_JOYSTICKS];

INT32 CTRLI_FCD_Open();
INT32 CTRLI_FCD_Close();

inline constexpr UINT32 CTRLI_COMMAND_DELAY = 10;  // milliseconds

// Waits for the mailbox of the card whose window is at that address, then posts the command. It does
// not wait for the command to be carried out.
INT32 CTRLI_FCD_SendCommand(UINT32 window, UINT8 command, UINT32 commandDelay = CTRLI_COMMAND_DELAY);
// The seconds that the last command waited for the mailbox; reading it clears it.
FLOAT32 CTRLI_FCD_GetTimeOutValue();

INT32 CTRLI_FCD_SetLights(UINT32 players, UINT32 lights, UINT32 state);
INT32 CTRLI_FCD_GetLights(UINT32 players, UINT32 lights, UINT32* states);
INT32 CTRLI_FCD_SetGloamcapBrightness(UINT32 players, UINT8 level);
INT32 CTRLI_FCD_GetGloamcapBrightness(UINT32 players, UINT8* levels);
INT32 CTRLI_FCD_SetCounterOutput(UINT32 players, UINT8 bit, UINT8 value);
INT32 CTRLI_FCD_PulseCounter(UINT32 players);
INT32 CTRLI_FCD_CheckSecurity();
INT32 CTRLI_FCD_GetCredit(UINT32 players);
INT32 CTRLI_FCD_RemoveCredit(UINT32 players);

INT32 CTRLI_FCD_ReadButton(UINT32 players, UINT32* buttons);
INT32 CTRLI_FCD_ReadJoystick(UINT32 players, UINT32 joysticks, CTRLJOYDATA* data);
INT32 CTRLI_FCD_GetFlexor(UINT32 players, CTRLFLEXORDATA* data);
INT32 CTRLI_FCD_GetMic(UINT32 players, UINT8* levels);
INT32 CTRLI_FCD_GetAnalogue(UINT32 players, UINT32 inputs, UINT8* values);

// Middle volumes, every source off, both masters on.
void CTRLI_FCD_ResetMixer(UINT32 card);
// Writes the card's changed signals to its mixer.
void CTRLI_FCD_UpdateMixer(UINT32 card);
INT32 CTRLI_FCD_SetVolume(UINT32 players, UINT32 signals, UINT32 limits, UINT32 channels, UINT8 volume);
INT32 CTRLI_FCD_GetVolume(UINT32 players, UINT32 signals, UINT32 limits, UINT32 channels, UINT8* volume);
INT32 CTRLI_FCD_SetFade(UINT32 players, UINT32 signals, UINT32 channels, FLOAT32 fade);
INT32 CTRLI_FCD_GetFade(UINT32 players, UINT32 signals, UINT32 channels, FLOAT32* fade);
INT32 CTRLI_FCD_SwitchAudio(UINT32 players, UINT32 signals, UINT32 destinations, UINT32 channels, UINT32 on);
INT32 CTRLI_FCD_GetAudioSwitch(UINT32 players, UINT32 signals, UINT32 destination, UINT32 channels, UINT32* on);
