#include "games/PLH/core/settings.h"

#include "games/PLH/core/messages.h"
#include "games/PLH/defs/files.h"
#include "pc/file.h"

namespace plh {

std::optional<ConfigValues> ParseConfig(pc::ByteSpan bytes) {
    if (bytes.size() < kConfigFileBytes) return std::nullopt;
    pc::ByteReader in(bytes);
    ConfigValues values;
    for (int field = 0; field < kConfigFields; ++field) {
        const std::int32_t value = in.i32();
        values[field] = value >= 0 && value < kConfigChoices[field] ? value : kBuiltInConfig[field];
    }
    return values;
}

pc::Bytes ConfigBytes(const ConfigValues& values) {
    pc::ByteWriter out;
    for (const std::int32_t value : values) out.u32(static_cast<std::uint32_t>(value));
    return out.bytes();
}

void LoadConfig() {
    Config = kBuiltInConfig;
    if (const auto bytes = pc::readFile(kConfigFile)) Config = ParseConfig(*bytes).value_or(kBuiltInConfig);
}

void SaveConfig() {
    if (!pc::saveFile(kConfigFile, ConfigBytes(Config))) LogMessage("Could not save the settings in %s", kConfigFile);
}

void TakeConfig() {
    TimeLimitSeconds = kTimeLimitSeconds[Config[ConfigTimeLimit]];
    KeepHiscores = Config[ConfigHiscores] == HiscoresKeep;
    LinkRoleSetting = static_cast<LinkRole>(Config[ConfigNetwork]);
    CameraFitted = Config[ConfigCamera] != 0;
}

void ApplyConfig() {
    LoadConfig();
    TakeConfig();
}

}  // namespace plh
