// The seats' CD music, as a rider hears it.
#include <cmath>

#include "korva_fixture.h"
#include "tests/support/media.h"
#include "tests/support/sound/tone.h"

namespace korva_play {
namespace {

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

}  // namespace
}  // namespace korva_play
