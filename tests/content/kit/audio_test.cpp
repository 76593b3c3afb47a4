#include "content/kit/audio/music.h"
#include "content/kit/audio/sound_file.h"
#include "content/kit/audio/speech.h"
#include "content/kit/audio/synth.h"
#include "pc/bytes.h"
#include "pc/format.h"
#include "tests/content/kit/kit_fixture.h"

namespace kit {
namespace {

using Audio = KitFixture;

// "key@start+length", with one bar a second.
std::string notesOf(const std::string& text) {
    std::string notes;
    for (const auto& note : parseScore("song", "tempo 240\nvoice a 1\nsection s\n" + text).notes) {
        notes += pc::format("%d@%g+%g ", note.key, note.start, note.length);
    }
    return notes;
}

TEST_F(Audio, ScoresComeToTheRightNotes) {
    const std::pair<const char*, const char*> cases[] = {
        {"a c5 - [bb f#3] . ; comment\nplay s", "72@0+0.5 82@0.5+0.125 54@0.625+0.125 "},
        {"a c\na - e+g! | %\nplay s", "60@0+1.5 64@1.5+1 67@1.5+1 64@2.5+0.5 67@2.5+0.5 "},
        {"chords Am | F G\na 3 8\nplay s", "72@0+0.5 81@0.5+0.5 69@1+0.5 79@1.5+0.5 "},
        {"chords G7\na *\nplay s", "67@0+1 71@0+1 62@0+1 65@0+1 "},
        {"a c\nkick .x\nplay s-2*2", "58@0+1 36@0.5+0.5 58@1+1 36@1.5+0.5 "},
        {"a c\nkick x\nsection t from s\na d\nplay t s", "62@0+1 36@0+1 60@1+1 36@1+1 "},
    };
    for (const auto& [text, notes] : cases) EXPECT_EQ(notesOf(text), notes) << text;
}

TEST_F(Audio, MistakesInAScoreAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"b c", "song:4: b: no such voice"}, {"a h4\nplay s", "h4: not a note"},
        {"a 1\nplay s", "needs one"},        {"a [c d", "brackets"},
        {"play t", "t: no such section"},    {"a c", "plays nothing"},
    };
    for (const auto& mistake : cases) EXPECT_THAT([&] { notesOf(mistake.first); }, FailsWith(mistake.second));
}

TEST_F(Audio, MusicIsInTuneInTimeAndTheSameEveryTime) {
    const Score score = parseScore("song", "tempo 240\nvoice flute 74\nsection s\nflute . a4\nplay s");
    const Sound music = perform(score, 0.5).mono();
    EXPECT_DOUBLE_EQ(music.seconds(), 1.5);
    EXPECT_LT(music.lasting(0.49).peak(), 0.001);
    EXPECT_GT(music.bandPass(440, 30).loudness(), 2 * music.bandPass(frequencyOf("bb4"), 30).loudness());
    EXPECT_TRUE(music.samples == perform(score, 0.5).mono().samples);
}

// A stretch of 0.6 s ends while the first note is held, and the second note begins in the next.
TEST_F(Audio, AScorePlayedInStretchesKeepsItsNotesInTimeAcrossTheJoins) {
    const Score score = parseScore("song", "tempo 240\nvoice flute 74\nsection s\nflute a4 | e5\nplay s");
    const Sound music = performInStretches(score, 0.6, 0.5).mono();
    EXPECT_DOUBLE_EQ(music.seconds(), 2.5);
    const auto during = [&](double from, double to) {
        return Sound{{music.samples.begin() + samplesIn(from), music.samples.begin() + samplesIn(to)}};
    };
    const Sound held = during(0.7, 0.9), next = during(1.1, 1.5);
    EXPECT_GT(held.bandPass(440, 30).loudness(), 2 * held.bandPass(frequencyOf("e5"), 30).loudness());
    EXPECT_GT(next.bandPass(frequencyOf("e5"), 30).loudness(), 2 * next.bandPass(440, 30).loudness());
    EXPECT_TRUE(music.samples == performInStretches(score, 0.6, 0.5).mono().samples);
}

TEST_F(Audio, SpeechStandsOutOverMusicWithoutClipping) {
    const Sound speech = speak("Get ready, player one.");
    EXPECT_NEAR(speech.loudness(), 0.2, 0.02);
    Stereo music = tone(Wave::Sine, 100, 4) * 0.9;
    music.voiceOver(speech, 1, 0.2);
    EXPECT_LE(music.left.peak(), 0.951);
    const Sound rest = music.left + speech.reversed().lasting(speech.seconds() + 1).reversed() * -1;
    EXPECT_LT(rest.lasting(2).reversed().lasting(0.9).loudness(), 0.15);
}

TEST_F(Audio, SoundsAndDiscsAreWrittenAsTheirReadersExpect) {
    saveSound(out, "a.wav", {{0, 1, -1}});
    pc::ByteWriter wav;
    wav.text("RIFF", 4).u32(40).text("WAVEfmt ", 8).u32(16).u16(1).u16(1).u32(22050).u32(22050).u16(1).u16(8);
    EXPECT_EQ(file("a.wav"), wav.text("data", 4).u32(3).append(Bytes{128, 255, 1, 0}).bytes());
    EXPECT_THAT([&] { saveSound(out, "loud.wav", {{1.1f}}); }, FailsWith("loud.wav: it clips"));

    folder.write("disc/stale.wav", "");
    Disc disc(out, "disc");
    disc.addDescriptor("GAME", {2, 4});
    disc.addAudio("tune", {Sound{{1}}, Sound{{-1}}});
    disc.finish();
    EXPECT_FALSE(folder.exists("disc/stale.wav"));
    EXPECT_EQ(folder.read("disc/tracks.txt"), "data  GAME.bin\naudio tune.wav\n");
    EXPECT_EQ(fileFrom("disc/tune.wav", 44), (Bytes{0xFF, 0x7F, 0x01, 0x80}));
    EXPECT_EQ(file("disc/GAME.bin"),
              pc::ByteWriter().text("EXPS", 8).u32(12).text("CODE:GAME\r\nAUDIO:2,4\r\n", 2036).bytes());
}

}  // namespace
}  // namespace kit
