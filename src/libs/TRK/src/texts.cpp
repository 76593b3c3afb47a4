// The library's version markers and error texts.
#include "markers.h"
#include "qrcerror.h"
#include "qrcversion.h"
#include "trk.h"

namespace {

constexpr auto kMarkers = qrc::Markers::library("TRK", TRK_VERSION);

constexpr qrc::ErrorText kTexts[] = {
    {TRK_OK, "No error"},
    {TRK_ERR_OPEN, "Cannot open tracker"},
    {TRK_ERR_NOT_OPEN, "Tracker not open"},
    {TRK_ERR_SENSOR_NOT_ACTIVE, "Sensor not active"},
    {TRK_ERR_CONSOLE_TYPE, "Illegal console type"},
    {TRK_ERR_TRACKER_TYPE, "Illegal tracker type"},
    {TRK_ERR_SERIAL_PORT, "Illegal serial port"},
    {TRK_ERR_REAL_MEMORY, "Cannot allocate real memory"},
    {TRK_ERR_SEGMENT, "Segment error"},
    {TRK_ERR_CONFIG_UPDATE, "Illegal config update"},
    {TRK_ERR_NOT_RESPONDING, "Tracker not responding"},
    {TRK_ERR_SENSOR, "Illegal sensor value"},
    {TRK_ERR_VALUE, "Illegal value"},
    {TRK_ERR_BAUD_RATE, "Illegal baud rate"},
    {TRK_ERR_CONFIG_FILE, "Could not open config file"},
    {TRK_ERR_TOKEN, "Illegal token"},
    {TRK_ERR_GENERAL, "General error"},
    {TRK_ERR_CARD, "Illegal card"},
    {TRK_ERR_SYNC, "Illegal sync"},
    {TRK_ERR_ADDRESS, "Illegal address"},
    {TRK_ERR_DATA, "Illegal data"},
    {TRK_ERR_VERSION, "Bad version"},
    {TRK_ERR_FREQUENCY, "Illegal frequency"},
};
constexpr qrc::ErrorTable kErrors{"TRK", kTexts};

}  // namespace

void TRKI_Dummy() { kMarkers.keep(); }
void TRK_PrintVersion() { kMarkers.printVersion(); }
void TRK_PrintError(INT32 code) { kErrors.printUpperCase(code); }
const CHAR* TRK_GetErrorText(INT32 code) { return kErrors.text(code); }
