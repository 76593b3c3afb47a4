// The built disc, as the game plays it: each logical track from its start to the whole second after its length.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "games/PLH/defs/sounds.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr int kRate = 22050;
constexpr std::size_t kHeader = 44;
constexpr int kSilent = 33;  // -60 dB of full scale

struct Track {
    std::string kind, file;
};

std::vector<Track> trackList() {
    std::ifstream list(test::builtPath("discs/plh/tracks.txt"));
    std::vector<Track> tracks;
    for (Track track; list >> track.kind >> track.file;) tracks.push_back(track);
    return tracks;
}

// 16-bit stereo, left and right in turn.
std::vector<std::int16_t> samplesOf(const std::string& file) {
    std::ifstream wav(test::builtPath("discs/plh/" + file), std::ios::binary | std::ios::ate);
    const auto bytes = static_cast<std::size_t>(wav.tellg());
    std::vector<std::int16_t> samples((bytes - kHeader) / 2);
    wav.seekg(kHeader);
    wav.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return samples;
}

double lastSoundAt(const std::vector<std::int16_t>& samples) {
    for (std::size_t i = samples.size(); i-- > 0;)
        if (std::abs(samples[i]) > kSilent) return static_cast<double>(i / 2) / kRate;
    return 0;
}

TEST(Disc, TheDescriptorComesFirstAndEveryLogicalTrackAfterIt) {
    const std::vector<Track> tracks = trackList();
    ASSERT_EQ(tracks.size(), 1u + plh::kLogicalTracks);
    EXPECT_EQ(tracks[0].kind, "data");
    for (std::size_t i = 1; i < tracks.size(); ++i) EXPECT_EQ(tracks[i].kind, "audio") << tracks[i].file;
}

// A track that is cut off mid-note, or that falls silent before the game's next call, sounds broken.
TEST(Disc, EachTrackSoundsWithinItsLengthAndLastsAsLongAsItsPlay) {
    const std::vector<Track> tracks = trackList();
    ASSERT_EQ(tracks.size(), 1u + plh::kLogicalTracks);
    double minutes = 0;
    for (int logical = 0; logical < plh::kLogicalTracks; ++logical) {
        const Track& track = tracks[logical + 1];
        const double length = plh::kTrackLength[logical];
        const std::vector<std::int16_t> samples = samplesOf(track.file);
        const double seconds = static_cast<double>(samples.size() / 2) / kRate;
        minutes += seconds / 60;
        EXPECT_GE(seconds, std::trunc(length) + 1) << track.file;
        EXPECT_LE(lastSoundAt(samples), length) << track.file;
        EXPECT_GT(lastSoundAt(samples), length * 0.6) << track.file << " falls silent early";
        int peak = 0;
        for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
        EXPECT_LT(peak, 32000) << track.file << " clips";
    }
    EXPECT_GT(minutes, 25);
}

}  // namespace
