// The [TRK] section. TRACKERn and SENSORn select what the keys after them apply to; until then a key
// applies to every card or sensor.
#include <algorithm>
#include <array>
#include <numbers>

#include "config.h"
#include "config_section.h"
#include "log.h"
#include "pc/scan.h"
#include "pc/text.h"
#include "qrcmask.h"
#include "registers/spacepad.h"
#include "spacepad.h"

namespace {

using qrc::bitsOf;

constexpr INT32 kDefaultFrequency = -6;
constexpr INT32 kBaudRates[] = {300, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

struct Word {
    const CHAR* name;
    INT32 value;
};
constexpr Word kTrackerTypes[] = {
    {"FASTRAK", FASTRAK},   {"INSIDETRAK", INSIDETRAK},       {"NO_TRACKER", NO_TRACKER},
    {"ULCT", ULCT},         {"FIXED_TRACKER", FIXED_TRACKER}, {"RANDOM_TRACKER1", RANDOM_TRACKER1},
    {"SPACEPAD", SPACEPAD},
};
constexpr Word kConsoleTypes[] = {
    {"BR", TRK_CONSOLE_BR}, {"SV", TRK_CONSOLE_SV},         {"DT", TRK_CONSOLE_DT},
    {"MZ", TRK_CONSOLE_MZ}, {"TAVREL", TRK_CONSOLE_TAVREL},
};
constexpr Word kSerialPorts[] = {{"COM1", TRK_COM1}, {"COM2", TRK_COM2}};
constexpr Word kSyncModes[] = {{"INTERNAL", TRK_SYNC_INTERNAL}, {"EXTERNAL", TRK_SYNC_EXTERNAL}};
constexpr Word kRoles[] = {{"MASTER", TRK_ROLE_MASTER}, {"SLAVE", TRK_ROLE_SLAVE}, {"OFF", TRK_ROLE_OFF}};
constexpr Word kComponents[] = {
    {"X", TRK_DATA_X},   {"Y", TRK_DATA_Y},   {"Z", TRK_DATA_Z},
    {"AZ", TRK_DATA_AZ}, {"EL", TRK_DATA_EL}, {"RL", TRK_DATA_RL},
};

std::optional<INT32> valueOf(std::span<const Word> words, std::string_view name) {
    for (const Word& word : words) {
        if (pc::equalsIgnoringCase(word.name, name)) return word.value;
    }
    return std::nullopt;
}

// The file, and the selected cards and sensors as masks.
struct Reader {
    std::string token() const {
        CHAR text[FILE_TOKEN_SIZE];
        return FILE_GetToken(file, text) == 0 ? text : "";
    }
    std::optional<INT32> word(std::span<const Word> words) const { return valueOf(words, token()); }
    std::optional<INT32> integer() const {
        INT32 value = 0;
        return FILE_GetInt(file, &value) == 0 ? std::optional(value) : std::nullopt;
    }
    bool floats(std::span<FLOAT32> values) const { return FILE_GetFloats(file, values.size(), values.data()) == 0; }

    // Stores the value if there is one, and otherwise returns the error.
    template <class Field, class Value>
    INT32 store(Field TRKCARD::*field, const std::optional<Value>& value, INT32 error) const {
        if (!value) return error;
        for (const int card : bitsOf(cards)) TRKI_config.cardConfig[card].*field = *value;
        return TRK_OK;
    }
    template <class Field, class Value>
    INT32 store(Field TRKSENSOR::*field, const std::optional<Value>& value, INT32 error) const {
        if (!value) return error;
        for (const int sensor : bitsOf(sensors)) TRKI_config.sensorConfig[sensor].*field = *value;
        return TRK_OK;
    }

    pc::File* file;
    UINT32 cards = TRK_ALL;
    UINT32 sensors = TRK_ALL;
};

std::optional<TRKREC> readPose(const Reader& reader) {
    std::array<FLOAT32, 6> numbers;
    if (!reader.floats(numbers)) return std::nullopt;
    const auto radians = [](FLOAT32 degrees) { return static_cast<FLOAT32>(degrees * std::numbers::pi / 180); };
    const auto [x, y, z, az, el, rl] = numbers;
    return TRKREC{x, y, z, radians(az), radians(el), radians(rl)};
}

std::optional<QRCVEC> readVector(const Reader& reader) {
    std::array<FLOAT32, 3> numbers;
    if (!reader.floats(numbers)) return std::nullopt;
    return QRCVEC{numbers[0], numbers[1], numbers[2]};
}

std::optional<INT32> readBaudRate(const Reader& reader) {
    const auto rate = reader.integer();
    return std::ranges::count(kBaudRates, rate.value_or(0)) ? rate : std::nullopt;
}

std::optional<INT32> readFrequency(const Reader& reader) {
    const std::string token = reader.token();
    if (pc::equalsIgnoringCase(token, "AUTO_SELECT")) return TRK_FREQUENCY_AUTO;
    pc::Scanner scanner(token);
    const INT32 number = scanner.integer().value_or(0);
    if (number < 1 || number > reg::spacepad::kFrequencies || !scanner.atEnd()) return std::nullopt;
    return -number;
}

INT32 readEnvironmentOffset(Reader& reader) {
    const INT32 result = reader.store(&TRKSENSOR::envOffset, readPose(reader), TRK_ERR_VALUE);
    TRKI_PrintToLogFile("Read Environment offset, returned %d\n", result);
    return result;
}

INT32 readConsoleType(Reader& reader) {
    const auto type = reader.word(kConsoleTypes);
    return type ? TRKI_SetConsoleType(*type) : TRK_ERR_CONSOLE_TYPE;
}

// A character for each logical sensor: "." for none, else the hardware sensor counted from "1".
INT32 readSensorMap(Reader& reader) {
    const std::string text = reader.token();
    if (text.empty()) return TRK_ERR_SENSOR;

    INT32 result = TRK_OK;
    std::array<UINT32, TRK_MAX_SENSORS> map{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.') continue;
        if (const int hardware = text[i] - '1'; hardware >= 0 && hardware < TRK_MAX_SENSORS && i < map.size())
            map[i] = 1u << hardware;
        else
            result = TRK_ERR_SENSOR;
    }
    for (const int card : bitsOf(reader.cards)) std::ranges::copy(map, TRKI_config.cardConfig[card].sensorMap);
    return result;
}

INT32 readSensorData(Reader& reader) {
    INT32 result = TRK_OK;
    UINT32 components = 0;
    FILE_GetNewLines(reader.file, TRUE);
    for (std::string name; !(name = reader.token()).empty();) {
        if (const auto component = valueOf(kComponents, name))
            components |= *component;
        else
            result = TRK_ERR_DATA;
    }
    FILE_GetNewLines(reader.file, FALSE);
    for (const int sensor : bitsOf(reader.sensors)) TRKI_config.sensorConfig[sensor].sensorData = components;
    return result;
}

INT32 readCompensation(const Reader& reader, INT32 (*set)(UINT32 sensor, FLOAT32 factor)) {
    FLOAT32 factor = 0;
    if (FILE_GetFloat(reader.file, &factor) != 0) return TRK_ERR_VALUE;
    for (const int sensor : bitsOf(reader.sensors)) {
        if (const INT32 error = set(sensor, factor)) return error;
    }
    return TRK_OK;
}

INT32 readFilterVm(Reader& reader) {
    FilterTable<INT32> numbers;
    if (FILE_GetInts(reader.file, numbers.size(), numbers.data()) != 0) return TRK_ERR_VALUE;
    FilterTable<UINT16> table;
    std::ranges::copy(numbers, table.begin());
    for (const int card : bitsOf(reader.cards)) TRKI_SP_SetDCFilterTableVm(card, table);
    return TRK_OK;
}

INT32 readFilterAlphas(const Reader& reader, INT32 (*set)(UINT32 card, const FilterTable<FLOAT32>& table)) {
    FilterTable<FLOAT32> table;
    if (!reader.floats(table)) return TRK_ERR_VALUE;
    for (const int card : bitsOf(reader.cards)) set(card, table);
    return TRK_OK;
}

struct Key {
    const CHAR* name;
    INT32 (*read)(Reader&);
};
constexpr Key kKeys[] = {
    {"CONSOLE_TYPE", readConsoleType},
    {"SENSOR_MAP", readSensorMap},
    {"IO_ADDRESS", [](Reader& r) { return r.store(&TRKCARD::ioAddress, r.integer(), TRK_ERR_ADDRESS); }},
    {"SERIAL_PORT", [](Reader& r) { return r.store(&TRKCARD::serialPort, r.word(kSerialPorts), TRK_ERR_SERIAL_PORT); }},
    {"SYNC_MODE", [](Reader& r) { return r.store(&TRKCARD::syncMode, r.word(kSyncModes), TRK_ERR_SYNC); }},
    {"BAUD_RATE", [](Reader& r) { return r.store(&TRKCARD::baudRate, readBaudRate(r), TRK_ERR_BAUD_RATE); }},
    {"FREQUENCY", [](Reader& r) { return r.store(&TRKCARD::frequency, readFrequency(r), TRK_ERR_FREQUENCY); }},
    {"FILTER_VM", readFilterVm},
    {"FILTER_ALPHA_MIN", [](Reader& r) { return readFilterAlphas(r, TRKI_SP_SetDCFilterTableAlphaMin); }},
    {"FILTER_ALPHA_MAX", [](Reader& r) { return readFilterAlphas(r, TRKI_SP_SetDCFilterTableAlphaMax); }},
    {"WORLD_OFFSET", [](Reader& r) { return r.store(&TRKSENSOR::worldOffset, readPose(r), TRK_ERR_VALUE); }},
    {"SENSOR_OFFSET", [](Reader& r) { return r.store(&TRKSENSOR::sensorOffset, readPose(r), TRK_ERR_VALUE); }},
    {"ENV_OFFSET", readEnvironmentOffset},
    {"HEMISPHERE", [](Reader& r) { return r.store(&TRKSENSOR::hemisphere, readVector(r), TRK_ERR_VALUE); }},
    {"MAP", [](Reader& r) { return r.store(&TRKSENSOR::transmitterRole, r.word(kRoles), TRK_ERR_ROLE); }},
    {"SENSOR_DATA", readSensorData},
    {"PARALLEL_COMPENSATION", [](Reader& r) { return readCompensation(r, TRKI_SP_SetParallelCompensation); }},
    {"PERPENDICULAR_COMPENSATION", [](Reader& r) { return readCompensation(r, TRKI_SP_SetPerpendicularCompensation); }},
};

INT32 setTrackerType(const Reader& reader, INT32 type) {
    if (reader.cards == TRK_ALL) return TRK_ERR_CARD;
    TRKCARD& card = TRKI_config.cardConfig[std::countr_zero(reader.cards)];
    card.trackerType = type;
    if (type == SPACEPAD && card.frequency == 0) card.frequency = kDefaultFrequency;
    return TRK_OK;
}

std::optional<INT32> numberAfter(std::string_view prefix, std::string_view key) {
    return key.starts_with(prefix) ? pc::Scanner(key.substr(prefix.size())).integer() : std::nullopt;
}

// A number out of range leaves nothing selected.
bool select(UINT32& mask, INT32 number, INT32 most) {
    const bool valid = number >= 1 && number <= most;
    mask = valid ? 1u << (number - 1) : TRK_ALL;
    return valid;
}

// Nothing for a key that is not the library's.
std::optional<INT32> readKey(Reader& reader, std::string_view key) {
    if (const auto number = numberAfter("TRACKER", key)) {
        if (!select(reader.cards, *number, TRK_MAX_CARDS)) return TRK_ERR_CARD;
        TRKI_config.numCards = std::min(TRKI_config.numCards + 1, TRK_MAX_CARDS);
        return TRK_OK;
    }
    if (const auto number = numberAfter("SENSOR", key))
        return select(reader.sensors, *number, TRK_MAX_SENSORS) ? TRK_OK : TRK_ERR_SENSOR;
    if (const auto type = valueOf(kTrackerTypes, key)) return setTrackerType(reader, *type);
    for (const Key& known : kKeys) {
        if (pc::equalsIgnoringCase(key, known.name)) return known.read(reader);
    }
    return std::nullopt;
}

}  // namespace

INT32 TRKI_ReadConfigFile() {
    qrc::ConfigSection section("TRK");
    if (!section.fileFound()) return TRK_ERR_CONFIG_FILE;

    Reader reader{section.file()};
    INT32 result = TRK_OK;
    while (const auto key = section.nextKey()) {
        if (const auto status = readKey(reader, *key)) {
            if (*status != TRK_OK) result = *status;
        } else {
            if (!section.allows(*key)) result = TRK_ERR_TOKEN;
            section.skipLine();
        }
    }
    return result;
}
