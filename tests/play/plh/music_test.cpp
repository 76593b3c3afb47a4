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

// The disc's audio files, by logical track.
std::vector<std::string> audioTracks() {
    std::ifstream tracks(test::builtPath("discs/plh/tracks.txt"));
    std::vector<std::string> files;
    for (std::string kind, file; tracks >> kind >> file;)
        if (kind == "audio") files.push_back(file);
    return files;
}

// The title asks for logical track 6; the descriptor leads the game from there to the disc's title music, over the
// attract music of the sound card.
TEST_F(Music, TheTitleIsHeardWithTheTitleMusicOfTheGamesOwnDisc) {
    run(until("PLAYCDHW Track 6, Card 1", 60) + "record 1 title.wav\n" + wait(4.5), {"/vd", "/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;

    const std::vector<std::string> files = audioTracks();
    ASSERT_GE(files.size(), 12u);

    const test::Recording heard(folder.path("title.wav"));
    const double title = likeness(heard, trackStart(files[6], 5));
    EXPECT_GT(title, 0.8);
    for (std::size_t track = 0; track < 12; ++track) {
        if (track == 6) continue;
        EXPECT_LT(likeness(heard, trackStart(files[track], 5)), title) << files[track];
    }
}

// The start room asks for the waiting track as the players gather, and the mode choice's as the signs come up;
// each is heard in the seat's headset over the select music of the sound card.
TEST_F(Music, TheStartRoomIsHeardWithItsOwnTracks) {
    const Script gather = kSoloStart + until("PLAYCD Track 5, Player", 10) + "record 1 waiting.wav\n" + wait(4.5);
    const Script choose = tap(1, "fire") + until("PLAYCD Track 59", 5) + "record 1 mode.wav\n" + wait(4.5);
    run(gather + choose, {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    const std::vector<std::string> files = audioTracks();
    ASSERT_EQ(files.size(), 65u);
    for (const auto& [recording, track] : {std::pair{"waiting.wav", 5}, std::pair{"mode.wav", 59}}) {
        SCOPED_TRACE(recording);
        const test::Recording heard(folder.path(recording));
        const double own = likeness(heard, trackStart(files[track], 5));
        EXPECT_GT(own, 0.8);
        for (const int other : {0, 6, 11, 23, 24})
            EXPECT_LT(likeness(heard, trackStart(files[other], 5)), own) << files[other];
    }
}

}  // namespace
}  // namespace play
