// Sounds as the WAV files that a sound card loads, and as compact discs. Each is also drawn on the
// contact sheet "sounds" or "tracks": its spectrum above its level, with its length, peak and loudness.
#pragma once

#include "content/kit/audio/sound.h"
#include "content/kit/output/output.h"

namespace kit {

inline constexpr std::size_t kSoundCardMemory = 8 << 20;  // bytes of samples that one card holds

// 8-bit mono, the only kind whose length the sound library reports truly. It fails if the sound
// clips: end with normalized() or levelled(). Gives the bytes of sample memory that the sound will take.
std::size_t saveSound(Output& out, const std::string& name, const Sound& sound);

// A disc's folder. Tracks are numbered from 1, in the order in which they are added.
class Disc {
public:
    Disc(Output& out, std::string name);

    // A data track that tells the experience `code` which tracks are its music: one number means
    // all from that track on.
    void addDescriptor(const std::string& code, const std::vector<int>& audioTracks);
    void addData(const std::string& name, std::span<const std::uint8_t> bytes);
    void addAudio(const std::string& name, const Stereo& music);

    void finish();  // writes the list of tracks

private:
    void addTrack(std::string_view kind, const std::string& file, std::span<const std::uint8_t> bytes);

    Output& out_;
    std::string name_;
    std::string trackList_;
};

}  // namespace kit
