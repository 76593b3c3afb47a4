// The kernel's settings, and its account of the sample memory.
#include "host_command.h"
#include "log.h"
#include "pc/timing.h"

using namespace reg::sound_kernel;
using sndi::HostCommand;

namespace {

constexpr UINT32 kFreeMemoryMilliseconds = 200;
constexpr INT32 kTuningRange = 1 << 2 * kGroupBits;

INT32 set(const HostCommand& command, UINT16 card, const CHAR* what) {
    if (const INT32 error = command.send(card)) return error;
    const INT32 answer = SND_WaitForAck(card);
    if (answer != 0) SND_DebugPrint("No Ack on %s\n", what);
    return answer;
}

INT32 getByte(const HostCommand& command, UINT8* value, UINT16 card) {
    if (const INT32 error = command.send(card)) return error;
    return SND_HostRead(value, 1, SND_REPLY_TICKS, card) == 1 ? 0 : SND_ERR_NO_REPLY;
}

INT32 getWord(Command code, UINT16* value, UINT16 card) {
    if (const INT32 error = HostCommand(code).send(card)) return error;
    return SND_HostRead2(value, SND_REPLY_TICKS, card);
}

}  // namespace

INT32 SND_GetControlValue(UINT8 control, UINT8* val, UINT16 Card) {
    return getByte(HostCommand(GetControl).byte(control), val, Card);
}

INT32 SND_SetControlValue(UINT8 control, UINT8 val, UINT16 Card) {
    return set(HostCommand(SetControl).byte(control).number(val, 1), Card, "control value");
}

INT32 SND_GetChannelPriority(UINT8 channel, UINT8* val, UINT16 Card) {
    return getByte(HostCommand(GetPriority).byte(channel), val, Card);
}

INT32 SND_SetChannelPriority(UINT8 channel, UINT8 val, UINT16 Card) {
    return set(HostCommand(SetPriority).byte(channel).byte(val), Card, "channel priority");
}

INT32 SND_GetMIDIChannelEnable(UINT16* val, UINT16 Card) {
    UINT32 mask = 0;
    if (const INT32 error = HostCommand(GetChannelMask).send(Card)) return error;
    if (const INT32 error = SND_HostRead3(&mask, SND_REPLY_TICKS, Card)) return error;
    *val = static_cast<UINT16>(mask);
    return 0;
}

INT32 SND_SetMIDIChannelEnable(UINT16 val, UINT16 Card) {
    return set(HostCommand(SetChannelMask).number(val, 3), Card, "channel enable");
}

INT32 SND_GetTuning(INT16* val, UINT16 Card) {
    UINT16 tuning = 0;
    if (const INT32 error = getWord(GetTuning, &tuning, Card)) return error;
    *val = static_cast<INT16>(tuning < kTuningRange / 2 ? tuning : tuning - kTuningRange);
    return 0;
}

INT32 SND_SetTuning(INT16 tuning, UINT16 Card) { return set(HostCommand(SetTuning).number(tuning, 2), Card, "Tuning"); }

INT32 SND_GetSynthGate(UINT8* val, UINT16 Card) { return getByte(HostCommand(GetSynthGate), val, Card); }

INT32 SND_SetSynthGate(UINT8 val, UINT16 Card) {
    return set(HostCommand(SetSynthGate).byte(val), Card, "Setting Synth Gate");
}

INT32 SND_GetSynthMode(INT8* val, UINT16 Card) {
    return getByte(HostCommand(GetSynthMode), reinterpret_cast<UINT8*>(val), Card);
}

INT32 SND_SetSynthMode(UINT8 val, UINT16 Card) {
    return set(HostCommand(SetSynthMode).byte(val), Card, "Setting Synth Mode");
}

INT32 SND_GetMIDIEmulation(UINT8* val, UINT16 Card) { return getByte(HostCommand(GetEmulation), val, Card); }

INT32 SND_SetMIDIEmulation(UINT8 val, UINT16 Card) {
    return set(HostCommand(SetEmulation).byte(val), Card, "Setting Midi Emulation");
}

INT32 SND_GetLibraryID(UINT16* val, UINT16 Card) { return getWord(GetLibraryId, val, Card); }

INT32 SND_ReturnFreeMem(SNDFREEMEM* memory, UINT8 Player) {
    if (const INT32 error = HostCommand(GetFreeMemory).send(Player)) return error;
    pc::delay(kFreeMemoryMilliseconds);
    for (UINT32* figure : {&memory->free16Bit, &memory->largest16Bit, &memory->free12Bit, &memory->largest12Bit,
                           &memory->free8Bit, &memory->largest8Bit}) {
        if (const INT32 error = SND_HostRead4(figure, SND_REPLY_TICKS, Player)) return error;
    }
    return 0;
}
