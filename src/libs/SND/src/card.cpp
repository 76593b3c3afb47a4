#include "card.h"

#include "gate_array.h"
#include "host_command.h"
#include "log.h"
#include "pc/timing.h"

using namespace reg::sound_card;

namespace {

constexpr UINT32 kProbeMilliseconds = 100;

INT32 SND_GetHardwareConfig(SNDPLAYERCONFIG* cfg) {
    const sndi::GateArray gate(cfg->basePort);
    gate.select(0);
    if (gate.selected() != 0) return SND_ERR_NO_BOARD;
    gate.select(0xFF);
    pc::delay(kProbeMilliseconds);
    if (gate.selected() != kGateIndexMask) return SND_ERR_NO_BOARD;
    if ((gate.read(Processor) & kModeMask) != Running) return SND_ERR_NOT_RUNNING;

    pc::in8(kEmulationAcknowledgePort);
    for (UINT8 number = InterruptEnable; number <= Processor; ++number) cfg->ports[number] = gate.read(number);
    return 0;
}

UINT8 wantedValue(const SNDPLAYERCONFIG& cfg, UINT8 number, UINT8 current) {
    const UINT8 wanted = cfg.ports[number];
    switch (number) {
        case InterruptRouting:
            if (cfg.sbEnable) return wanted;
            // Giving the emulation the card's own line switches it off.
            return (wanted & ~(kLineMask << kEmulationLineShift)) | (wanted & kLineMask) << kEmulationLineShift;
        case DmaPolarity: return (current & ~(RequestHigh | AcknowledgeHigh)) | cfg.dMAConfig;
        case MemoryConfigA: return kMemoryConfigA;
        case MemoryConfigB: return kMemoryConfigB;
        case Processor: return (current & ~kProcessorOptionMask) | (wanted & kProcessorOptionMask);
        default: return wanted;
    }
}

VOID SND_SetHardwareConfig(const SNDPLAYERCONFIG* cfg) {
    const sndi::GateArray gate(cfg->basePort);
    for (UINT8 number = InterruptEnable; number <= Processor; ++number) {
        const UINT8 current = gate.read(number);
        if (number != CdInterface) gate.writeSelected(wantedValue(*cfg, number, current));
    }
}

INT32 SND_GetBoardConfig(SNDPLAYERCONFIG* cfg, UINT16 Card) {
    for (UINT8 control = 0; control < std::size(cfg->control); ++control) {
        if (const INT32 error = SND_GetControlValue(control, &cfg->control[control], Card)) return error;
    }
    UINT16 channels = 0;
    if (const INT32 error = SND_GetMIDIChannelEnable(&channels, Card)) return error;
    cfg->channels = channels;
    for (UINT8 channel = 0; channel < SND_CHANNELS; ++channel) {
        if (const INT32 error = SND_GetChannelPriority(channel, &cfg->priority[channel], Card)) return error;
    }
    return 0;
}

// A kernel that has just been loaded has the settings that we want.
INT32 SND_SetBoardConfig(const SNDPLAYERCONFIG*, UINT8) { return 0; }

INT32 queryRunningKernel(SNDPLAYERCONFIG& found, UINT8 Player) {
    SND_DebugPrint("Board not running - trying to open host driver\n");
    SND_OpenHostDriver(found.basePort, found.irq, Player);
    SND_DebugPrint("Done that\n");
    const INT32 result = SND_GetBoardConfig(&found, Player);
    SND_DebugPrint("Closing\n");
    SND_CloseHostDriver(found.basePort, found.irq, Player);
    return result;
}

INT32 setUpKernel(const SNDPLAYERCONFIG* cfg, UINT8 Player) {
    SND_SetHardwareConfig(cfg);
    if (const INT32 error = SND_OpenHostDriver(cfg->basePort, cfg->irq, Player)) {
        SND_DebugPrint("Open host driver failed, board %d,returning %d\n", Player, error);
        return error;
    }
    const INT32 result = SND_SetBoardConfig(cfg, Player);
    if (result != 0) SND_DebugPrint("Unable to set board %d configuration returned %d\n", Player, result);
    SND_CloseHostDriver(cfg->basePort, cfg->irq, Player);
    SND_SetHardwareConfig(cfg);
    return result;
}

bool succeeded(const CHAR* step, INT32 result) {
    if (result < 0) SND_DebugPrint("%s returned 0x%x\n", step, result);
    return result >= 0;
}

}  // namespace

INT32 SND_ConfigureSoundscape(SNDPLAYERCONFIG* cfg, SNDPLAYERCONFIG* oldcfg, UINT8 reset, UINT8 Player) {
    SNDPLAYERCONFIG found = *cfg;
    SND_DebugPrint("Getting Hardware config\n");
    const INT32 probe = SND_GetHardwareConfig(&found);
    if (probe != 0 && probe != SND_ERR_NOT_RUNNING) return probe;
    SND_DebugPrint("Got Hardware Config\n");
    SND_SetHardwareConfig(cfg);
    SND_DebugPrint("Set Hardware Config\n");

    if (probe == 0) {
        if (queryRunningKernel(found, Player) != 0) reset = TRUE;
        if (oldcfg) *oldcfg = found;
    }
    if (reset) {
        SND_DebugPrint("About to Load Kernel to board\n");
        const INT32 result = SND_LoadCode(cfg, Player, cfg->codeFile);
        SND_DebugPrint("Loaded Kernel\n");
        if (result < 0) return result;
    }
    return setUpKernel(cfg, Player);
}

INT32 SND_GetFirmwareVersion(SNDPLAYERCONFIG* cfg, UINT8 Player) {
    SND_DebugPrint("Enquiring about firmware\n");
    UINT16 programs = 0, patches = 0, samples = 0, unused = 0;
    const bool answered = succeeded("Initial Write", sndi::HostCommand(reg::sound_kernel::GetFirmware).send(Player)) &&
                          succeeded("Initial Read", SND_HostRead(&cfg->kernalMajor, 1, SND_REPLY_TICKS, Player)) &&
                          succeeded("Second Read", SND_HostRead(&cfg->kernalMinor, 1, SND_REPLY_TICKS, Player)) &&
                          succeeded("Programs Read", SND_HostRead2(&programs, SND_REPLY_TICKS, Player)) &&
                          succeeded("Patches Read", SND_HostRead2(&patches, SND_REPLY_TICKS, Player)) &&
                          succeeded("Samples Read", SND_HostRead2(&samples, SND_REPLY_TICKS, Player)) &&
                          succeeded("Last Read", SND_HostRead2(&unused, SND_REPLY_TICKS, Player));
    cfg->maxPrograms = programs;
    cfg->maxPatches = patches;
    cfg->maxSamples = samples;
    return answered ? 0 : SND_ERR_HOST_PORT;
}
