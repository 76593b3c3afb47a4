#include "games/KORVA/scene/free_memory.h"

#include "pc/dpmi.h"
#include "pix.h"
#include "snd.h"
#include "txt.h"

namespace korva {

void MEM_show_free() {
    constexpr UINT32 kRow = 28;
    constexpr UINT8 kFirstCard = 1;
    TXT_PrintAt(13, kRow, "%u  ", PIX_GetFreeMemory());
    SNDFREEMEM sound{};
    SND_ReturnFreeMem(&sound, kFirstCard);
    TXT_PrintAt(42, kRow, "%d  ", sound.free8Bit);
    TXT_PrintAt(72, kRow, "%7u", pc::dpmi::largestFreeBlock());
}

}  // namespace korva
