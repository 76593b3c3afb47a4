// The library's life cycle, what it answers itself, and the calls that it hands to the driver.
#include "ctrl.h"

#include <utility>

#include "cards.h"
#include "driver.h"
#include "markers.h"
#include "qrcmask.h"
#include "qrcversion.h"

namespace {

bool CTRLI_open = false;
bool CTRLI_config_initialised = false;
UINT32 CTRLI_creditMode = CTRL_CREDIT_COIN;

// Only the call that does the reading learns of its errors.
INT32 readConfigOnce() { return std::exchange(CTRLI_config_initialised, true) ? CTRL_OK : CTRLI_InitConfig(); }

INT32 byCreditMode(INT32 (*askCard)(UINT32), UINT32 players) {
    if (CTRLI_creditMode & CTRL_CREDIT_FREE) return 1;
    return CTRLI_creditMode & CTRL_CREDIT_COIN ? askCard(players) : 0;
}

}  // namespace

INT32 CTRL_Open(const CHAR* version) {
    CTRLI_Dummy();
    if (!qrc::isVersion(version, CTRL_VERSION)) {
        CTRL_PrintError(CTRL_ERR_VERSION);
        return CTRL_ERR_VERSION;
    }
    const INT32 configResult = readConfigOnce();
    CTRL_ForceButton(CTRL_ALL_PLAYERS, 0);
    CTRL_ForceJoystickButton(CTRL_ALL_PLAYERS, CTRL_ALL_JOYSTICKS, 0);
    const INT32 cardResult = CTRLI_FCD_Open();
    CTRL_LoadAudio(nullptr);  // a program need not have a settings file
    CTRLI_config.open = CTRLI_open = true;
    return cardResult != CTRL_OK ? cardResult : configResult;
}

INT32 CTRL_Close() {
    CTRL_SetGloamcapBrightness(CTRL_ALL_PLAYERS, 0);
    if (!CTRLI_open) return CTRL_ERR_NOT_OPEN;
    CTRLI_config.open = CTRLI_open = false;
    CTRLI_config_initialised = false;
    return CTRLI_FCD_Close();
}

INT32 CTRL_GetConfig(CTRLCONFIG* config) {
    const INT32 result = readConfigOnce();
    *config = CTRLI_config;
    return result;
}

INT32 CTRL_UpdateConfig(CTRLCONFIG* config) {
    readConfigOnce();
    const INT32 result = CTRLI_UpdateConfig(*config);
    *config = CTRLI_config;
    return result;
}

INT32 CTRL_SetCreditMode(UINT32 mode) {
    CTRLI_creditMode = mode;
    return CTRL_OK;
}

INT32 CTRL_GetCredit(UINT32 players) { return byCreditMode(CTRLI_FCD_GetCredit, players); }
INT32 CTRL_RemoveCredit(UINT32 players) { return byCreditMode(CTRLI_FCD_RemoveCredit, players); }

INT32 CTRL_ForceButton(UINT32 players, UINT32 buttons) {
    for (const int player : qrc::bitsOf(players)) CTRLI_forceButton[player] = buttons;
    return CTRL_OK;
}

INT32 CTRL_ForceJoystickButton(UINT32 players, UINT32 joysticks, UINT32 buttons) {
    for (const int player : qrc::bitsOf(players))
        for (const int stick : qrc::bitsOf(joysticks & CTRL_ALL_JOYSTICKS))
            CTRLI_forceJoystickButton[player][stick] = buttons;
    return CTRL_OK;
}

INT32 CTRL_SetLights(UINT32 players, UINT32 lights, UINT32 state) {
    return CTRLI_FCD_SetLights(players, lights, state);
}

INT32 CTRL_GetLights(UINT32 players, UINT32 lights, UINT32* states) {
    return CTRLI_FCD_GetLights(players, lights, states);
}

INT32 CTRL_SetGloamcapBrightness(UINT32 players, UINT8 level) {
    return CTRLI_FCD_SetGloamcapBrightness(players, level);
}

INT32 CTRL_GetGloamcapBrightness(UINT32 players, UINT8* levels) {
    return CTRLI_FCD_GetGloamcapBrightness(players, levels);
}

INT32 CTRL_SetCounterOutput(UINT32 players, UINT8 bit, UINT8 value) {
    return CTRLI_FCD_SetCounterOutput(players, bit, value);
}

INT32 CTRL_CheckSecurity() { return CTRLI_FCD_CheckSecurity(); }

INT32 CTRL_GetJoystick(UINT32 players, UINT32 joysticks, CTRLJOYDATA* data) {
    return CTRLI_FCD_ReadJoystick(players, joysticks, data);
}

INT32 CTRL_GetFlexor(UINT32 players, CTRLFLEXORDATA* data) { return CTRLI_FCD_GetFlexor(players, data); }

INT32 CTRL_GetButton(UINT32 players, UINT32* buttons) { return CTRLI_FCD_ReadButton(players, buttons); }

INT32 CTRL_GetMic(UINT32 players, UINT8* levels) { return CTRLI_FCD_GetMic(players, levels); }

INT32 CTRL_GetAnalogue(UINT32 players, UINT32 inputs, UINT8* values) {
    return CTRLI_FCD_GetAnalogue(players, inputs, values);
}

INT32 CTRL_SetVolume(UINT32 players, UINT32 signals, UINT32, UINT32 limits, UINT32 channels, UINT8 volume) {
    return CTRLI_FCD_SetVolume(players, signals, limits, channels, volume);
}

INT32 CTRL_GetVolume(UINT32 players, UINT32 signals, UINT32, UINT32 limits, UINT32 channels, UINT8* volume) {
    return CTRLI_FCD_GetVolume(players, signals, limits, channels, volume);
}

INT32 CTRL_SetFade(UINT32 players, UINT32 signals, UINT32, UINT32 channels, FLOAT32 fade) {
    return CTRLI_FCD_SetFade(players, signals, channels, fade);
}

INT32 CTRL_GetFade(UINT32 players, UINT32 signals, UINT32, UINT32 channels, FLOAT32* fade) {
    return CTRLI_FCD_GetFade(players, signals, channels, fade);
}

INT32 CTRL_SetAudioSwitch(UINT32 players, UINT32 signals, UINT32 destinations, UINT32 channels, UINT32 on) {
    return CTRLI_FCD_SwitchAudio(players, signals, destinations, channels, on);
}

INT32 CTRL_GetAudioSwitch(UINT32 players, UINT32 signals, UINT32 destination, UINT32 channels, UINT32* on) {
    return CTRLI_FCD_GetAudioSwitch(players, signals, destination, channels, on);
}
