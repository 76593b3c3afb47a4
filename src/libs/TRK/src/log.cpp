#include "log.h"

#include <algorithm>

#include "trk.h"

namespace {

constexpr std::size_t kMostBytesShown = 999;

}  // namespace

constinit qrc::LogFile TRKI_logFp{"trk.log"};

INT32 TRK_OpenLog() { return TRKI_logFp.open() ? TRK_OK : TRK_ERR_GENERAL; }

INT32 TRK_CloseLog() {
    TRKI_logFp.close();
    return TRK_OK;
}

std::string TRKI_FormatData(pc::ByteSpan bytes) {
    std::string text;
    for (const UINT8 byte : bytes.first(std::min(bytes.size(), kMostBytesShown)))
        text += byte >= ' ' && byte <= '}' ? std::string(1, byte) : pc::format("[%02lx]", byte);
    return text;
}

std::string TRKI_FormatDataByteSwap(pc::ByteSpan bytes) {
    pc::Bytes swapped(bytes.begin(), bytes.end());
    for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
    return TRKI_FormatData(swapped);
}
