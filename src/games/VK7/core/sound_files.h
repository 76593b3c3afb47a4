// The sound script and the volumes file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/VK7/defs/sounds.h"
#include "qrctypes.h"

namespace vk7 {

inline constexpr INT32 kSoundFileMissing = -1;
inline constexpr INT32 kSoundFileIllegal = -2;

struct SoundScript {
    struct Entry {
        Sound sound;  // below kSoundNumbers
        std::string file;
        bool loops;
    };

    std::vector<Entry> entries;  // those before an illegal word are kept
    INT32 status = 0;            // or one of the two above, which has been reported
};

// A record that is cut off, or has a bad number or loop word, ends the program.
SoundScript readSoundScript(std::string_view path);

inline games::EnumArray<Volume, UINT8, kVolumeCount> volumes{};

INT32 SOUND_load_volumes();  // 0, or kSoundFileMissing

}  // namespace vk7
