// The library's version markers and error texts.
#include "ctrl.h"
#include "markers.h"
#include "qrcerror.h"
#include "qrcversion.h"

namespace {

constexpr auto kMarkers = qrc::Markers::library("CTRL", CTRL_VERSION);

constexpr qrc::ErrorText kTexts[] = {
    {CTRL_OK, "No error"},
    {CTRL_ERR_OPEN, "Cannot open CTRL library"},
    {CTRL_ERR_OPEN_CARD, "Cannot open format card"},
    {CTRL_ERR_NOT_OPEN, "CTRL library not open"},
    {CTRL_ERR_CONFIG_FILE, "Could not open config file"},
    {CTRL_ERR_NOT_RESPONDING, "CTRL hardware not responding"},
    {CTRL_ERR_CONFIG_UPDATE, "Illegal config update"},
    {CTRL_ERR_OPERATION, "Illegal operation"},
    {CTRL_ERR_JOYSTICK, "Illegal joystick"},
    {CTRL_ERR_GENERAL, "General error"},
    {CTRL_ERR_TIMEOUT, "Timeout"},
    {CTRL_ERR_FORMAT, "Illegal format"},
    {CTRL_ERR_VALUE, "Illegal value"},
    {CTRL_ERR_TOKEN, "Illegal token"},
    {CTRL_ERR_PLAYER, "Illegal player"},
    {CTRL_ERR_SIGNAL, "Illegal signal"},
    {CTRL_ERR_CHANNEL, "Illegal channel"},
    {CTRL_ERR_VOLUME, "Illegal volume"},
    {CTRL_ERR_ADDRESS, "Illegal address"},
    {CTRL_ERR_CARD, "Illegal card"},
    {CTRL_ERR_FILE, "Illegal file"},
    {CTRL_ERR_VERSION, "Bad version"},
    {CTRL_ERR_BACKLIGHT, "Backlight disabled"},
    {CTRL_ERR_NO_FORMAT_D, "Format D not found"},
    {CTRL_ERR_NO_FORMAT_C, "Format C not found"},
    {CTRL_ERR_SECURITY, "Security check failed"},
};
constexpr qrc::ErrorTable kErrors{"CTRL", kTexts};

}  // namespace

void CTRLI_Dummy() { kMarkers.keep(); }
void CTRL_PrintVersion() { kMarkers.printVersion(); }
void CTRL_PrintError(INT32 code) { kErrors.printUpperCase(code); }
const CHAR* CTRL_GetErrorText(INT32 code) { return kErrors.text(code); }
