// The sound module against the pod's two sound cards: the script, slots and channels, positional sounds and the
// ducking of speech, the seats a call serves, and the disc's tracks.
#include "games/PLH/scene/sound.h"

#include <gtest/gtest.h>

#include <tuple>

#include "fatal_end.h"
#include "fresh_records.h"
#include "tests/support/sound/sound_rig.h"

namespace plh {
namespace {

constexpr UINT8 kCard1 = 1, kCard2 = 2;
constexpr INT32 kTone = 21, kHum = 99, kSpare = 74, kLost = 30;  // a second long; looping; above 73; no file

bool messageShown(std::string_view text) {
    for (int row = kFirstMessageRow; row <= kLastMessageRow; ++row)
        if (textRow(row).find(text) != std::string::npos) return true;
    return false;
}

struct Sound : FreshRecords {
    Sound() {
        rig.configure(rig.kSoundSection);
        rig.write("c:\\tone.wav", test::wavOf({}));
        rig.write("c:\\runfiles\\sound.dbs",
                  "cdaudio 3\nSOUND 21 tone.wav N 100\nsound 99 tone.wav Y 60\nSOUND 74 tone.wav N 127\n"
                  "SOUND 30 lost.wav N 90\n");
        CurGame = &GameRecords[0];
        OpenSound();
        SetListener(0, &listener);
    }
    ~Sound() override { SOUND_close(); }

    static const SOUNDSLOT& slot(UINT8 number, int card = 0) { return SoundCards[card].Slot[number]; }
    void seat(int seat, INT8 console) {
        CurGame->SeatFlags[seat] = SeatInGame;
        CurGame->Console[seat] = console;
    }

    test::SoundRig rig;
    QRCMAT listener = MAT_IDENTITY;
};

TEST_F(Sound, TheScriptGivesEachSoundItsLengthLoopAndVolume) {
    EXPECT_EQ(std::tuple(SoundLength(kTone), SoundVolume(kTone), SoundLoops(kTone)), std::tuple(1.0f, 100, false));
    EXPECT_EQ(std::tuple(SoundVolume(kHum), SoundLoops(kHum)), std::tuple(60, true));
    EXPECT_EQ(FirstCDTrack, 3) << "record words in any case";
    EXPECT_EQ(SoundLength(kLost), 0);
    EXPECT_TRUE(messageShown("ERROR lost.wav card 1, #"));
    EXPECT_TRUE(messageShown("ERROR lost.wav card 2, #"));
}

TEST_F(Sound, ScriptFaultsAreShownOrEndTheProgram) {
    rig.write("c:\\runfiles\\sound.dbs",
              "SOUND 300 tone.wav N 9\nSOUND -1 tone.wav N 9\nSOUND 21 tone.wav N 50\n"
              "MUSIC 4\nSOUND 74 tone.wav N 9\n");
    EXPECT_EQ(LoadSoundScript(kSoundScript), -2);
    EXPECT_TRUE(messageShown("Sound number 300 out of range 0 to 255; record skipped"));
    EXPECT_TRUE(messageShown("Sound number -1 out of range 0 to 255; record skipped"));
    EXPECT_TRUE(messageShown("Illegal string in sound file; MUSIC"));
    EXPECT_EQ(std::tuple(SoundLength(kTone), SoundVolume(kTone), SoundLength(kSpare)), std::tuple(1.0f, 50, 0.0f));
    EXPECT_EQ(LoadSoundScript("runfiles\\none.dbs"), -1);
    EXPECT_TRUE(messageShown("Unable to open sound script file runfiles\\none.dbs"));

    struct Case {
        const char *text, *reason;
    };
    for (const Case& c : {Case{"SOUND 21 tone.wav X 9\n", "Illegal loop character X in sound 21"},
                          {"SOUND 21 tone.wav N", "Early EOF encountered loading a model"},
                          {"SOUND 21", "Early EOF encountered loading a model"}}) {
        rig.write("c:\\runfiles\\sound.dbs", c.text);
        const auto end = fatalEndOf(rig, [] { LoadSoundScript(kSoundScript); });
        EXPECT_NE(end ? end->shown.find(c.reason) : std::string::npos, std::string::npos) << c.text;
    }
    rig.write("c:\\runfiles\\sound.dbs", "SOUND 21 tone.wav N 9\n");
    EXPECT_EQ(LoadSoundScript(kSoundScript), 0) << "a last record with nothing after it";
}

TEST_F(Sound, AFlatSoundPlaysInTheMiddleUntilItsEndAndItsSlotIsTakenAgain) {
    const UINT8 number = Play2DSample(kCard1, kTone, kAnyChannel, 127, 0);
    ASSERT_EQ(number, 0);
    EXPECT_EQ(std::tuple(slot(number).Flags, slot(number).Channel, slot(number).Range),
              std::tuple(SoundSlotFlag::Flat, 0, 15000.0f));
    const test::StereoTrace heard = rig.record(0.2);
    EXPECT_GT(heard.left.peak(), 0.1);
    EXPECT_NEAR(heard.left.peak(), heard.right.peak(), 0.02);
    EXPECT_EQ(rig.record(0.2, cabinet::AudioOutput::Headset2).left.peak(), 0) << "card 2 is the other headset";

    EXPECT_EQ(Play2DSample(kCard1, kTone, kAnyChannel, 127, 0), 1);
    EXPECT_EQ(slot(1).Channel, 1) << "the lowest free channel";
    rig.wait(1.3);
    UpdateSound();
    EXPECT_EQ(std::tuple(slot(0).Flags, SoundCards[0].ChannelBusy), std::tuple(0, 0)) << "both ended";
    EXPECT_EQ(Play2DSample(kCard1, kTone, kAnyChannel, 127, 0), 1) << "the last freed is handed out next";
}

TEST_F(Sound, ANearlyFullCardKeepsItsLastSlotsForTheLowNumbers) {
    for (int start = 0; start < kSoundSlots - 17; ++start) ASSERT_NE(Play2DSample(kCard1, kTone, 3, 1, 0), kNoSound);
    EXPECT_EQ(Play2DSample(kCard1, kSpare, kAnyChannel, 1, 0), kNoSound);
    EXPECT_TRUE(messageShown("Sound System nearly full, 2D sample 74 skipped"));
    EXPECT_EQ(Play2DSample(kCard1, 73, kAnyChannel, 1, 0), 15);
    while (SoundCards[0].FreeCount > 0) ASSERT_NE(Play2DSample(kCard1, kTone, 3, 1, 0), kNoSound);
    EXPECT_EQ(Play2DSample(kCard1, kTone, kAnyChannel, 1, 0), kNoSound);
    EXPECT_TRUE(messageShown("No spare samples"));

    StopSound(0, 31);
    EXPECT_EQ(Play2DSample(kCard1, kTone, kAnyChannel, 1, 0), 31) << "slot 31 is freed like any other";
    StopSound(0, 32);
    StopSound(2, 0);
    EXPECT_EQ(SoundCards[0].FreeCount, 0) << "a slot or card out of range is ignored";
}

TEST_F(Sound, EveryBusyChannelRefusesTheNextSound) {
    for (int channel = 0; channel < kSoundChannels; ++channel) Play2DSample(kCard2, kTone, kAnyChannel, 1, 0);
    EXPECT_EQ(Play2DSample(kCard2, kTone, kAnyChannel, 1, 0), kNoSound);
    EXPECT_TRUE(messageShown("No spare channel - 2D sample 21 skipped"));
    EXPECT_EQ(Play2DSample(kCard2, kTone, 16, 1, 0), kNoSound);
}

TEST_F(Sound, APositionalSoundPansByTwoEarsAndFallsOffWithDistance) {
    struct Case {
        QRCVEC at;
        int volume, pan;
    };
    // 127 less 64 per 15000 units; the pan is the mean of the sines seen from ears 150 either side.
    for (const Case& c : {Case{{0, 15000, 0}, 63, 0},
                          {{0, 0, 0}, 127, 0},
                          {{3000, 4000, 0}, 105, 38},
                          {{-29999, 0, 0}, 0, -64},
                          {{0, -30000, 0}, 0, 0}}) {
        const UINT8 number = Play3DSample(kCard1, kTone, kAnyChannel, 127, 0, c.at);
        ASSERT_NE(number, kNoSound) << c.at.x;
        EXPECT_EQ(std::tuple(int(slot(number).CurrentVolume), int(slot(number).Pan)), std::tuple(c.volume, c.pan))
            << c.at.x << " " << c.at.y;
        EXPECT_EQ(slot(number).Flags, SoundSlotFlag::Positional);
        StopSound(0, number);
    }
    EXPECT_EQ(Play3DSample(kCard1, kTone, kAnyChannel, 127, 0, {21214, 21214, 0}), kNoSound) << "past 30000";
    EXPECT_EQ(SoundCards[0].FreeCount, kSoundSlots);
    EXPECT_EQ(Play3DSample(kCard2, kTone, kAnyChannel, 127, 0, {}), kNoSound) << "card 2 has no listener";
}

TEST_F(Sound, TheFrameUpdateFollowsTheListenerAndHoldsWithoutOne) {
    const UINT8 number = Play3DSample(kCard1, kTone, kAnyChannel, 127, 0, {0, 5000, 0});
    listener = {{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};  // turned a quarter to the left
    UpdateSound();
    EXPECT_EQ(std::tuple(int(slot(number).CurrentVolume), int(slot(number).Pan)), std::tuple(127, 64))
        << "127 x 15000 / 5000, held at 127; what lay ahead is on the right";
    const test::StereoTrace heard = rig.record(0.2);
    EXPECT_GT(heard.right.peak(), 5 * heard.left.peak());

    listener.setRow(QRCMAT::Position, {0, -25000, 0});
    UpdateSound();
    EXPECT_EQ(int(slot(number).CurrentVolume), 63);
    listener.setRow(QRCMAT::Position, {0, 5000, 0});
    UpdateSound();
    EXPECT_EQ(int(slot(number).CurrentVolume), 127) << "at the listener itself";

    SetListener(0, nullptr);
    listener.setRow(QRCMAT::Position, {0, -25000, 0});
    UpdateSound();
    EXPECT_EQ(int(slot(number).CurrentVolume), 127) << "kept while the card has no listener";
}

TEST_F(Sound, ADuckingSoundLowersTheOtherChannelsUntilItEnds) {
    const UINT8 hum = Play2DSample(kCard1, kHum, kAnyChannel, 127, 0);
    UpdateSound();
    const double full = rig.record(0.2).left.peak();
    const UINT8 line = Play2DSample(kCard1, kTone, kAnyChannel, 1, kDuck);
    EXPECT_EQ(slot(line).Flags, SoundSlotFlag::Flat | SoundSlotFlag::Ducks);
    UpdateSound();
    EXPECT_EQ(SoundCards[0].ChannelScale[slot(hum).Channel], 0.6f);
    EXPECT_EQ(SoundCards[0].ChannelScale[slot(line).Channel], 1.0f);
    EXPECT_NEAR(rig.record(0.2).left.peak() / full, 76.0 / 127.0, 0.05) << "the loop drops to 76";

    rig.wait(1);
    UpdateSound();
    UpdateSound();
    EXPECT_EQ(slot(line).Flags, 0);
    EXPECT_NEAR(rig.record(0.2).left.peak() / full, 1.0, 0.05);
    EXPECT_EQ(slot(hum).Flags, SoundSlotFlag::Flat | SoundSlotFlag::Loops) << "a loop outlives its length";
    StopSound(0, hum);
    rig.wait(0.3);
    EXPECT_EQ(rig.cards[0].voicesPlaying(), 0U) << "and is stopped on the card";
}

TEST_F(Sound, ASeatCallPlaysOnTheCardsOfTheSeatsThisPcServes) {
    seat(0, 0);
    seat(1, 1);
    seat(2, 2);
    CurGame->SeatFlags[2] |= SeatAtOtherPc;
    CurGame->NetworkGame = 1;
    CurGame->SoundNumbers = defaultSoundNumbers();
    EXPECT_EQ(PlayPlayerSound(kTone + kDuckingSound, kEverySeat), 0);
    EXPECT_EQ(std::tuple(SoundCards[0].FreeCount, SoundCards[1].FreeCount), std::tuple(31, 31));
    EXPECT_EQ(std::tuple(slot(0).Volume, slot(0, 1).Flags), std::tuple(100, SoundSlotFlag::Flat | kDuck));

    CurGame->KnockedOutSeat = 2;
    PlayPlayerSound(kTone, kEverySeat);
    EXPECT_EQ(SoundCards[1].FreeCount, 31) << "a knocked-out seat hears no call for every seat";
    EXPECT_NE(PlayPlayerSound(kTone, 1), kNoSound) << "but its own";

    SetListener(1, &listener);
    QRCMAT object = MAT_IDENTITY;
    object.setRow(QRCMAT::Position, {0, 2000, 0});
    for (int start = 0; start < 8; ++start) PlayWorldSound(kTone, 0, object);
    const INT32 footstep = CurGame->SoundNumbers[EventFootstepLeft];
    EXPECT_EQ(PlayWorldSound(footstep, 0, object), kNoSound) << "footsteps want 24 free slots";
    EXPECT_NE(PlayWorldSound(footstep, 1, object), kNoSound);

    CameraMachine = true;
    EXPECT_EQ(PlayPlayerSound(kTone, 1), kNoSound) << "a camera machine plays no sound";
}

TEST(SoundNumbers, EveryEventMapsToItsSound) {
    const auto table = defaultSoundNumbers();
    struct Case {
        int event, sound;
    };
    for (const Case& c : {Case{0, 0}, {73, 73},   {79, 79},   {80, 91},   {81, 111},  {82, 113},  {83, 91},   {84, 0},
                          {85, 85},   {89, 89},   {90, 91},   {91, 113},  {92, 115},  {93, 91},   {94, 0},    {95, 80},
                          {96, 121},  {103, 121}, {104, 0},   {108, 0},   {109, 90},  {118, 99},  {124, 105}, {125, 29},
                          {129, 33},  {130, 110}, {131, 116}, {134, 119}, {135, 120}, {136, 108}, {137, 106}})
        EXPECT_EQ(table[c.event], c.sound) << c.event;
}

}  // namespace
}  // namespace plh
