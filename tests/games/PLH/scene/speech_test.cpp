// The announcer on the first seat's card: when a line may start, the seat's queue, and the comment from the disc.
#include "games/PLH/scene/speech.h"

#include <gtest/gtest.h>

#include <tuple>

#include "cd.h"
#include "fresh_records.h"
#include "games/PLH/scene/sound.h"
#include "tests/support/sound/sound_rig.h"

namespace plh {
namespace {

// Line n is sound n - 1. Most lines here last a second; line 41 lasts 14, and so does line 28.
constexpr INT32 kShort = 11, kOther = 18, kLong = 41;

struct Speech : FreshRecords {
    Speech() {
        rig.configure(std::string(rig.kSoundSection) + rig.kMitsumiSection);
        rig.write("c:\\second.wav", test::wavOf({}));
        rig.write("c:\\long.wav", test::wavOf({.seconds = 14, .rate = 4000}));
        std::string script;
        for (const int line : {11, 13, 14, 15, 18, 19, 24, 26, 27, 29, 38, 68})
            script += "SOUND " + std::to_string(line - 1) + " second.wav N 127\n";
        rig.write("c:\\runfiles\\sound.dbs", script + "SOUND 40 long.wav N 127\nSOUND 27 long.wav N 127\n");
        OpenSound();
        CurGame = &GameRecords[0];
        GAMEDATA& game = *CurGame;
        game.SoundNumbers = defaultSoundNumbers();
        game.SeatFlags[0] = SeatInGame;
        game.Console[0] = 0;
        game.Level = 1;
        game.NextTuneTime2 = 1.0e6f;
        game.TimeLeft = 100;
        Now = 10;
    }
    ~Speech() override {
        SOUND_close();
        CD_Close();
    }

    static SpeechState& state() { return CurGame->Speech[0]; }
    static int speaking() { return kSoundSlots - SoundCards[0].FreeCount; }
    static INT32 lastSound() { return SoundCards[0].Slot[SoundCards[0].FreeStack[SoundCards[0].FreeCount]].Sound; }

    test::SoundRig rig;
};

TEST_F(Speech, ALineDucksTheCardAndHoldsTheSeatForItsLengthAndAPause) {
    Speak(0, kShort);
    ASSERT_EQ(speaking(), 1);
    EXPECT_EQ(lastSound(), kShort - 1);
    EXPECT_EQ(SoundCards[0].Slot[0].Flags & kDuck, kDuck);
    EXPECT_FLOAT_EQ(state().SpeechBusyUntil, 11.5f);
    EXPECT_TRUE(Said(0, kShort));
    Speak(0, kOther);
    EXPECT_EQ(speaking(), 1) << "the seat is busy";

    Now = 11.5f;
    Speak(0, LineOwnTargetsNotYet);
    EXPECT_FLOAT_EQ(state().ReminderTime, 31.5f);
    Now = 13;
    Speak(0, LineFaceYourTarget);
    EXPECT_EQ(std::tuple(state().WarningTime, Said(0, LineFaceYourTarget)), std::tuple(18.0f, true));
}

TEST_F(Speech, ALineWaitsInTheQueueOnceAndTheQueueKeepsTheLastFour) {
    Speak(0, kLong);
    QueueSpeech(0, kShort);
    QueueSpeech(0, kShort);
    EXPECT_EQ(ProcessSpeechQueue(0), 0) << "still busy";
    Now = 25;
    EXPECT_EQ(ProcessSpeechQueue(0), 1);
    EXPECT_EQ(std::tuple(speaking(), lastSound()), std::tuple(2, kShort - 1));
    Now = 27;
    EXPECT_EQ(ProcessSpeechQueue(0), 0) << "asked for twice, queued once";

    Speak(0, kLong);
    for (const INT32 line : {13, 14, 15, 18, 19}) QueueSpeech(0, line);
    std::vector<INT32> heard;
    for (Now = 45; ProcessSpeechQueue(0); Now += 2) heard.push_back(lastSound() + 1);
    EXPECT_EQ(heard, (std::vector<INT32>{14, 15, 18, 19}));
}

TEST_F(Speech, TheLastHalfMinuteHoldsBackAllButItsOwnAnnouncements) {
    struct Case {
        FLOAT32 timeLeft;
        INT32 line;
        bool starts;
    };
    for (const Case& c : {Case{25, kShort, true},
                          {25, kLong, false},
                          {25, LineTenSeconds, true},
                          {33, kShort, true},
                          {32, kShort, false},
                          {32, LineThirtySeconds, true},
                          {8, LineFiveSeconds, true},
                          {8, kShort, true},
                          {7, kShort, false}}) {
        SOUND_close();
        OpenSound();
        CurGame->Speech = {};
        CurGame->TimeLeft = c.timeLeft;
        Speak(0, c.line);
        EXPECT_EQ(speaking() == 1, c.starts) << c.timeLeft << " s left, line " << c.line;
    }
}

TEST_F(Speech, NothingIsSaidInTheStartRoomAtTheEndOrBeforeTheSecondTune) {
    struct Case {
        UINT8 level, over;
        FLOAT32 nextTune;
    };
    for (const Case& c : {Case{0, NotOver, 1.0e6f}, {1, TimeRanOut, 1.0e6f}, {1, NotOver, 1009.9f}}) {
        CurGame->Level = c.level;
        CurGame->GameOver = c.over;
        CurGame->NextTuneTime2 = c.nextTune;
        Speak(0, kShort);
        EXPECT_EQ(speaking(), 0) << int(c.level);
    }
    state().SpeechBusyUntil = 11;
    QueueSpeech(0, kShort);
    Now = 12;
    EXPECT_EQ(ProcessSpeechQueue(0), 1);
    EXPECT_EQ(std::tuple(speaking(), state().Queue[0]), std::tuple(0, 0)) << "taken from the queue unheard";
}

TEST_F(Speech, TheSceneryLineIsSaidOnceALevelAndSilencesNothingElse) {
    Speak(0, LineNotTheScenery);
    Now = 12;
    Speak(0, LineNotTheScenery);
    EXPECT_EQ(speaking(), 1);
    Speak(0, kShort);
    EXPECT_EQ(speaking(), 2);
}

TEST_F(Speech, TheCommentOnTheScoreComesFromTheDisc) {
    rig.insertDisc(0, {test::wavOf({.hertz = 200, .seconds = 3, .rate = 4000}),
                       test::wavOf({.hertz = 300, .seconds = 3, .rate = 4000}),
                       test::wavOf({.hertz = 400, .seconds = 3, .rate = 4000})});
    ASSERT_EQ(CD_Open(CD_VERSION), 0);
    CD_Active = 1;
    AudioTracks[0][CommentSuperb] = 1;
    AudioTracks[0][CommentGood] = 2;
    AudioTracks[0][CommentBad] = 3;
    struct Case {
        INT32 score;
        double hertz;
    };
    for (const Case& c : {Case{15001, 200}, {15000, 300}, {5000, 400}}) {
        PlayScoreComment(c.score);
        rig.record(0.2);
        EXPECT_NEAR(rig.record(0.3).left.hertz(), c.hertz, 10) << c.score;
    }
    FixCD = true;
    FirstCDTrack = 1 - CommentGood;
    PlayScoreComment(12000);
    rig.record(0.2);
    EXPECT_NEAR(rig.record(0.3).left.hertz(), 200, 10) << "/fixcd counts from the script's first track";
    FixCD = false;
    CD_Active = 0;
}

}  // namespace
}  // namespace plh
