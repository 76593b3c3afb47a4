// Moving words to and from a SpacePad.
#include "log.h"
#include "pc/ports.h"
#include "spacepad.h"

namespace {

namespace sp = reg::spacepad;
using trk::Words;

constexpr FLOAT32 kAcceptSeconds = 2;

bool waitUntilReady(UINT32 address) {
    return trk::waitFor(kAcceptSeconds, [&] { return pc::in16(address + sp::Status) & sp::kAcceptsWord; });
}

Words readWaiting(UINT32 address, std::size_t mostWords) {
    Words words;
    while (words.size() < mostWords && (pc::in16(address + sp::Status) & sp::kReplyWaiting))
        words.push_back(pc::in16(address + sp::Data));
    return words;
}

Words logged(Words words) {
    if (TRKI_logFp.isOpen() && !words.empty()) {
        const pc::Bytes bytes = trk::bytesOf(words);
        TRKI_PrintToLogFile("%ld bytes received  ", bytes.size());
        TRKI_PrintToLogFile("   %s\n", TRKI_FormatData(bytes));
    }
    return words;
}

}  // namespace

void TRKI_SP_Reset(UINT32 address) {
    pc::out16(address + sp::Status, sp::kHoldInReset);
    pc::out16(address + sp::Status, sp::kRun);
    waitUntilReady(address);
}

INT32 TRKI_SP_SendData(UINT32 address, pc::ByteSpan bytes) {
    TRKI_PrintToLogFile("Send %ld bytes to 0x%lx %s\n", bytes.size(), address, TRKI_FormatData(bytes));
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        if (!waitUntilReady(address)) return TRK_ERR_NOT_RESPONDING;
        const UINT16 word = bytes[i] << 8 | (i + 1 < bytes.size() ? bytes[i + 1] : 0);
        TRKI_PrintToLogFile("Send Word 0x%lx\n", word);
        pc::out16(address + sp::Data, word);
    }
    return TRK_OK;
}

Words TRKI_SP_GetData(UINT32 address, std::size_t mostWords) { return logged(readWaiting(address, mostWords)); }

Words TRKI_SP_GetDataTimed(FLOAT32 seconds, UINT32 address, std::size_t wantedWords) {
    return logged(trk::readWithin(seconds, wantedWords, [&](std::size_t most) { return readWaiting(address, most); }));
}
