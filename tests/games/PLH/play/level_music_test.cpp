// A level's music on the first unit's drive: its own track, then the follow-on tracks as each one ends.
#include "games/PLH/play/level_music.h"

#include <gtest/gtest.h>

#include <tuple>

#include "cd.h"
#include "fresh_records.h"
#include "tests/support/sound/sound_rig.h"

namespace plh {
namespace {

struct LevelMusic : FreshRecords {
    LevelMusic() {
        rig.configure(std::string(rig.kSoundSection) + rig.kMitsumiSection);
        rig.insertDisc(0, {test::wavOf({.hertz = 200, .seconds = 12, .rate = 4000}),
                           test::wavOf({.hertz = 300, .seconds = 12, .rate = 4000}),
                           test::wavOf({.hertz = 400, .seconds = 12, .rate = 4000})});
        EXPECT_EQ(CD_Open(CD_VERSION), 0);
        CD_Active = 1;
        AudioTracks[0][32] = 1;  // level 1's own
        AudioTracks[0][3] = 2;   // its second follow-on
        AudioTracks[0][50] = 3;  // its first, for two or more players
        CurGame = &GameRecords[0];
        game().Level = 1;
        game().Attract = 0;
        seat(0);
        Now = 100;
    }
    ~LevelMusic() override {
        CD_Close();
        CD_Active = 0;
    }

    static GAMEDATA& game() { return *CurGame; }
    static void seat(int seat) {
        game().SeatFlags[seat] = SeatInGame;
        game().Console[seat] = static_cast<INT8>(seat);
    }
    double heard() {
        rig.record(0.3);
        return rig.record(0.3).left.hertz();
    }

    test::SoundRig rig;
};

TEST_F(LevelMusic, OnePlayerHearsTheLevelsTrackAndThenItsLastFollowOn) {
    StartLevelMusic(game());
    EXPECT_NEAR(heard(), 200, 10);
    EXPECT_EQ(std::tuple(game().NextTuneTime, game().NextTuneTime2), std::tuple(1.0e9f, 101.7f));
    Now = 101.8f;
    UpdateLevelMusic(game());
    EXPECT_NEAR(heard(), 300, 10);
    EXPECT_FLOAT_EQ(game().NextTuneTime2, 1.0e6f + 101.8f) << "played once";
}

TEST_F(LevelMusic, TwoPlayersHearBothFollowOnsInTurn) {
    seat(1);
    StartLevelMusic(game());
    EXPECT_FLOAT_EQ(game().NextTuneTime, 101.7f);
    EXPECT_FLOAT_EQ(game().NextTuneTime2, 101.7f + 9.2f + 0.2f);
    Now = 101.8f;
    UpdateLevelMusic(game());
    EXPECT_NEAR(heard(), 400, 10);
    Now = 111.2f;
    UpdateLevelMusic(game());
    EXPECT_NEAR(heard(), 300, 10);
}

TEST_F(LevelMusic, TheStartRoomAndAttractPlayNone) {
    for (const auto& [level, attract] : {std::pair{0, 0}, {1, 1}}) {
        game().Level = static_cast<UINT8>(level);
        game().Attract = attract;
        game().NextTuneTime = game().NextTuneTime2 = 0;
        StartLevelMusic(game());
        UpdateLevelMusic(game());
        EXPECT_EQ(std::tuple(game().NextTuneTime, game().NextTuneTime2), std::tuple(0.0f, 0.0f));
        EXPECT_EQ(rig.record(0.5).left.peak(), 0);
    }
}

}  // namespace
}  // namespace plh
