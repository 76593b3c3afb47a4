#include "boards/sound/synthesizer.h"

#include <algorithm>
#include <cmath>

namespace boards::sound {
namespace {

namespace kernel = reg::sound_kernel;

constexpr double kBendStepsPerSemitone = 128;

kernel::Message messageOf(std::uint8_t status) { return static_cast<kernel::Message>(status & ~kernel::kChannelMask); }

std::size_t dataLength(kernel::Message message) {
    return message == kernel::ProgramChange || message == kernel::ChannelPressure ? 1 : 2;
}

float fraction(std::uint8_t value) { return static_cast<float>(value) / kernel::kMaxValue; }

}  // namespace

void Synthesizer::receive(std::uint8_t byte, const SoundBank& bank) {
    if (byte & kernel::kCommandBit) {
        status_ = byte;
        dataCount_ = 0;
        return;
    }
    data_[dataCount_++] = byte;
    if (dataCount_ < dataLength(messageOf(status_))) return;
    dataCount_ = 0;
    obey(bank);
}

void Synthesizer::obey(const SoundBank& bank) {
    const std::uint8_t number = status_ & kernel::kChannelMask;
    Channel& channel = channels_[number];
    const auto [first, second] = data_;
    switch (messageOf(status_)) {
        case kernel::NoteOn: noteOn(number, first, second, bank); break;
        case kernel::NoteOff: noteOff(number, first); break;
        case kernel::ProgramChange: channel.program = first; break;
        case kernel::PitchBend: channel.bend = second; break;
        case kernel::ControlChange:
            if (first == kernel::Volume) channel.volume = second;
            if (first == kernel::Pan) channel.pan = second;
            break;
        default: break;
    }
}

void Synthesizer::noteOn(std::uint8_t channel, std::uint8_t key, std::uint8_t velocity, const SoundBank& bank) {
    if (velocity == 0) return noteOff(channel, key);
    const std::uint8_t program = channels_[channel].program;
    auto sample = bank.sampleOf(program);
    if (!sample) return;

    if (voicesPlaying() == kVoices) {
        std::ranges::find_if(notes_, [](const Note& note) { return !note.voice.released(); })->voice.release();
    }
    // Only a flood of notes within one block leaves this many still dying away.
    if (notes_.size() == 2 * kVoices) {
        notes_.erase(std::ranges::find_if(notes_, [](const Note& note) { return note.voice.released(); }));
    }
    notes_.push_back({channel, program, key, velocity, Voice(std::move(sample))});
}

// Sounds share channels and all use one key, so the program is what tells them apart.
void Synthesizer::noteOff(std::uint8_t channel, std::uint8_t key) {
    for (Note& note : notes_) {
        if (note.channel == channel && note.key == key && note.program == channels_[channel].program) {
            note.voice.release();
        }
    }
}

void Synthesizer::reset() {
    for (Note& note : notes_) note.voice.release();
    channels_ = {};
    status_ = kernel::System;
    dataCount_ = 0;
}

std::size_t Synthesizer::voicesPlaying() const {
    return std::ranges::count_if(notes_, [](const Note& note) { return !note.voice.released(); });
}

void Synthesizer::addBlockTo(audio::Block& out) {
    for (Note& note : notes_) note.voice.addBlockTo(out, semitones(note), gains(note));
    dropFinished();
}

void Synthesizer::skipBlock() {
    for (Note& note : notes_) note.voice.skipBlock(semitones(note));
    dropFinished();
}

double Synthesizer::semitones(const Note& note) const {
    return note.key - kernel::kBaseNote + (channels_[note.channel].bend - kernel::kCentre) / kBendStepsPerSemitone;
}

// The two sides' powers add up to the same wherever the sound is placed.
Voice::Gains Synthesizer::gains(const Note& note) const {
    const Channel& channel = channels_[note.channel];
    const float level = fraction(note.velocity) * fraction(channel.volume);
    const float right = std::min(1.0F, static_cast<float>(channel.pan) / (2 * kernel::kCentre));
    return {level * std::sqrt(1 - right), level * std::sqrt(right)};
}

void Synthesizer::dropFinished() {
    std::erase_if(notes_, [](const Note& note) { return note.voice.finished(); });
}

}  // namespace boards::sound
