// The sound card's synthesizer: sixteen equal MIDI channels that play the bank's samples as they
// are, with no filters or envelopes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "boards/audio/line.h"
#include "boards/sound/sound_bank.h"
#include "boards/sound/voice.h"
#include "registers/sound_kernel.h"

namespace boards::sound {

class Synthesizer final : public audio::Source {
public:
    static constexpr std::size_t kVoices = 48;  // one more silences the oldest

    // The next byte of the MIDI stream.
    void receive(std::uint8_t byte, const SoundBank& bank);

    // Lets every voice die away, and puts the channels back to their defaults.
    void reset();

    std::size_t voicesPlaying() const;

    void addBlockTo(audio::Block& out) override;
    void skipBlock() override;

private:
    struct Channel {
        std::uint8_t program = 0;
        std::uint8_t volume = reg::sound_kernel::kMaxValue;
        std::uint8_t pan = reg::sound_kernel::kCentre;
        std::uint8_t bend = reg::sound_kernel::kCentre;
    };

    struct Note {
        std::uint8_t channel;
        std::uint8_t program;
        std::uint8_t key;
        std::uint8_t velocity;
        Voice voice;
    };

    void obey(const SoundBank& bank);
    void noteOn(std::uint8_t channel, std::uint8_t key, std::uint8_t velocity, const SoundBank& bank);
    void noteOff(std::uint8_t channel, std::uint8_t key);
    double semitones(const Note& note) const;
    Voice::Gains gains(const Note& note) const;
    void dropFinished();

    std::array<Channel, reg::sound_kernel::kChannels> channels_;
    std::vector<Note> notes_;  // oldest first
    std::uint8_t status_ = reg::sound_kernel::System;
    std::array<std::uint8_t, 2> data_{};
    std::size_t dataCount_ = 0;
};

}  // namespace boards::sound
