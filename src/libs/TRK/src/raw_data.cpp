// A program's own dialogue with the cards.
#include <algorithm>

#include "config.h"
#include "insidetrak.h"
#include "log.h"
#include "qrcmask.h"
#include "spacepad.h"

namespace {

bool hasPorts(const TRKCARD& card) {
    return card.ioAddress != 0 && (card.trackerType == INSIDETRAK || card.trackerType == SPACEPAD);
}

}  // namespace

INT32 TRK_SendRawData(UINT32 card, INT32 size, const UINT8* data) {
    const pc::ByteSpan bytes(data, std::max(size, 0));
    for (const int index : qrc::bitsOf(card)) {
        const TRKCARD& target = TRKI_config.cardConfig[index];
        if (!hasPorts(target)) continue;
        if (target.trackerType == SPACEPAD)
            TRKI_SP_SendData(target.ioAddress, bytes);
        else
            TRKI_IT_SendData(target.ioAddress, pc::charactersOf(bytes));
    }
    return TRK_OK;
}

INT32 TRK_GetRawData(UINT32 card, UINT32 maxBytes, VOID* data) {
    TRKI_PrintToLogFile("Getting raw tracker data for card %d, max size of %d\n", card, maxBytes);
    pc::Bytes reply;
    for (const int index : qrc::bitsOf(card)) {
        const TRKCARD& source = TRKI_config.cardConfig[index];
        if (!hasPorts(source)) continue;
        const auto read = source.trackerType == SPACEPAD ? TRKI_SP_GetData : TRKI_IT_GetData;
        reply = trk::bytesOf(read(source.ioAddress, maxBytes / sizeof(UINT16)));
        std::ranges::copy(reply, static_cast<UINT8*>(data));
    }
    TRKI_PrintToLogFile("All done getting data\n");
    return static_cast<INT32>(reply.size());
}

INT32 TRK_GetRawData(UINT32 card, VOID* data) { return TRK_GetRawData(card, TRK_RAW_BYTES, data); }
