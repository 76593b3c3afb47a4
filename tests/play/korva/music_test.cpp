// The seats' CD music, as a rider hears it.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "korva_fixture.h"
#include "tests/support/media.h"
#include "tests/support/sound/tone.h"

namespace korva_play {
namespace {

using testing::HasSubstr;
using testing::Not;
using Music = Korva;

// A disc of five tones, one a track, each a fifth above the one before it.
constexpr double kTrackHertz[] = {220, 330, 495, 742, 1113};

void makeDisc(const test::ScratchFolder& folder) {
    std::string list;
    for (std::size_t track = 0; track < std::size(kTrackHertz); ++track) {
        const std::string name = "tone" + std::to_string(track + 1) + ".wav";
        folder.write("disc/" + name, test::wavOf({.hertz = kTrackHertz[track], .seconds = 40, .rate = 44100}));
        list += "audio " + name + "\n";
    }
    folder.write("disc/tracks.txt", list);
}

// From the zero crossings of the left channel.
double hertzOf(const test::Recording& recording, double fromSecond, double toSecond) {
    int crossings = 0;
    const auto first = static_cast<std::size_t>(fromSecond * test::Recording::kRate) * 2;
    const auto last = static_cast<std::size_t>(toSecond * test::Recording::kRate) * 2;
    for (std::size_t i = first + 2; i < last && i < recording.samples.size(); i += 2) {
        crossings += (recording.samples[i - 2] < 0) != (recording.samples[i] < 0);
    }
    return crossings / 2.0 / (toSecond - fromSecond);
}

TEST_F(Music, TheWaitingGamePlaysTheFifthTrackOfItsSeatsDrive) {
    makeDisc(folder);
    const std::string disc = folder.path("disc");
    play("disc 1 \"" + disc + "\"\ndisc 2 \"" + disc + "\"\n" + kStartUp +
         "coin 2\nwait 2\nrecord 2 \"waiting.wav\"\nwait 1\ntap 2 start\nuntil \"WAITING_GAME\" 1\nwait 4\n");
    const test::Recording heard(folder.path("waiting.wav"));
    EXPECT_NEAR(hertzOf(heard, 0.1, 0.9), kTrackHertz[1], 10);  // attract's title, once the coin's chime is over
    EXPECT_NEAR(hertzOf(heard, 2, 4), kTrackHertz[4], 10);
}

// Of the power of the left channel, the share at this frequency (by the Goertzel filter).
double toneShare(const test::Recording& recording, double hertz, double fromSecond, double toSecond) {
    const auto first = static_cast<std::size_t>(fromSecond * test::Recording::kRate);
    const auto last =
        std::min(static_cast<std::size_t>(toSecond * test::Recording::kRate), recording.samples.size() / 2);
    const double w = 2 * std::numbers::pi * hertz / test::Recording::kRate;
    double s1 = 0, s2 = 0, total = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double x = recording.samples[2 * i];
        const double s0 = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1, s1 = s0;
        total += x * x;
    }
    const double n = double(last - first);
    const double tone = (s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) * 2 / n;
    return total > 0 ? tone / total : 0;
}

// Five seconds into the ride the first track begins, and the ride has its music from there.
TEST_F(Music, TheRideHearsTheFirstTrackFromItsFifthSecond) {
    makeDisc(folder);
    const std::string disc = folder.path("disc");
    const test::Outcome outcome = play("disc 1 \"" + disc + "\"\n" + kStartUp + "coin 1\nwait 1\ntap 1 start\n" +
                                       kDeclineTheTutorial + "record 1 \"ride.wav\"\nwait 8\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // The ride's own sounds are heard beside it, so the track is found by the share of its tone in all that is heard.
    const test::Recording heard(folder.path("ride.wav"));
    EXPECT_LT(toneShare(heard, kTrackHertz[0], 3, 4.5), 0.05);  // not yet
    EXPECT_GT(toneShare(heard, kTrackHertz[0], 6, 8), 0.3);
}

// How closely the recording follows the track, from `heardFrom` seconds on, over 3 s, wherever in its first second
// and a half the track was by then.
double likeness(const test::Recording& heard, double heardFrom, const std::vector<std::int16_t>& track) {
    constexpr int kBlocks = 150, kLags = 75;  // of 20 ms
    return test::likeness(heard, heardFrom, track, kBlocks, kLags);
}

std::vector<std::int16_t> trackStart(const std::string& file, double seconds) {
    return test::discTrackStart("korva", file, seconds);
}

TEST_F(Music, AWaitingRiderHearsTheWaitingMusicOfTheGamesOwnDisc) {
    const test::Outcome outcome = play(kStartUp + "coin 2\nwait 2\nrecord 2 \"waiting.wav\"\nwait 1\ntap 2 start\n" +
                                       "until \"WAITING_GAME\" 1\nwait 5\n" + screen("waiting"));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    for (const char* complaint : {"invalid track", "no tracks", "rror"}) {
        EXPECT_THAT(seen("waiting"), Not(HasSubstr(complaint)));
        EXPECT_THAT(outcome.errors, Not(HasSubstr(complaint)));
    }

    // The descriptor, then the game's tracks from 1: its fifth is the waiting music.
    std::ifstream tracks(test::builtPath("discs/korva/tracks.txt"));
    std::vector<std::string> files;
    for (std::string kind, file; tracks >> kind >> file;) files.push_back(kind == "audio" ? file : "");
    ASSERT_GE(files.size(), 16u);
    EXPECT_EQ(files[0], "") << "the descriptor comes first";

    const test::Recording heard(folder.path("waiting.wav"));
    EXPECT_GT(heard.loudness(1.5, 4.5), 0.004);
    const double waiting = likeness(heard, 1.5, trackStart(files[5], 5));
    EXPECT_GT(waiting, 0.8);
    for (std::size_t track = 1; track < files.size(); ++track) {
        if (track == 5) continue;
        EXPECT_LT(likeness(heard, 1.5, trackStart(files[track], 5)), waiting) << files[track];
    }
}

}  // namespace
}  // namespace korva_play
