// Playing what has been loaded, by MIDI messages on the synth channel.
#include <cstdlib>

#include "log.h"
#include "registers/sound_kernel.h"
#include "snd_driver.h"

using namespace reg::sound_kernel;

namespace {

constexpr INT8 kHardLeft = -64;

template <class... Data>
INT32 send(Message message, UINT8 channel, UINT8 player, Data... data) {
    const UINT8 bytes[] = {static_cast<UINT8>(message | (channel & kChannelMask)),
                           static_cast<UINT8>(data & kMaxValue)...};
    return SND_SynthWrite(bytes, sizeof bytes, player);
}

}  // namespace

INT32 SNDI_ProgramChange(UINT8 channel, UINT8 program, UINT8 Player) {
    return send(ProgramChange, channel, Player, program);
}

INT32 SNDI_ControlChange(UINT8 channel, UINT8 control, UINT8 value, UINT8 Player) {
    return send(ControlChange, channel, Player, control, value);
}

INT32 SNDI_NoteOn(UINT8 channel, UINT8 note, UINT8 velocity, UINT8 Player) {
    return send(NoteOn, channel, Player, note, velocity);
}

INT32 SNDI_NoteOff(UINT8 channel, UINT8 note, UINT8 velocity, UINT8 Player) {
    return send(NoteOff, channel, Player, note, velocity);
}

INT32 SND_StartPitchedSound(UINT8 Channel, UINT32 SoundNumber, UINT8 Volume, INT8 Deviation, UINT8 Player) {
    if (Channel >= SND_CHANNELS) return SND_ERR_MIDI_CHANNEL;
    if (const INT32 error = SNDI_ProgramChange(Channel, static_cast<UINT8>(SoundNumber), Player)) {
        SND_DebugPrint("Program change failed - tried to change to %d on card %d\nerror %s (%d)\n", SoundNumber, Player,
                       SND_GetErrorText(error), error);
        return error;
    }
    const INT32 error = SNDI_NoteOn(Channel, kBaseNote + Deviation, Volume, Player);
    if (error) SND_DebugPrint("Note On failed - tried to play %d on card %d : error %d\n", SoundNumber, Player, error);
    return error;
}

INT32 SND_StopPitchedSound(UINT8 Channel, UINT32 SoundNumber, UINT8 Volume, INT8 Deviation, UINT8 Player) {
    if (Channel >= SND_CHANNELS) return SND_ERR_MIDI_CHANNEL;
    SNDI_ProgramChange(Channel, static_cast<UINT8>(SoundNumber), Player);
    return SNDI_NoteOff(Channel, kBaseNote + Deviation, Volume, Player);
}

INT32 SND_StartSound(UINT8 Channel, UINT32 SoundNumber, UINT8 Volume, UINT8 Player) {
    return SND_StartPitchedSound(Channel, SoundNumber, Volume, 0, Player);
}

INT32 SND_StopSound(UINT8 Channel, UINT32 SoundNumber, UINT8 Volume, UINT8 Player) {
    return SND_StopPitchedSound(Channel, SoundNumber, Volume, 0, Player);
}

INT32 SND_SetChannelVolume(UINT8 Channel, UINT8 NewVolume, UINT8 Player) {
    if (Channel >= SND_CHANNELS) return SND_ERR_MIDI_CHANNEL;
    return SNDI_ControlChange(Channel, Volume, NewVolume, Player);
}

INT32 SND_SetChannelPan(UINT8 Channel, INT8 PanValue, UINT8 Player) {
    if (Channel >= SND_CHANNELS) return SND_ERR_MIDI_CHANNEL;
    // The controller has only 63 steps to the left of its centre.
    return SNDI_ControlChange(Channel, Pan, PanValue == kHardLeft ? 0 : kCentre + PanValue, Player);
}

INT32 SND_SetChannelPitch(UINT8 Channel, INT16 NewPitch, UINT8 Player) {
    if (Channel >= SND_CHANNELS) return SND_ERR_MIDI_CHANNEL;
    if (std::abs(NewPitch) > kMaxValue) return SND_ERR_PITCH;
    return send(PitchBend, Channel, Player, 0, kCentre + NewPitch);
}
