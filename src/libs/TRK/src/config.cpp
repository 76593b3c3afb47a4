#include "config.h"

#include <algorithm>
#include <numbers>

#include "pc/text.h"
#include "qrcversion.h"
#include "spacepad.h"

TRKCONFIG TRKI_config;

namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr INT32 kDefaultBaudRate = 19200;
constexpr INT32 kDefaultRoles[] = {TRK_ROLE_MASTER, TRK_ROLE_MASTER, TRK_ROLE_SLAVE, TRK_ROLE_SLAVE};

struct ConsolePreset {
    TRKREC worldOffset;
    QRCVEC hemisphere[2];  // of the sensors with an even index, and an odd one
};
constexpr ConsolePreset kConsoles[] = {
    {{-60, 380, 890, kPi, 0, kPi}, {{0, 0, -1}, {0, 0, -1}}},          // BR
    {{0, -500, 1250, 0, 0, 0}, {{0, 1, 0}, {0, 1, 0}}},                // SV
    {{-380, 890, 0, -kPi / 2, 0, kPi / 2}, {{-1, 0, 0}, {-1, 0, 1}}},  // DT
    {{0, 0, 1900, 0, 0, 0}, {{0, 0, -1}, {0, 0, -1}}},                 // MZ
    {{0, 0, 0, kPi, 0, kPi}, {{0, -1, 0}, {0, -1, 0}}},                // TAVREL
};

TRKCARD defaultCard() {
    TRKCARD card{.trackerType = NO_TRACKER,
                 .baudRate = kDefaultBaudRate,
                 .syncMode = TRK_SYNC_INTERNAL,
                 .activeSensors = TRK_ALL};
    for (int i = 0; i < TRK_MAX_SENSORS; ++i) card.sensorMap[i] = 1u << i;
    return card;
}

TRKSENSOR defaultSensor(int index) {
    return {.swSensorCode = 1u << index,
            .transmitterRole = index < std::ssize(kDefaultRoles) ? kDefaultRoles[index] : TRK_ROLE_OFF,
            .sensorData = TRK_DATA_ALL,
            .cardIndex = -1};
}

// Keeps the last refusal of an update.
struct Verdict {
    void refuseIf(bool wrong, INT32 code) {
        if (wrong) result = code;
    }
    void takeIf(bool allowed, INT32& field, INT32 wanted, INT32 code) {
        if (allowed) field = wanted;
        refuseIf(field != wanted, code);
    }

    INT32 result = TRK_OK;
};

void takeCard(TRKCARD& card, const TRKCARD& wanted, Verdict& verdict) {
    verdict.refuseIf(wanted.open != card.open || wanted.firmwareVersion != card.firmwareVersion ||
                         wanted.availableSensors != card.availableSensors,
                     TRK_ERR_CONFIG_UPDATE);
    verdict.takeIf(!card.open && wanted.trackerType >= FASTRAK && wanted.trackerType <= RANDOM_TRACKER1,
                   card.trackerType, wanted.trackerType, TRK_ERR_TRACKER_TYPE);
    verdict.takeIf(!card.open && (wanted.serialPort == TRK_COM1 || wanted.serialPort == TRK_COM2), card.serialPort,
                   wanted.serialPort, TRK_ERR_SERIAL_PORT);
    verdict.takeIf(wanted.syncMode == TRK_SYNC_INTERNAL || wanted.syncMode == TRK_SYNC_EXTERNAL, card.syncMode,
                   wanted.syncMode, TRK_ERR_SYNC);
    card.ioAddress = wanted.ioAddress;
    card.baudRate = wanted.baudRate;
    if (wanted.activeSensors != card.activeSensors) card.activeSensors = wanted.activeSensors & card.availableSensors;
    std::ranges::copy(wanted.sensorMap, card.sensorMap);
}

// Only what differs from `before` is an edit; the rest must not undo a new console type's preset.
void takeSensor(TRKSENSOR& sensor, const TRKSENSOR& wanted, const TRKSENSOR& before, Verdict& verdict) {
    verdict.refuseIf(wanted.swSensorCode != sensor.swSensorCode || wanted.hwSensorCode != sensor.hwSensorCode ||
                         wanted.cardIndex != sensor.cardIndex,
                     TRK_ERR_CONFIG_UPDATE);
    sensor.sensorData = wanted.sensorData;
    sensor.sensorOffset = wanted.sensorOffset;
    if (wanted.worldOffset != before.worldOffset) sensor.worldOffset = wanted.worldOffset;
    if (wanted.hemisphere != before.hemisphere) sensor.hemisphere = wanted.hemisphere;
}

}  // namespace

INT32 TRKI_InitConfig() {
    TRKI_config = {};
    qrc::setVersion(TRKI_config, TRK_VERSION);
    std::ranges::fill(TRKI_config.cardConfig, defaultCard());
    for (int i = 0; i < TRK_MAX_SENSORS; ++i) TRKI_config.sensorConfig[i] = defaultSensor(i);
    TRKI_SetConsoleType(TRK_CONSOLE_DT);
    TRKI_SP_InitialiseConfigurationValues();
    return TRKI_ReadConfigFile();
}

INT32 TRKI_SetConsoleType(INT32 consoleType) {
    if (consoleType < 0 || consoleType >= std::ssize(kConsoles)) return TRK_ERR_CONSOLE_TYPE;
    TRKI_config.consoleType = consoleType;
    for (int i = 0; i < TRK_MAX_SENSORS; ++i) {
        TRKI_config.sensorConfig[i].worldOffset = kConsoles[consoleType].worldOffset;
        TRKI_config.sensorConfig[i].hemisphere = kConsoles[consoleType].hemisphere[i % 2];
    }
    return TRK_OK;
}

INT32 TRKI_TakeConfig(const TRKCONFIG& wanted) {
    const TRKCONFIG before = TRKI_config;
    Verdict verdict;
    verdict.refuseIf(wanted.version != before.version || pc::textOf(wanted.versionString) != TRK_VERSION ||
                         wanted.debug != before.debug || wanted.activeSensors != before.activeSensors,
                     TRK_ERR_CONFIG_UPDATE);
    if (wanted.consoleType != before.consoleType)
        verdict.refuseIf(TRKI_SetConsoleType(wanted.consoleType) != TRK_OK, TRK_ERR_CONSOLE_TYPE);
    verdict.takeIf(wanted.numCards >= 0 && wanted.numCards <= TRK_MAX_CARDS, TRKI_config.numCards, wanted.numCards,
                   TRK_ERR_CARD);

    for (int i = 0; i < TRK_MAX_CARDS; ++i) takeCard(TRKI_config.cardConfig[i], wanted.cardConfig[i], verdict);
    for (int i = 0; i < TRK_MAX_SENSORS; ++i)
        takeSensor(TRKI_config.sensorConfig[i], wanted.sensorConfig[i], before.sensorConfig[i], verdict);
    return verdict.result;
}
