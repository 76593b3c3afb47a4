#include <limits>

#include "card.h"
#include "gate_array.h"
#include "log.h"
#include "pc/runtime.h"
#include "pc/timing.h"
#include "registers/sound_kernel.h"
#include "transfer.h"

using namespace reg::sound_card;

namespace {

constexpr UINT32 kSettleMilliseconds = 100;
constexpr INT32 kWakeUpTicks = 15 * pc::kClockTicksPerSecond;

pc::File SNDI_openSoundscapeFile(const CHAR* filename) {
    pc::File file(filename, pc::Access::Read);
    if (const auto directory = pc::environmentVariable("SNDCODE"); directory && !file) {
        file = pc::File(*directory + (directory->ends_with('\\') ? "" : "\\") + filename, pc::Access::Read);
    }
    if (file) SND_DebugPrint("Found and opened sound kernal\n");
    return file;
}

void setMode(sndi::GateArray gate, Mode mode) { gate.writeSelected((gate.read(Processor) & ~kModeMask) | mode); }

INT32 sendKernel(SNDPLAYERCONFIG& cfg, UINT8 Player, const CHAR* filename) {
    SND_DebugPrint("Assigning PC DMA Channels\n");
    const sndi::PcChannel channel(Player, /*prefer16Bit=*/true);
    if (!channel) return SND_ERR_NO_DMA_CHANNEL;
    SND_DebugPrint("Loading code using channel %d\n", channel.number());
    SNDI_OpenODIEchannel(SND_ODIE_KERNEL, channel.number(), Player);
    pc::delay(kSettleMilliseconds);
    setMode(sndi::GateArray(cfg.basePort), Download);

    pc::File file = SNDI_openSoundscapeFile(filename);
    if (!file) return SND_ERR_CODE_FILE;
    SND_DebugPrint("\nLoading Kernel");
    const auto sent = sndi::sendFile(file, std::numeric_limits<UINT32>::max(), channel, SND_ODIE_KERNEL, Player);
    cfg.kernalSize = static_cast<UINT16>(sent.bytes);
    return sent.error;
}

INT32 wakeUp(UINT16 basePort) {
    SND_DebugPrint("\nWaking up the card... ");
    pc::out8(basePort + HostControl, WakeUp);
    setMode(sndi::GateArray(basePort), Start);
    const INT32 start = pc::processClock();
    while (pc::in8(basePort + HostData) != reg::sound_kernel::Awake) {
        if (pc::processClock() - start >= kWakeUpTicks) {
            SND_DebugPrint("Card not responding\n");
            return SND_ERR_NO_REPLY;
        }
    }
    SND_DebugPrint("Card Awake\n");
    return 0;
}

}  // namespace

INT32 SND_LoadCode(SNDPLAYERCONFIG* cfg, UINT8 Player, const CHAR* filename) {
    const sndi::GateArray gate(cfg->basePort);
    setMode(gate, Held);
    gate.write(KernelDma, DmaIdle);
    gate.write(SampleDma, DmaIdle);

    INT32 result = sendKernel(*cfg, Player, filename);
    if (result == 0) result = wakeUp(cfg->basePort);
    SND_DebugPrint("Closing DMA Channel\n");
    SNDI_CloseDMAChannel(SND_ODIE_KERNEL, Player);
    SND_DebugPrint("Kernel Load returning %d\n", result);
    return result;
}
