#include "tests/support/sound/sound_rig.h"

#include <stdexcept>

#include "registers/format_card.h"

namespace test {

SoundRig::SoundRig() {
    using namespace reg::format_card;
    for (const int seat : {0, 1}) {
        setMixer(seat, HeadsetMaster, kHeadsetMasterMax);
        setMixer(seat, ExternalMaster, kExternalMasterMax);
        setMixer(seat, Fx, kSourceMax);
        setMixer(seat, Cd, kSourceMax);
    }
}

void SoundRig::configure(std::string_view text) {
    write("c:\\config.qrc", text);
    install("system/SNDSCAPE.COD");
    setEnvironment("SNDCODE", "c:\\system");
}

void SoundRig::insertDisc(int seat, const std::vector<std::string>& tracks) {
    std::string list;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        folder.write("disc/" + std::to_string(i), tracks[i]);
        list += (tracks[i].starts_with("RIFF") ? "audio " : "data ") + std::to_string(i) + "\n";
    }
    folder.write("disc/tracks.txt", list);
    const auto disc = boards::cd::Disc::open(folder.path("disc"));
    if (!disc) throw std::runtime_error(disc.error());
    cds[seat].insert(*disc);
}

void SoundRig::setMixer(int seat, std::uint8_t number, std::uint8_t value) {
    const std::uint16_t port = kFormatCardPorts[seat] + reg::format_card::Mixer;
    ports.out8(port, number);
    ports.out8(port, value);
}

StereoTrace SoundRig::record(const std::function<void()>& during, cabinet::AudioOutput output) {
    StereoTrace recording;
    const pc::Claim claim = path.listen(output, [&](std::span<const std::int16_t> pcm) {
        for (std::size_t i = 0; i < pcm.size(); ++i) {
            (i % 2 ? recording.right : recording.left).samples.push_back(pcm[i] / 32767.0);
        }
    });
    during();
    return recording;
}

// The first blocks are left out: they hold the ramps of whatever has just been changed.
StereoTrace SoundRig::record(double seconds, cabinet::AudioOutput output) {
    record([&] { wait(0.01); }, output);
    return record([&] { wait(seconds); }, output);
}

}  // namespace test
