// The memory watch: DOS memory once a second, and the report of every kind of free memory.
#include "games/PLH/core/frame_stats.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/shell/start_up.h"
#include "pc/dpmi.h"
#include "pix.h"
#include "snd.h"

namespace plh {

void ShowMemoryReport() {
    DebugPrint("RAM free (DPMI)    = %i  \n", pc::dpmi::largestFreeBlock());
    DebugPrint("PIX memory free    = %ld \n", PIX_GetFreeMemory());
    SNDFREEMEM sound{};
    SND_ReturnFreeMem(&sound, 1);
    DebugPrint("SND Free 8-bit mem = %ld \n", sound.free8Bit);
}

void CheckMemory() {
    constexpr INT32 kLowMemory = 100000;
    constexpr INT32 kNoticeableLoss = 1000;
    const auto now = static_cast<INT32>(pc::dpmi::largestFreeBlock());
    const auto before = static_cast<INT32>(DosMemory);
    if (before != 0 && now < kLowMemory && std::abs(before - now) > kNoticeableLoss) {
        DebugPrint("\a\a\a\a\a\a\a\a\a\aMemory lost..... Was %i, Now %i    = %i bytes disappeared \n", before, now,
                   before - now);
    }
    DosMemory = static_cast<UINT32>(now);
}

}  // namespace plh
