// A PC with both seats' sound cards, CD drives and format cards, cabled as in the pod. Effects and
// music start out routed to the headsets at full level. Tests of SND need CONTENT sound_kernel.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "boards/cd/mitsumi_port.h"
#include "boards/cd/mscdex.h"
#include "cabinet/audio/audio_path.h"
#include "tests/support/sound/tone.h"
#include "tests/support/test_pc.h"

namespace test {

class SoundRig : public Pc {
public:
    static constexpr char kSoundSection[] = "[SND]\ndma 1 3\nsound1\nsound2\n";
    static constexpr char kMitsumiSection[] = "[CD]\ncd0 mitsumi io_address 0x340\ncd1 mitsumi io_address 0x344\n";
    static constexpr std::array<std::uint16_t, 2> kFormatCardPorts{0x300, 0x308};

    SoundRig();

    // Writes the configuration file, and puts the sound kernel where the library looks for it.
    void configure(std::string_view text);

    // Makes the folder "disc" of these tracks and loads it. Those that are WAV files are audio.
    void insertDisc(int seat, const std::vector<std::string>& tracks);

    void setMixer(int seat, std::uint8_t number, std::uint8_t value);

    void wait(double seconds) { clock.spend(pc::fromSeconds(seconds)); }
    StereoTrace record(const std::function<void()>& during,
                       cabinet::AudioOutput output = cabinet::AudioOutput::Headset1);
    StereoTrace record(double seconds, cabinet::AudioOutput output = cabinet::AudioOutput::Headset1);

    std::array<boards::SoundCard, 2> cards{{{*this, 0x330}, {*this, 0x350}}};
    std::array<boards::CdDrive, 2> cds{{{*this, 'E'}, {*this, 'F'}}};
    std::array<boards::MitsumiPort, 2> mitsumis{{{*this, 0x340, cds[0]}, {*this, 0x344, cds[1]}}};
    boards::Mscdex mscdex{*this, {&cds[0], &cds[1]}};
    std::array<boards::FormatCard, 2> formats{
        {{*this, kFormatCardPorts[0], 0xC8000}, {*this, kFormatCardPorts[1], 0xC8800}}};
    cabinet::AudioPath path{clock, {cards[0], cds[0], formats[0]}, {cards[1], cds[1], formats[1]}};
};

}  // namespace test
