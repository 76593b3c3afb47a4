// Programs and patches, printed for an engineer.
#include <array>
#include <cstddef>
#include <cstring>
#include <span>

#include "pc/bytes.h"
#include "pc/console.h"
#include "registers/sound_kernel.h"
#include "snd_records.h"

using reg::sound_kernel::kPatchHighMask;
using reg::sound_kernel::kSampleHighMask;

namespace {

constexpr CHAR kRule[] = "--------------------------------------------\n";

// Fields that share a byte with another.
constexpr int kPanBiasShift = 2;
constexpr UINT8 kPanSourceMask = 0x07;
constexpr int kPanModulationShift = 3;
constexpr int kPitchBendShift = 4;

constexpr const CHAR* kModulationLabels[] = {
    "Flags",        "FMSources",     "FM Mult 1", "FM Mult 2",    "AM Source",     "AM Multiplier", "FC1 & FC2 Mod",
    "FC1 Mod Mult", "FC1 Kbd Scale", "FC1 Bias",  "FC2 Mod Mult", "FC2 Kbd Scale", "FC2 Bias",      "Randomiser"};
constexpr const CHAR* kEnvelopeLabels[] = {"Attack Time",     "Decay Time 1",   "Decay Time 2",  "Sustain Time",
                                           "Release Time",    "Release 2 Time", "Attack Level",  "Decay 1 Level",
                                           "Decay 2 Level",   "Sustain Level",  "Release Level", "Attack Velocity",
                                           "Volume Velocity", "Keyboard Scale"};
constexpr const CHAR* kLfoLabels[] = {"Waveform",    "Frequency", "FM & AM Source", "FM Multiplier", "AM Multiplier",
                                      "Start Level", "End Level", "Ramp Time",      "Ramp Delay"};

std::string cell(UINT16 value) { return pc::format("%02x  ", value); }

struct LayerRow {
    const CHAR* label;
    std::string (*text)(const layer&);
};
constexpr LayerRow kLayerRows[] = {
    {"Pan Bias", [](const layer& l) { return pc::format("%+02d  ", static_cast<INT8>(l.PanBias) >> kPanBiasShift); }},
    {"Patch Number", [](const layer& l) { return pc::format("%02x%02x", l.PanBias & kPatchHighMask, l.Patch); }},
    {"Frequency", [](const layer& l) { return cell(l.Frequency); }},
    {"Mix Level", [](const layer& l) { return cell(l.Level); }},
    {"Pan Source", [](const layer& l) { return cell(l.PanVars & kPanSourceMask); }},
    {"Pan Mod Mult", [](const layer& l) { return cell(l.PanVars >> kPanModulationShift); }},
    {"Low Split", [](const layer& l) { return cell(l.LowSplit); }},
    {"High Split", [](const layer& l) { return cell(l.HighSplit); }},
};

void printField(const CHAR* label, pc::ByteSpan bytes) {
    pc::print("%-15s: ", label);
    for (const UINT8 byte : bytes) pc::print("%02x", byte);
    pc::print("\n");
}

void printField(const CHAR* label, UINT8 byte) { printField(label, pc::ByteSpan(&byte, 1)); }

void printFields(std::span<const CHAR* const> labels, const UINT8* bytes) {
    for (const CHAR* label : labels) printField(label, *bytes++);
}

void printTitle(const CHAR* title) { pc::print("%s%s\n%s", kRule, title, kRule); }

void printOscillator(const UINT8* buffer) {
    const UINT8 bend = buffer[offsetof(oscillator, PitchBend)];
    const UINT8 sample[] = {static_cast<UINT8>(bend & kSampleHighMask), buffer[offsetof(oscillator, SampleNumber)]};
    printField("Frequency Bias", {buffer, sizeof(oscillator::FrequencyBias)});
    printField("Amplitude Bias", buffer[offsetof(oscillator, AmplitudeBias)]);
    printField("Portamento", buffer[offsetof(oscillator, Portamento)]);
    printField("Pitch Bend", bend >> kPitchBendShift);
    printField("Sample Number", sample);
    printFields(kModulationLabels, buffer + offsetof(oscillator, Flags));
    printField("Reserved", {buffer + offsetof(oscillator, Reserved), sizeof(oscillator::Reserved)});
}

}  // namespace

VOID SNDI_DisplayProgram(const UINT8* buffer) {
    std::array<layer, sizeof(program) / sizeof(layer)> layers;
    std::memcpy(layers.data(), buffer, sizeof layers);
    pc::print("\n");
    printTitle("   LAYER       |  01  |  02  |  03  |  04  |");
    for (const LayerRow& row : kLayerRows) {
        pc::print("%-15s|", row.label);
        for (const layer& each : layers) pc::print(" %s |", row.text(each));
        pc::print("\n");
    }
    pc::write(kRule);
}

VOID SNDI_DisplayPatch(const UINT8* buffer) {
    printTitle("           Oscillator Parameters");
    printOscillator(buffer);
    printTitle("                Envelope 1");
    SNDI_DisplayEnvelope(buffer, offsetof(patch, Envelope1));
    printTitle("                Envelope 2");
    SNDI_DisplayEnvelope(buffer, offsetof(patch, Envelope2));
    printTitle("                  LFO 1");
    SNDI_DisplayLFO(buffer, offsetof(patch, LFO1));
    printTitle("                  LFO 2");
    SNDI_DisplayLFO(buffer, offsetof(patch, LFO2));
    pc::write(kRule);
}

VOID SNDI_DisplayEnvelope(const UINT8* buffer, UINT8 Offset) { printFields(kEnvelopeLabels, buffer + Offset); }

VOID SNDI_DisplayLFO(const UINT8* buffer, UINT8 Offset) { printFields(kLfoLabels, buffer + Offset); }
