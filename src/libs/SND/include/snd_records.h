// The records that make a sound on a card (a program picks a patch, which plays a sample), and the
// calls that send them, read them back and print them.
#pragma once

#include "snd.h"

#pragma pack(push, 1)

// Positions are in sixteenths of a sample.
struct sampleheader {
    UINT32 Start;
    UINT32 StartLoop;
    UINT32 EndLoop;
    UINT32 End;
    INT16 SampleFreqBias;
    UINT16 SampleType;
};

struct oscillator {
    INT16 FrequencyBias;
    UINT8 AmplitudeBias;
    UINT8 Portamento;
    UINT8 PitchBend;  // in the high half; the low half is bits 8 to 11 of the sample number
    UINT8 SampleNumber;
    UINT8 Flags;
    UINT8 FmSources;
    INT8 FmMult1, FmMult2;
    UINT8 AmSource, AmMult;
    UINT8 FCSource;
    UINT8 FC1ModMult, FC1KbdScaling, FC1Bias;
    UINT8 FC2ModMult, FC2KbdScaling, FC2Bias;
    UINT8 RndRate;
    UINT32 Reserved;
};

struct envelope {
    UINT8 Attack, Decay1, Decay2, Sustain, Release1, Release2;
    UINT8 AttackLevel, Decay1Level, Decay2Level, SustainLevel, ReleaseLevel;
    UINT8 AttackVelocity, VolumeVelocity, KeyBoardScaling;
};

struct lfo {
    UINT8 Waveform, Frequency;
    UINT8 FmAmSource, FmMultiplier, AmMultiplier;
    UINT8 StartLevel, EndLevel, RampTime, RampDelay;
};

struct patch {
    oscillator Oscillator;
    envelope Envelope1, Envelope2;
    lfo LFO1, LFO2;
};

struct layer {
    UINT8 PanBias;  // in bits 2 to 7; the two below are bits 8 and 9 of the patch number
    UINT8 Patch;
    UINT16 Frequency;
    UINT8 Level;
    UINT8 PanVars;  // bits 0 to 2: source, 3 to 7: modulation
    UINT8 LowSplit, HighSplit;
};

struct program {
    layer Layer1, Layer2, Layer3, Layer4;
};

#pragma pack(pop)

static_assert(sizeof(sampleheader) == 20 && sizeof(patch) == 70 && sizeof(program) == 32);

// Records that play the sample as it is.
INT32 SNDI_MakePatch(patch* record, UINT16 SampleNumber);
INT32 SNDI_MakeProgram(program* record, UINT16 PatchNumber);

INT32 SNDI_DownloadSample(const SOUND_REC* sound, const CHAR* SampleFile, const UINT32* DataOffset, UINT16 SampleNum,
                          VBOOL loop, UINT8 Player);
INT32 SNDI_DownloadPatch(UINT16 patchNumber, UINT16 size, const UINT8* bytes, UINT8 Card);
INT32 SNDI_DownloadProgram(UINT16 programNumber, UINT16 size, const UINT8* bytes, UINT8 Card);
// The records that were sent last.
VOID SNDI_LastSampleData(patch* lastPatch, program* lastProgram, sampleheader* lastHeader);

INT32 SNDI_UploadHeader(UINT16 Number, UINT16 size, UINT8* bytes, UINT8 Player);
INT32 SNDI_UploadPatch(UINT16 patchNumber, UINT16 size, UINT8* bytes, UINT8 Player);
INT32 SNDI_UploadProgram(UINT16 programNumber, UINT16 size, UINT8* bytes, UINT8 Player);

VOID SNDI_DisplayProgram(const UINT8* buffer);
VOID SNDI_DisplayPatch(const UINT8* buffer);
VOID SNDI_DisplayEnvelope(const UINT8* buffer, UINT8 Offset);
VOID SNDI_DisplayLFO(const UINT8* buffer, UINT8 Offset);
