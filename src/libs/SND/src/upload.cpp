// Reading records back from a card.
#include "host_command.h"
#include "pc/console.h"
#include "pc/timing.h"
#include "snd_records.h"

using namespace reg::sound_kernel;
using sndi::HostCommand;

namespace {

struct Manner {
    UINT16 ticks;
    UINT32 pauseMilliseconds;  // after each byte
    const CHAR* progressMark;
    bool reportsFailure;
};

constexpr Manner kProgramManner{SND_REPLY_TICKS, 7, "", false};
constexpr Manner kPatchManner{SND_REPLY_TICKS, 7, "", true};
constexpr Manner kHeaderManner{9, 5, "x", true};

INT32 readRecord(std::span<UINT8> bytes, const Manner& manner, UINT8 Player) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        pc::write(manner.progressMark);
        UINT16 value = 0;
        if (const INT32 error = SND_HostRead2(&value, manner.ticks, Player)) {
            if (manner.reportsFailure) pc::print("i = %d\n", i);
            return error;
        }
        bytes[i] = static_cast<UINT8>(value);
        pc::delay(manner.pauseMilliseconds);
    }
    return 0;
}

}  // namespace

INT32 SNDI_UploadProgram(UINT16 programNumber, UINT16 size, UINT8* bytes, UINT8 Player) {
    const auto number = static_cast<UINT8>(programNumber);
    if (const INT32 error = HostCommand(UploadProgram).byte(number).send(Player)) return error;
    return readRecord({bytes, size}, kProgramManner, Player);
}

INT32 SNDI_UploadPatch(UINT16 patchNumber, UINT16 size, UINT8* bytes, UINT8 Player) {
    if (const INT32 error = HostCommand(UploadPatch).number(patchNumber, 2).send(Player)) return error;
    return readRecord({bytes, size}, kPatchManner, Player);
}

INT32 SNDI_UploadHeader(UINT16 Number, UINT16 size, UINT8* bytes, UINT8 Player) {
    pc::print("Uploading header\n");
    if (const INT32 error = HostCommand(UploadHeader).number(Number, 2).send(Player)) return error;
    pc::print("Sent command.. about to read %d bytes\n", size);
    return readRecord({bytes, size}, kHeaderManner, Player);
}
