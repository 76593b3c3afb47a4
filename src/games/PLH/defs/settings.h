// The operator's five settings as config.bin stores them: five little-endian 32-bit values, nothing else.
#pragma once

#include <array>
#include <cstdint>

namespace plh {

enum ConfigField { ConfigStart, ConfigTimeLimit, ConfigHiscores, ConfigNetwork, ConfigCamera, kConfigFields };

using ConfigValues = std::array<std::int32_t, kConfigFields>;

inline constexpr std::size_t kConfigFileBytes = kConfigFields * sizeof(std::int32_t);
static_assert(kConfigFileBytes == 20);

// The first row's two entries.
enum : std::int32_t { StartDefault, StartContinue };
enum : std::int32_t { HiscoresReset, HiscoresKeep };
enum LinkRole : std::int32_t { LinkNone, LinkMaster, LinkSlave, LinkCamera };

// What a missing or damaged file gives, field by field: 1:15 a level, the table kept, no link, no camera.
inline constexpr ConfigValues kBuiltInConfig{StartContinue, 2, HiscoresKeep, LinkNone, 0};
// What the menu's DEFAULT entry sets.
inline constexpr ConfigValues kDefaultConfig{StartDefault, 2, HiscoresKeep, LinkNone, 0};

inline constexpr std::array<std::int32_t, 5> kTimeLimitSeconds{45, 60, 75, 90, 105};
// How many values each field has, from 0.
inline constexpr std::array<std::int32_t, kConfigFields> kConfigChoices{2, 5, 2, 3, 2};

}  // namespace plh
