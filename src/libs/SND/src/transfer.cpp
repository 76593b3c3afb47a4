#include "transfer.h"

#include <algorithm>

#include "log.h"
#include "pc/console.h"
#include "pc/dma.h"
#include "pc/memory.h"
#include "pc/timing.h"

namespace sndi {
namespace {

constexpr INT32 kBlockTicks = 3 * pc::kClockTicksPerSecond;

std::optional<UINT8> assign(bool prefer16Bit) {
    UINT8 number = 0;
    return SNDI_AssignPCDMAChannel(&number, prefer16Bit) == 0 ? std::optional(number) : std::nullopt;
}

INT32 sendBlock(pc::ByteSpan block, UINT8 channel, UINT8 Odie, UINT8 Player) {
    pc::pokeBlock(SNDI_DMABuffer(), block);
    if (const INT32 error =
            SNDI_DMASetup(SNDI_DMARealBuffer(), block.size(), channel, SND_DMA_TO_CARD, SND_DMA_SINGLE)) {
        return error;
    }
    SNDI_TriggerODIEchannel(Odie, Player);
    const INT32 start = pc::processClock();
    while (SNDI_PollDMA(Odie, Player) != 1) {
        if (pc::processClock() - start >= kBlockTicks) {
            SND_DebugPrint("DMA Timed out\n");
            return SND_ERR_DMA_TIMEOUT;
        }
    }
    return 0;
}

INT32 sendSampleData(const SOUND_REC& sound, const CHAR* fileName, UINT32 offset, const PcChannel& channel,
                     UINT8 Player) {
    pc::File file(fileName, pc::Access::Read);
    if (!file) {
        pc::print("could not find %s\n", fileName);
        return SND_ERR_FILE_OPEN;
    }
    file.seek(offset);
    SND_DebugPrint("Loading Sample ");
    const Transferred sent = sendFile(file, sound.size, channel, SND_ODIE_SAMPLES, Player);
    SND_DebugPrint("\nSample Downloaded\n");
    if (sent.error) return sent.error;
    return sent.bytes < sound.size ? SND_ERR_FILE_READ : 0;
}

}  // namespace

PcChannel::PcChannel(UINT8 Player, bool prefer16Bit) : first_(assign(prefer16Bit)) {
    if (Player == 2) second_ = assign(prefer16Bit);
}

PcChannel::~PcChannel() {
    if (first_) SNDI_FreePCDMAChannel(*first_);
    if (second_) SNDI_FreePCDMAChannel(*second_);
}

Transferred sendFile(pc::File& file, UINT32 most, const PcChannel& channel, UINT8 Odie, UINT8 Player) {
    const INT32 workspace = SNDI_DMABufferSize();
    if (workspace < 0) return {workspace};
    const UINT32 unit = pc::dma::movesWords(channel.number()) ? 2 : 1;
    const UINT32 blockSize = workspace / unit * unit;
    if (blockSize == 0) return {SND_ERR_NO_WORKSPACE};

    Transferred sent;
    while (sent.bytes < most) {
        pc::Bytes block(std::min(blockSize, most - sent.bytes));
        const UINT32 count = file.read(block);
        if (count == 0) break;
        block.resize((count + unit - 1) / unit * unit);  // an odd last byte gets a zero to go with it
        sent.error = sendBlock(block, channel.number(), Odie, Player);
        if (sent.error) break;
        sent.bytes += count;
    }
    return sent;
}

}  // namespace sndi

INT32 SNDI_SendDownSample(const SOUND_REC* p, const CHAR* WavFile, const UINT32* DataOffset, UINT8 Player) {
    SNDI_CloseODIEchannel(SND_ODIE_SAMPLES, Player);
    const sndi::PcChannel channel(Player, /*prefer16Bit=*/false);
    if (!channel) return SND_ERR_NO_DMA_CHANNEL;
    SNDI_OpenODIEchannel(SND_ODIE_SAMPLES, channel.number(), Player);
    const INT32 result = sndi::sendSampleData(*p, WavFile, *DataOffset, channel, Player);
    SNDI_CloseODIEchannel(SND_ODIE_SAMPLES, Player);
    return result;
}
