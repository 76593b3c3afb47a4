// The music of the game's own disc, as a headset hears it.
#include <fstream>

#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

using Music = Plh;

// How closely the recording follows the track from its start over 4 s, wherever in its first second the drive had
// got by the time the recording began.
double likeness(const test::Recording& heard, const std::vector<std::int16_t>& track) {
    constexpr int kBlocks = 200, kLags = 50;  // of 20 ms
    return test::likeness(heard, 0, track, kBlocks, kLags);
}

std::vector<std::int16_t> trackStart(const std::string& file, double seconds) {
    return test::discTrackStart("plh", file, seconds);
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
