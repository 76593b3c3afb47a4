// The sound library's port driver: a card's host, synth and MIDI channels, with what they receive
// gathered by interrupt, and the kernel's settings on top of them. Time-outs are in BIOS ticks.
#pragma once

#include "snd.h"

inline constexpr UINT8 SND_DRIVER_SLOTS = 4;  // cards count from 1
inline constexpr UINT16 SND_REPLY_TICKS = 200;

extern UINT32 SNDI_HitCount;  // interrupts served

// The line must be 2 (or 9), 7, 12 or 15.
INT32 SND_OpenHostDriver(UINT16 basePort, UINT8 irq, UINT16 Card);
VOID SND_CloseHostDriver(UINT16 basePort, UINT8 irq, UINT16 Card);
INT32 SND_OpenMIDIDriver(UINT16 Card);
INT32 SND_CloseMIDIDriver(UINT16 Card);

INT32 SND_HostWrite(const UINT8* buffer, UINT16 count, UINT16 Card);
INT32 SND_SynthWrite(const UINT8* buffer, UINT16 count, UINT16 Card);
INT32 SND_MIDIWrite(const UINT8* buffer, UINT16 count, UINT16 Card);

// These return the count. What came before a time-out is used up.
INT32 SND_HostRead(UINT8* buffer, UINT16 count, UINT16 ticks, UINT16 Card);
INT32 SND_SynthRead(UINT8* buffer, UINT16 count, UINT16 ticks, UINT16 Card);
INT32 SND_MIDIRead(UINT8* buffer, UINT16 count, UINT16 ticks, UINT16 Card);

// Each empties that ring of every card. A command starts with a host flush, which arms SND_WaitForAck.
INT32 SNDI_HostFlush();
INT32 SNDI_SynthFlush();
INT32 SNDI_MIDIFlush();
// 0, the kernel's positive refusal code, or an error.
INT32 SND_WaitForAck(UINT16 Card);

// Numbers of two, three and four 7-bit groups on the host channel.
INT32 SND_HostWrite2(UINT16 val, UINT16 Card);
INT32 SND_HostWrite3(UINT32 val, UINT16 Card);
INT32 SND_HostWrite4(UINT32 val, UINT16 Card);
INT32 SND_HostRead2(UINT16* val, UINT16 ticks, UINT16 Card);
INT32 SND_HostRead3(UINT32* val, UINT16 ticks, UINT16 Card);
INT32 SND_HostRead4(UINT32* val, UINT16 ticks, UINT16 Card);

INT32 SND_GetControlValue(UINT8 control, UINT8* val, UINT16 Card);
INT32 SND_SetControlValue(UINT8 control, UINT8 val, UINT16 Card);
INT32 SND_GetChannelPriority(UINT8 channel, UINT8* val, UINT16 Card);
INT32 SND_SetChannelPriority(UINT8 channel, UINT8 val, UINT16 Card);
INT32 SND_GetMIDIChannelEnable(UINT16* val, UINT16 Card);
INT32 SND_SetMIDIChannelEnable(UINT16 val, UINT16 Card);
INT32 SND_GetTuning(INT16* val, UINT16 Card);
INT32 SND_SetTuning(INT16 tuning, UINT16 Card);
INT32 SND_GetSynthGate(UINT8* val, UINT16 Card);
INT32 SND_SetSynthGate(UINT8 val, UINT16 Card);
INT32 SND_GetSynthMode(INT8* val, UINT16 Card);
INT32 SND_SetSynthMode(UINT8 val, UINT16 Card);
INT32 SND_GetMIDIEmulation(UINT8* val, UINT16 Card);
INT32 SND_SetMIDIEmulation(UINT8 val, UINT16 Card);
INT32 SND_GetLibraryID(UINT16* val, UINT16 Card);

// Single MIDI messages on the synth channel.
INT32 SNDI_ProgramChange(UINT8 channel, UINT8 program, UINT8 Player);
INT32 SNDI_ControlChange(UINT8 channel, UINT8 control, UINT8 value, UINT8 Player);
INT32 SNDI_NoteOn(UINT8 channel, UINT8 note, UINT8 velocity, UINT8 Player);
INT32 SNDI_NoteOff(UINT8 channel, UINT8 note, UINT8 velocity, UINT8 Player);

// Logs SNDI_HitCount.
VOID SNDI_HitRate();
// For the bench: turns the mixer of the format card at this address right up.
VOID SNDI_DBG_Loud(UINT16 basePort);
