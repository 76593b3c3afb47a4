// The music of the start room and the scoreboard, one looping sound a seat, and a seat's card silenced.
#include "games/PLH/play/select_music.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fresh_records.h"
#include "games/PLH/play/scores.h"
#include "games/PLH/scene/sound.h"
#include "tests/support/sound/sound_rig.h"

namespace plh {
namespace {

constexpr INT32 kMusic = 99, kTone = 21;  // what events 118 and 21 play

struct SelectMusic : FreshRecords {
    SelectMusic() {
        rig.configure(rig.kSoundSection);
        rig.write("c:\\tone.wav", test::wavOf({.seconds = 5}));
        rig.write("c:\\runfiles\\sound.dbs", "SOUND 21 tone.wav N 100\nSOUND 99 tone.wav Y 60\n");
        CurGame = &GameRecords[0];
        OpenSound();
        game().SoundNumbers = defaultSoundNumbers();
        for (int seat = 0; seat < 3; ++seat) {
            game().SeatFlags[seat] = SeatInGame;
            game().Console[seat] = INT8(seat);
        }
        game().SeatFlags[2] |= SeatAtOtherPc;
    }
    ~SelectMusic() override {
        StopSelectMusic(-1);
        SOUND_close();
    }
    static GAMEDATA& game() { return *CurGame; }
    static int playing(int card, INT32 sound) {
        return int(std::ranges::count_if(
            SoundCards[card].Slot, [&](const SOUNDSLOT& slot) { return slot.Flags != 0 && slot.Sound == sound; }));
    }

    test::SoundRig rig;
};

TEST_F(SelectMusic, EachActiveSeatHasItsMusicOnceUntilItIsStopped) {
    StartSelectMusic(-1);
    StartSelectMusic(-1);
    StartSelectMusic(0);
    EXPECT_EQ(playing(0, kMusic), 1);
    EXPECT_EQ(playing(1, kMusic), 1);
    StopSelectMusic(0);
    EXPECT_EQ(playing(0, kMusic), 0);
    EXPECT_EQ(playing(1, kMusic), 1);
    StartSelectMusic(0);
    EXPECT_EQ(playing(0, kMusic), 1) << "and can start again";
}

TEST_F(SelectMusic, StoppingASeatsSoundsSilencesItsCardAndLeavesTheOthers) {
    PlayPlayerSound(kTone, 0);
    PlayPlayerSound(kTone, 1);
    StartSelectMusic(-1);
    StopSeatSounds(1);
    EXPECT_EQ(playing(1, kTone) + playing(1, kMusic), 0);
    EXPECT_EQ(playing(0, kTone), 1);
    EXPECT_EQ(playing(0, kMusic), 1);
    StopSeatSounds(-1);
    EXPECT_EQ(playing(0, kTone) + playing(0, kMusic), 0);
}

}  // namespace
}  // namespace plh
