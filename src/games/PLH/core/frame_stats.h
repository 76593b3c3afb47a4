// What the statistics screen shows once a second, gathered by the modules that know it.
#pragma once

#include <array>

#include "games/PLH/core/program.h"
#include "qrctypes.h"

namespace plh {

inline UINT16 FramesPerSecond = 0;
inline UINT16 NetBytesPerFrame = 0;
inline std::array<INT32, kUnits> ModelsInView{};       // of each display unit's views, this frame
inline std::array<INT32, kUnits> SoundChannelsBusy{};  // of each unit's sound card
inline UINT32 SoundCardFreeMemory = 0;                 // 8-bit sample memory of card 1, read at start-up
inline UINT32 DosMemory = 0;                           // the largest free block at the last reading

}  // namespace plh
