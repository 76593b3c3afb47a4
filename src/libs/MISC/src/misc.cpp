#include "misc.h"

#include "config_section.h"
#include "file_layer.h"
#include "kob.h"
#include "qrcversion.h"
#include "timer_pool.h"

namespace {

constexpr auto kMarkers = qrc::Markers::library("MISC", MISC_VERSION);
constexpr INT32 kDefaultTimers = 100;

MISCCONFIG MISCI_config;
bool MISCI_config_initialised = false;

void MISCI_Dummy() { kMarkers.keep(); }

template <MISCSYSTEM Type>
INT32 setSystemType(pc::File*, MISCCONFIG& config) {
    config.systemType = Type;
    return 0;
}

constexpr qrc::Keyword<MISCCONFIG> kKeys[] = {
    {"TAVREL", setSystemType<MISC_TAVREL>},
    {"BRAKKA", setSystemType<MISC_BRAKKA>},
    {"SOLVANE", setSystemType<MISC_SOLVANE>},
    {"IBBICK", setSystemType<MISC_IBBICK>},
};

// The experience code stays: the statistics are saved under it after this library has closed.
INT32 readConfigOnce() {
    if (std::exchange(MISCI_config_initialised, true)) return 0;
    qrc::setVersion(MISCI_config, MISC_VERSION);
    MISCI_config.numTimers = kDefaultTimers;
    MISCI_config.systemType = MISC_BRAKKA;

    const qrc::SectionReport report = qrc::readSection("MISC", kKeys, MISCI_config);
    if (!report.fileFound) return MISC_ERR_CONFIG_FILE;
    return report.illegalToken ? MISC_ERR_TOKEN : 0;
}

bool changesFixedField(const MISCCONFIG& wanted) {
    return wanted.version != MISCI_config.version || pc::textOf(wanted.versionString) != MISC_VERSION ||
           wanted.debug != MISCI_config.debug;
}

}  // namespace

INT32 MISC_Open(const CHAR* expCode, const CHAR* version) {
    MISCI_Dummy();
    if (!qrc::isVersion(version, MISC_VERSION)) {
        MISC_PrintError(MISC_ERR_VERSION);
        return MISC_ERR_VERSION;
    }
    const INT32 status = readConfigOnce();
    if (!MISCI_config.open) KOB_Open();
    MISCI_config.open = TRUE;
    TIMEI_SetNumTimers(MISCI_config.numTimers);
    pc::copyText(MISCI_config.expCode, expCode ? expCode : "");
    FILEI_SetPaths(MISCI_config.expCode);
    return status;
}

INT32 MISC_Close() {
    MISCI_config_initialised = false;
    if (!MISCI_config.open) return MISC_ERR_NOT_OPEN;
    TIMEI_SetNumTimers(0);
    MISCI_config.open = FALSE;
    return KOB_Close();
}

INT32 MISC_GetConfig(MISCCONFIG* config) {
    const INT32 status = readConfigOnce();
    *config = MISCI_config;
    return status;
}

INT32 MISC_UpdateConfig(MISCCONFIG* config) {
    readConfigOnce();
    INT32 status = changesFixedField(*config) ? MISC_ERR_CONFIG_UPDATE : 0;
    if (const INT32 resized = TIMEI_SetNumTimers(config->numTimers); resized < 0) {
        status = resized;
    } else {
        MISCI_config.numTimers = config->numTimers;
    }
    *config = MISCI_config;
    return status;
}

void MISC_PrintVersion() { kMarkers.printVersion(); }
