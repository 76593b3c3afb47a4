// The high-score table: ten entries of three initials and a score, best first, as runfiles\hiscores.bin
// keeps them: 80 bytes, each entry four name bytes (the last 0) and a little-endian 32-bit score.
#pragma once

#include <array>

#include "pc/bytes.h"
#include "qrctypes.h"

namespace plh {

struct HiscoreEntry {
    std::array<CHAR, 4> name{};
    INT32 score = 0;
};

inline constexpr int kHiscoreEntries = 10;
inline constexpr std::size_t kHiscoreFileBytes = kHiscoreEntries * 8;

inline std::array<HiscoreEntry, kHiscoreEntries> HiscoreTable{};

pc::Bytes HiscoreBytes(const std::array<HiscoreEntry, kHiscoreEntries>& table);

}  // namespace plh
