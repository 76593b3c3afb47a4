// The library's life cycle, and what it sends to the cards at open and after an edit.
#include "trk.h"

#include <algorithm>
#include <utility>

#include "config.h"
#include "insidetrak.h"
#include "log.h"
#include "markers.h"
#include "no_tracker.h"
#include "pc/runtime.h"
#include "pc/scan.h"
#include "qrcversion.h"
#include "records.h"
#include "sensor_map.h"
#include "spacepad.h"

namespace {

constexpr UINT32 kDefaultStartUpMs = 2000;

bool TRKI_open = false;
bool TRKI_config_initialised = false;

// What the cards have yet to be told: a mask of cards, and three of sensors.
struct Updates {
    UINT32 sync = 0;
    UINT32 worldOffset = 0;
    UINT32 sensorOffset = 0;
    UINT32 hemisphere = 0;
};

// Only the call that does the reading learns of its errors.
INT32 readConfigOnce() {
    if (std::exchange(TRKI_config_initialised, true)) return TRK_OK;
    const INT32 result = TRKI_InitConfig();
    TRKI_PrepareSensorOffsets();
    return result;
}

Updates changesSince(const TRKCONFIG& before) {
    Updates updates;
    bool remapped = false;
    for (int i = 0; i < TRK_MAX_CARDS; ++i) {
        const TRKCARD &was = before.cardConfig[i], &is = TRKI_config.cardConfig[i];
        if (is.syncMode != was.syncMode) updates.sync |= 1u << i;
        if (!std::ranges::equal(is.sensorMap, was.sensorMap)) remapped = true;
    }
    for (int i = 0; i < TRK_MAX_SENSORS; ++i) {
        const TRKSENSOR &was = before.sensorConfig[i], &is = TRKI_config.sensorConfig[i];
        const bool moved = remapped || is.cardIndex != was.cardIndex;
        if (moved || is.worldOffset != was.worldOffset) updates.worldOffset |= 1u << i;
        if (moved || is.sensorOffset != was.sensorOffset) updates.sensorOffset |= 1u << i;
        if (moved || is.hemisphere != was.hemisphere) updates.hemisphere |= 1u << i;
    }
    return updates;
}

void setUpInsideTraks(const Updates& updates) {
    TRKI_IT_SetSync(updates.sync, &TRKI_config);
    TRKI_IT_SetWorldOffset(updates.worldOffset, &TRKI_config);
    TRKI_IT_SetSensorOffset(updates.sensorOffset, &TRKI_config);
    TRKI_IT_SetHemispheres(updates.hemisphere, &TRKI_config);
}

// Gives the SpacePads time to settle after the change of frequency.
void waitForStartUp(const std::optional<std::string>& setting) {
    if (!setting) {
        TRKI_PrintToLogFile("Tracker startup delay NOT specified using the default: (%d)\n", kDefaultStartUpMs);
        return pc::delay(kDefaultStartUpMs);
    }
    const INT32 milliseconds = std::max(pc::Scanner(*setting).integer().value_or(0), 0);
    TRKI_PrintToLogFile("Tracker delay specified and set to %d\n", milliseconds);
    pc::delay(milliseconds);
}

void setUpSpacePads() {
    const auto startUpDelay = pc::environmentVariable("trkdelay");
    if (startUpDelay) TRKI_PrintToLogFile("Tracker Delay environment variable = %s\n", *startUpDelay);

    TRKI_PrintToLogFile("About to set world offset\n");
    TRKI_SP_SetWorldOffset(TRK_ALL, &TRKI_config);
    TRKI_PrintToLogFile("About to set sensor offset\n");
    TRKI_SP_SetSensorOffset(TRK_ALL, &TRKI_config);
    TRKI_PrintToLogFile("About to set frequency\n");
    TRKI_SP_SetFrequency(TRK_ALL, &TRKI_config);
    waitForStartUp(startUpDelay);
    TRKI_PrintToLogFile("About to set metal compentsation\n");
    TRKI_SP_SetMetalCompensation(TRK_ALL);
    TRKI_PrintToLogFile("Tracker Reference Frame required\n");
    TRKI_SP_SetReferenceFrame(TRK_ALL, &TRKI_config);
}

}  // namespace

INT32 TRK_Open(const CHAR* version) {
    TRKI_Dummy();
    if (qrc::logRequested("TRK")) TRK_OpenLog();
    TRKI_PrintToLogFile("Opening tracker library v%s\n", TRK_VERSION);
    if (!qrc::isVersion(version, TRK_VERSION)) {
        TRK_PrintError(TRK_ERR_VERSION);
        TRKI_PrintToLogFile("TRK BAD VERSION\n");
        return TRK_ERR_VERSION;
    }

    INT32 result = TRK_OK;
    for (const auto step : {readConfigOnce, TRKI_IT_Open, TRKI_NT_Open, TRKI_SP_Open}) {
        if (const INT32 error = step()) result = error;
    }
    TRKI_RebuildSensorMaps();
    setUpInsideTraks({TRK_ALL, TRK_ALL, TRK_ALL, TRK_ALL});
    setUpSpacePads();

    TRKI_config.open = TRKI_open = true;
    TRKI_PrintToLogFile("Tracker Library Open complete\n\n\n");
    return result;
}

INT32 TRK_Close() {
    TRKI_PrintToLogFile("Closing tracker library\n");
    TRKI_config_initialised = false;
    if (!TRKI_open) return TRK_ERR_NOT_OPEN;

    TRKI_IT_Close();
    TRKI_SP_Close();
    TRKI_ClearSensorMaps();
    TRKI_config.open = TRKI_open = false;
    return TRK_CloseLog();
}

INT32 TRK_GetConfig(TRKCONFIG* config) {
    const INT32 result = readConfigOnce();
    *config = TRKI_config;
    return result;
}

INT32 TRK_UpdateConfig(TRKCONFIG* config) {
    readConfigOnce();
    const TRKCONFIG before = TRKI_config;
    const INT32 result = TRKI_TakeConfig(*config);
    TRKI_RebuildSensorMaps();
    TRKI_PrepareSensorOffsets();

    const Updates updates = changesSince(before);
    setUpInsideTraks(updates);
    TRKI_SP_SetWorldOffset(updates.worldOffset, &TRKI_config);
    TRKI_SP_SetSensorOffset(updates.sensorOffset, &TRKI_config);
    *config = TRKI_config;
    return result;
}
