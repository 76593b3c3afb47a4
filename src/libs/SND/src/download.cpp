// Loading a sound: its sample, its patch and its program, all under one number.
#include <cmath>

#include "host_command.h"
#include "log.h"
#include "pc/console.h"
#include "registers/wave_file.h"
#include "snd_dma.h"
#include "snd_records.h"

using namespace reg::sound_kernel;
using sndi::HostCommand;

namespace {

constexpr UINT8 kFull = 0x7F;
constexpr UINT8 kPlainSampleFlags = 0x30;
constexpr UINT8 kFullMixLevel = 0xFF;

patch lastpatch{};
program lastprogram{};
sampleheader lastheader{};

bool isPlayable(const WAVEFMT& format) {
    const bool width = format.nBitsPerSample == 8 || format.nBitsPerSample == 16;
    return format.formatTag == reg::wave_file::kPcm && width && format.nSamplesPerSec != 0;
}

// The card knows no stereo: it takes the two channels' samples as one sound of twice the length.
UINT32 sampleCount(const SOUND_REC& sound) { return sound.size / (sound.waveFmt.nBitsPerSample / 8); }

// Of 8-bit data; the bytes are divided, so 16-bit data gives twice its length.
INT32 hundredthsOfASecond(const SOUND_REC& sound) {
    return static_cast<INT32>(static_cast<FLOAT32>(sound.size) / sound.waveFmt.nSamplesPerSec * 100.0F);
}

sampleheader headerOf(const SOUND_REC& sound, bool loop) {
    const UINT32 end = sampleCount(sound) * kPositionsPerSample;
    const double octaves = std::log2(kReferenceRate / sound.waveFmt.nSamplesPerSec) + kReferenceOctave;
    return {.Start = 1,
            .StartLoop = 0,
            .EndLoop = end,
            .End = end,
            .SampleFreqBias = static_cast<INT16>(static_cast<INT32>(octaves * kBiasPerOctave)),
            .SampleType = loop ? Looping : OneShot};
}

HostCommand requestFor(const SOUND_REC& sound, const sampleheader& header, UINT16 number) {
    return HostCommand(DownloadSample)
        .number(number, 2)
        .number(sound.size, 4)
        .byte(sound.waveFmt.nBitsPerSample == 8 ? Unsigned8 : Signed16)
        .number(header.Start, 4)
        .number(header.StartLoop, 4)
        .number(header.EndLoop, 4)
        .number(header.End, 4)
        .number(header.SampleFreqBias, 3)
        .number(header.SampleType, 2);
}

template <class Record>
const UINT8* bytesOf(const Record& record) {
    return reinterpret_cast<const UINT8*>(&record);
}

}  // namespace

INT32 SNDI_MakePatch(patch* record, UINT16 SampleNumber) {
    constexpr envelope kFlat{
        .AttackLevel = kFull, .Decay1Level = kFull, .Decay2Level = kFull, .SustainLevel = kFull, .ReleaseLevel = kFull};
    constexpr lfo kStill{.StartLevel = kFull, .EndLevel = kFull};
    const oscillator plain{.AmplitudeBias = kFull,
                           .PitchBend = static_cast<UINT8>(SampleNumber >> 8 & kSampleHighMask),
                           .SampleNumber = static_cast<UINT8>(SampleNumber),
                           .Flags = kPlainSampleFlags,
                           .FC1Bias = kFull,
                           .FC2Bias = kFull};
    *record = {plain, kFlat, kFlat, kStill, kStill};
    return 0;
}

INT32 SNDI_MakeProgram(program* record, UINT16 PatchNumber) {
    *record = {.Layer1 = {.PanBias = static_cast<UINT8>(PatchNumber >> 8 & kPatchHighMask),
                          .Patch = static_cast<UINT8>(PatchNumber),
                          .Level = kFullMixLevel,
                          .HighSplit = kFull}};
    return 0;
}

INT32 SNDI_DownloadSample(const SOUND_REC* sound, const CHAR* SampleFile, const UINT32* DataOffset, UINT16 SampleNum,
                          VBOOL loop, UINT8 Player) {
    if (!isPlayable(sound->waveFmt)) return SND_ERR_SAMPLE_TYPE;
    lastheader = headerOf(*sound, loop);
    if (requestFor(*sound, lastheader, SampleNum).send(Player) != 0) return SND_ERR_SAMPLE_DOWNLOAD;
    SND_DebugPrint("\nSent Sample Download Request ");
    SND_DebugPrint("Sample %d  Card %d  Size %d\n", SampleNum, Player, sound->size);

    if (const INT32 answer = SND_WaitForAck(Player)) {
        SND_DebugPrint("Sample Download request Failed ! : Error %d\n", answer);
        pc::print("Request to download sample failed - Soundscape returned %d\n", answer);
        const bool hasOwnCode = answer >= BadSampleNumber && answer <= BadPatchNumber;
        return hasOwnCode ? SND_ERR_DOWNLOAD - answer : SND_ERR_SAMPLE_DOWNLOAD;
    }
    SND_DebugPrint("Download Ok'd\n");
    return SNDI_SendDownSample(sound, SampleFile, DataOffset, Player);
}

INT32 SNDI_DownloadPatch(UINT16 patchNumber, UINT16 size, const UINT8* bytes, UINT8 Card) {
    const INT32 error = HostCommand(DownloadPatch).number(patchNumber, 2).record({bytes, size}).send(Card);
    if (error) return error;
    return SND_WaitForAck(Card) == 0 ? 0 : SND_ERR_PATCH_DOWNLOAD;
}

INT32 SNDI_DownloadProgram(UINT16 programNumber, UINT16 size, const UINT8* bytes, UINT8 Card) {
    const auto number = static_cast<UINT8>(programNumber);
    const INT32 error = HostCommand(DownloadProgram).byte(number).record({bytes, size}).send(Card);
    return error == 0 && SND_WaitForAck(Card) == 0 ? 0 : SND_ERR_PROGRAM_DOWNLOAD;
}

INT32 SND_LoadSound(const CHAR* SampleName, UINT16 SoundNumber, VBOOL Loop, UINT8 Player) {
    SOUND_REC sound{};
    UINT32 dataOffset = 0;
    if (const INT32 error = SND_LoadHeader(SampleName, &sound, &dataOffset)) {
        SND_DebugPrint("\nInstall sample failed, %s not loaded,\nreturned : %s\n\n", SampleName,
                       SND_GetErrorText(error));
        return error;
    }
    program newProgram;
    SNDI_MakePatch(&lastpatch, SoundNumber);
    SNDI_MakeProgram(&newProgram, SoundNumber);

    if (const INT32 error = SNDI_DownloadSample(&sound, SampleName, &dataOffset, SoundNumber, Loop, Player)) {
        SND_DebugPrint("\nDownload Sample Failed : Error %s (%d)\n", SND_GetErrorText(error), error);
        return error;
    }
    const auto failedDuring = [](const CHAR* step, INT32 error) {
        SND_DebugPrint("Sample install failed during %s download\nreturned : %s, (%d)\n", step, SND_GetErrorText(error),
                       error);
        return error;
    };
    if (const INT32 error = SNDI_DownloadPatch(SoundNumber, sizeof(patch), bytesOf(lastpatch), Player)) {
        return failedDuring("patch", error);
    }
    if (const INT32 error = SNDI_DownloadProgram(SoundNumber, sizeof(program), bytesOf(newProgram), Player)) {
        return failedDuring("program", error);
    }
    lastprogram = newProgram;
    const INT32 duration = hundredthsOfASecond(sound);
    SND_DebugPrint("Sample, Patch and Program Installed, sample duration %d\n", duration);
    return duration;
}

VOID SNDI_LastSampleData(patch* lastPatch, program* lastProgram, sampleheader* lastHeader) {
    *lastPatch = lastpatch;
    *lastProgram = lastprogram;
    *lastHeader = lastheader;
}
