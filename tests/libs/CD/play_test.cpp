// Each test runs through MSCDEX and through the Mitsumi port.
#include "cd_fixture.h"

namespace {

struct CdPlay : CdFixture, testing::WithParamInterface<bool> {
    CdPlay() {
        rig.write("c:\\config.qrc", mitsumi() ? rig.kMitsumiSection : "");
        EXPECT_EQ(CD_Open(CD_VERSION), 0);
    }

    static bool mitsumi() { return GetParam(); }

    // As a program that asks once a frame comes to see it.
    INT32 status(INT32 drive, INT32 type) {
        for (int frame = 0; frame < 5; ++frame) {
            CD_GetStatus(drive, type);
            rig.wait(0.04);
        }
        return CD_GetStatus(drive, type);
    }

    // The tracks that play while the queue is served.
    std::vector<int> serveQueue(double seconds) {
        std::vector<int> tracks;
        for (int frame = 0; frame < seconds * 25; ++frame) {
            const int track = rig.cds[0].trackPlaying();
            if (track != 0 && (tracks.empty() || tracks.back() != track)) tracks.push_back(track);
            CD_ProcessQueues();
            rig.wait(0.04);
        }
        return tracks;
    }
};

INSTANTIATE_TEST_SUITE_P(, CdPlay, testing::Bool(), [](const auto& info) { return info.param ? "Mitsumi" : "Mscdex"; });

TEST_P(CdPlay, ATrackPlaysToItsEndInStereo) {
    const auto heard = rig.record([&] {
        EXPECT_EQ(CD_PlayTrack(1, 2, 0, 0), 0);
        EXPECT_EQ(status(1, 3), 1);
        rig.wait(1);
        EXPECT_EQ(status(1, 3), 0);
    });
    EXPECT_NEAR(heard.left.hertz(), 200, 0.5);
    EXPECT_NEAR(heard.right.hertz(), 600, 0.5);
    EXPECT_NEAR(heard.left.peak(), 0.5, 0.005);
    EXPECT_NEAR(heard.left.secondsSounding(), 1, 0.003);
    EXPECT_LT(heard.left.largestStep(), 0.02);  // the tone's own is 0.014
    EXPECT_EQ(status(1, 1), 0);
    EXPECT_EQ(status(2, 1), 1);
}

TEST_P(CdPlay, PauseKeepsThePlaceAndStopDoesNot) {
    CD_PlayTrack(1, 4, 0, 0);
    rig.wait(0.2);
    EXPECT_EQ(CD_Pause(1), 0);
    EXPECT_EQ(rig.record(1).left.peak(), 0);
    EXPECT_EQ(status(1, 3), 0);
    EXPECT_EQ(CD_Resume(1), 0);
    const auto rest = rig.record(1).left;
    EXPECT_NEAR(rest.secondsSounding(), 0.39, 0.005);
    EXPECT_NEAR(rest.hertz(), 400, 1);

    CD_PlayTrack(1, 3, 0, 0);
    EXPECT_EQ(CD_Stop(1), 0);
    EXPECT_EQ(CD_Resume(1), -5012);
    EXPECT_EQ(rig.record(0.1).left.peak(), 0);
}

TEST_P(CdPlay, APlayReplacesTheLastAtOnceWithoutAClick) {
    const auto heard = rig.record([&] {
        for (const INT32 track : {2, 3, 2, 4}) {
            CD_PlayTrack(1, track, 0, 0);
            EXPECT_EQ(rig.cds[0].trackPlaying(), track);
            rig.wait(0.03);
        }
        CD_Pause(1);
        rig.wait(0.03);
    });
    EXPECT_LT(heard.left.largestStep(), 0.035);  // the highest tone's own is 0.029
}

TEST_P(CdPlay, RangesCountFromTheTrackOrTheDisc) {
    const struct {
        INT32 (*play)();
        double hertz, seconds;
    } cases[] = {
        {[] { return CD_PlayTrackFrames(1, 3, 30, 0, 0); }, 300, 0.4},
        {[] {
             return CD_PlayTrackTime(1, 4, {0, 5, 0}, 0, 0);
         },
         400, 0.6},  // past the lead-out
        {[] { return CD_PlayRangeFrames(1, 0, 50, 15, 2, 0, 0); }, 200, 0.2},
        {[] {
             return CD_PlayRangeTime(1, 3, {1, 0, 0}, {1, 0, 60}, 1, 0, 0);
         },
         300, 0.8},
        {[] { return CD_PlayRangeFrames(1, 3, 30, 10, 1, 0, 0); }, 0, 0},  // ends before it starts
    };
    for (const auto& [play, hertz, seconds] : cases) {
        const auto heard = rig.record([&, start = play] {
            EXPECT_EQ(start(), 0);
            rig.wait(1);
        });
        EXPECT_NEAR(heard.left.hertz(), hertz, 1);
        EXPECT_NEAR(heard.left.secondsSounding(), seconds, 0.004);
    }
}

TEST_P(CdPlay, OnlyMscdexSelectsChannels) {
    CD_PlayTrack(1, 3, 2, 0);
    const auto heard = rig.record(0.1);
    EXPECT_NEAR(heard.left.peak(), mitsumi() ? 0.5 : 0, 0.01);
    EXPECT_NEAR(heard.right.peak(), 0.5, 0.01);
}

TEST_P(CdPlay, PrioritiesDecideWhatIsHeard) {
    struct Request {
        INT32 track, priority;
    };
    const struct {
        const char* what;
        std::vector<Request> requests;
        std::vector<int> heard;
    } cases[] = {
        {"higher interrupts", {{2, 3}, {3, 5}}, {3}},
        {"lower and equal wait in turn", {{2, 5}, {3, 5}, {4, 3}}, {2, 3, 4}},
        {"priority 0 is never interrupted", {{2, 0}, {3, 9}}, {2, 3}},
        {"priority 0 empties the queue", {{2, 5}, {3, 4}, {4, 0}}, {4}},
        {"outranking the queue only", {{2, 6}, {3, 4}, {4, 5}}, {2, 4}},
        {"outranking the queue and matching the play", {{2, 5}, {3, 4}, {4, 5}}, {4}},
    };
    for (const auto& [what, requests, heard] : cases) {
        for (const auto [track, priority] : requests) {
            if (mitsumi()) status(1, 3), rig.wait(0.1);  // it tells late, and must be left to settle
            CD_PlayTrackFrames(1, track, track == 4 ? 45 : 75, 0, priority);
        }
        EXPECT_EQ(serveQueue(4), heard) << what;
    }
}

}  // namespace
