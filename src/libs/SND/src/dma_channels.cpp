// The two ends of a transfer: the PC's channels and the gate array's.
#include <array>

#include "config.h"
#include "gate_array.h"
#include "log.h"
#include "pc/console.h"
#include "pc/dma.h"
#include "snd_dma.h"

using namespace reg::sound_card;
namespace dma = pc::dma;

namespace {

constexpr UINT8 kFloppyChannel = 2;
constexpr UINT8 kCascadeChannel = 4;
constexpr UINT8 kHighestMode = 3;
constexpr int kModeShift = 6;
constexpr int kPageShift = 16;  // the page register holds the address bits above the controller's own
constexpr INT32 kBadSetup = -1;

// Listed in the configuration, and not in use.
std::array<bool, dma::kChannels> channelFree{};

bool isUsable(UINT8 channel) {
    return channel < dma::kChannels && channel != kFloppyChannel && channel != kCascadeChannel;
}

void maskChannel(UINT8 channel) {
    pc::out8(dma::kPorts[channel].mask, dma::kMaskChannel | (channel & dma::kChannelBits));
}

void writeWord(UINT16 port, UINT32 value) {
    pc::out8(port, static_cast<UINT8>(value));
    pc::out8(port, static_cast<UINT8>(value >> 8));
}

sndi::GateArray gateOf(UINT8 Player) { return sndi::GateArray(SNDI_portAddress(Player)); }

INT32 writeOdie(UINT8 Odie, UINT8 value, UINT8 Player) {
    if (Odie > SND_ODIE_SAMPLES) return SND_ERR_ODIE_CHANNEL;
    const sndi::InterruptsOff guard;
    gateOf(Player).write(KernelDma + Odie, value);
    return 0;
}

}  // namespace

INT32 SNDI_InitDMAModule(const SNDCONFIG* config) {
    for (UINT8 channel = 0; channel < dma::kChannels; ++channel) {
        channelFree[channel] = config->dma[channel] == 1 && isUsable(channel);
    }
    for (UINT8 card = 1; card <= (config->numOfCards > 1 ? SND_MAX_CARDS : 1); ++card) {
        SNDI_CloseODIEchannel(SND_ODIE_KERNEL, card);
        SNDI_CloseODIEchannel(SND_ODIE_SAMPLES, card);
    }
    return 0;
}

INT32 SNDI_AssignPCDMAChannel(UINT8* pcChannel, UINT8 prefer16Bit) {
    for (int channel = (prefer16Bit ? dma::kChannels : dma::kChannelsEach) - 1; channel >= 0; --channel) {
        if (!channelFree[channel]) continue;
        channelFree[channel] = false;
        *pcChannel = static_cast<UINT8>(channel);
        return 0;
    }
    return SND_ERR_NO_DMA_CHANNEL;
}

VOID SNDI_FreePCDMAChannel(UINT8 PcChannel) {
    if (isUsable(PcChannel)) channelFree[PcChannel] = true;
}

INT32 SNDI_DMASetup(UINT32 Buffer, UINT32 MoveBytes, UINT8 PcChannel, UINT8 Type, UINT8 Mode) {
    if (Mode > kHighestMode) {
        pc::print("Invalid DMA mode !\n");
        return kBadSetup;
    }
    if (!isUsable(PcChannel)) {
        pc::print("Invalid PC DMA Channel - 0,1,3,5,6,7 are valid !\n");
        return kBadSetup;
    }
    const dma::ChannelPorts& ports = dma::kPorts[PcChannel];
    const UINT8 select = PcChannel & dma::kChannelBits;
    const UINT32 unit = dma::movesWords(PcChannel) ? 2 : 1;
    const UINT32 count = MoveBytes / unit;
    {
        const sndi::InterruptsOff guard;
        maskChannel(PcChannel);
        pc::out8(ports.mode, Mode << kModeShift | (Type == SND_DMA_TO_CARD ? dma::FromMemory : dma::ToMemory) | select);
        pc::out8(ports.flipFlop, 0);
        writeWord(ports.address, Buffer / unit);
        pc::out8(ports.page, static_cast<UINT8>(Buffer >> kPageShift));
        writeWord(ports.count, count - 1);
        pc::in8(ports.status);
        pc::out8(ports.mask, select);
    }
    SND_DebugPrint("\n%02d:0x%x", PcChannel, count);
    return 0;
}

INT32 SNDI_OpenODIEchannel(UINT8 Odie, UINT8 PC, UINT8 Player) {
    if (Odie > SND_ODIE_SAMPLES) return SND_ERR_ODIE_CHANNEL;
    if (!isUsable(PC)) return SND_ERR_DMA_CHANNEL;
    maskChannel(PC);
    return writeOdie(Odie, PC << kDmaChannelShift | (dma::movesWords(PC) ? 0 : DmaBytes), Player);
}

INT32 SNDI_CloseODIEchannel(UINT8 Odie, UINT8 Player) { return writeOdie(Odie, DmaIdle, Player); }

INT32 SNDI_CloseDMAChannel(UINT8 odieChnl, UINT8 Player) { return SNDI_CloseODIEchannel(odieChnl, Player); }

VOID SNDI_TriggerODIEchannel(UINT8 Odie, UINT8 Player) {
    const sndi::InterruptsOff guard;
    const sndi::GateArray gate = gateOf(Player);
    const UINT8 value = gate.read(KernelDma + Odie);
    gate.writeSelected(value | DmaStart);
    gate.writeSelected(value & ~DmaStart);
}

INT32 SNDI_PollDMA(UINT8 Odie, UINT8 Player) {
    if (Odie > SND_ODIE_SAMPLES) return SND_ERR_ODIE_CHANNEL;
    const UINT8 value = gateOf(Player).read(KernelDma + Odie);
    SND_DebugPrint(".");
    return value & DmaDone;
}
