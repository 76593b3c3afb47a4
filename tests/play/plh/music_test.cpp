// The music of the game's own disc, as a headset hears it.
#include <algorithm>
#include <cmath>
#include <fstream>

#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

using Music = Plh;

constexpr double kBlockSeconds = 0.02;
constexpr int kDiscRate = 22050;

// The loudness of each stretch of kBlockSeconds, from `fromSecond` on, of interleaved stereo at `rate`.
std::vector<double> envelope(const std::vector<std::int16_t>& samples, int rate, double fromSecond, int blocks) {
    const auto block = static_cast<std::size_t>(kBlockSeconds * rate) * 2;
    const auto first = static_cast<std::size_t>(fromSecond * rate) * 2;
    std::vector<double> levels;
    for (int b = 0; b < blocks && first + (b + 1) * block <= samples.size(); ++b) {
        double sum = 0;
        for (std::size_t i = first + b * block; i < first + (b + 1) * block; ++i)
            sum += double(samples[i]) * samples[i];
        levels.push_back(std::sqrt(sum / block));
    }
    return levels;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    double meanA = 0, meanB = 0;
    for (std::size_t i = 0; i < n; ++i) meanA += a[i] / n, meanB += b[i] / n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// The first seconds of a track of the built disc: 16-bit stereo behind a header of 44 bytes.
std::vector<std::int16_t> trackStart(const std::string& file, double seconds) {
    constexpr int kHeader = 44;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kDiscRate) * 2);
    std::ifstream wav(test::builtPath("discs/plh/" + file), std::ios::binary);
    wav.seekg(kHeader);
    wav.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
    samples.resize(wav.gcount() / 2);
    return samples;
}

// How closely the recording follows the track from its start, wherever in its first second the drive had got by
// the time the recording began.
double likeness(const test::Recording& heard, const std::vector<std::int16_t>& track) {
    constexpr int kBlocks = 200, kLags = 50;  // 4 s, and 1 s of 20 ms
    const std::vector<double> recorded = envelope(heard.samples, test::Recording::kRate, 0, kBlocks);
    double best = -1;
    for (int lag = 0; lag <= kLags; ++lag)
        best = std::max(best, correlation(recorded, envelope(track, kDiscRate, lag * kBlockSeconds, kBlocks)));
    return best;
}

// The title asks for logical track 6; the descriptor leads the game from there to the disc's title music, over the
// attract music of the sound card.
TEST_F(Music, TheTitleIsHeardWithTheTitleMusicOfTheGamesOwnDisc) {
    run(until("PLAYCDHW Track 6, Card 1", 60) + "record 1 title.wav\n" + wait(4.5), {"/vd", "/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;

    std::ifstream tracks(test::builtPath("discs/plh/tracks.txt"));
    std::vector<std::string> files;
    for (std::string kind, file; tracks >> kind >> file;)
        if (kind == "audio") files.push_back(file);
    ASSERT_GE(files.size(), 12u);

    const test::Recording heard(folder.path("title.wav"));
    const double title = likeness(heard, trackStart(files[6], 5));
    EXPECT_GT(title, 0.8);
    for (std::size_t track = 0; track < 12; ++track) {
        if (track == 6) continue;
        EXPECT_LT(likeness(heard, trackStart(files[track], 5)), title) << files[track];
    }
}

}  // namespace
}  // namespace play
