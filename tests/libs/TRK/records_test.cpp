#include "tracked_pod.h"

namespace {

constexpr boards::Pose kPoses[] = {
    {0, 0, 1700},
    {250, 400, 1200, 0.5, -0.3, 0.2},
    {-900, -30, 2100, -3.0, 1.2, -2.5},
    {10, -700, 300, 3.1, -1.4, 3.0},
};

// What must hold whichever kind of card is configured.
class EitherCard : public TrackedPod, public testing::WithParamInterface<std::string> {
protected:
    EitherCard() {
        for (int sensor = 0; sensor < 4; ++sensor) place(sensor, kPoses[sensor]);
    }

    void place(int sensor, const boards::Pose& pose) {
        (sensor < 2 ? seat1 : seat2).setPose(sensor % 2, pose);
        pad.setPose(sensor, pose);
    }
    void inject(const boards::TrackerCard::Faults& faults) { seat1.faults = seat2.faults = pad.faults = faults; }
};
INSTANTIATE_TEST_SUITE_P(Trackers, EitherCard, testing::Values(kInsideTraks, kSpacePad),
                         [](const auto& info) { return info.index == 0 ? "InsideTrak" : "SpacePad"; });

TEST_P(EitherCard, GivesHeadAndHandOfBothSeats) {
    ASSERT_EQ(open(GetParam()), 0);
    EXPECT_EQ(config().activeSensors, 15u);
    for (int sensor = 0; sensor < 4; ++sensor) EXPECT_THAT(read(1 << sensor), isAt(kPoses[sensor]));
}

TEST_P(EitherCard, PacksResultsInMaskOrderWithZerosForTheUnserved) {
    ASSERT_EQ(open(GetParam() + "SENSOR4 SENSOR_DATA X Y AZ\n"), 0);
    TRKREC records[3];
    records[2].z = NAN;
    QRCMAT matrices[3];
    ASSERT_EQ(TRK_GetTrackerData(0x8000000A, records, matrices), 0);
    EXPECT_THAT(wrapped(records[0]), isAt(kPoses[1]));
    EXPECT_THAT(wrapped(records[1]), isAt({10, -700, 0, 3.1}));
    EXPECT_EQ(records[2], TRKREC{});
    EXPECT_EQ(matrices[1][3][2], 0);

    TRK_GetTrackerMat(2, &matrices[2]);
    EXPECT_EQ(matrices[2], matrices[0]);
}

TEST_P(EitherCard, AppliesTheSensorOffsetInTheReceiversFrame) {
    ASSERT_EQ(open(GetParam() + "SENSOR1 SENSOR_OFFSET 0 100 -50 0 -30 0\n"), 0);
    place(0, {0, 0, 1700, kPi / 2});  // facing -x
    EXPECT_THAT(read(1), isAt({-100, 0, 1650, kPi / 2, -kPi / 6}));

    // Whole degrees in the boresight's order of turns too, so that the InsideTRAK's rounding plays no part.
    TRKCONFIG edit = config();
    edit.sensorConfig[0].sensorOffset = {20, 0, 0, kPi / 2, kPi / 6, 0};
    ASSERT_EQ(TRK_UpdateConfig(&edit), 0);
    place(0, {0, 0, 1700});
    EXPECT_THAT(read(1), isAt({20, 0, 1700, kPi / 2, kPi / 6}));
}

TEST_P(EitherCard, RepeatsTheLastReadingWhenTheCardFails) {
    ASSERT_EQ(open(GetParam()), 0);
    read(2);
    place(1, kPoses[2]);
    for (const auto& faults : {boards::TrackerCard::Faults{.mute = true}, {.absent = true}}) {
        inject(faults);
        EXPECT_THAT(read(2), isAt(kPoses[1]));
    }
    inject({});
    EXPECT_THAT(read(2), isAt(kPoses[2]));
}

TEST_P(EitherCard, AnAbsentOrMuteCardIsReportedAndTheLibraryOpens) {
    for (const auto& faults : {boards::TrackerCard::Faults{.mute = true}, {.absent = true}}) {
        inject(faults);
        EXPECT_EQ(open(GetParam()), -2000);
        EXPECT_EQ(config().activeSensors, 0u);
        EXPECT_EQ(read(1), TRKREC{});
        EXPECT_EQ(TRK_Close(), 0);
    }
    EXPECT_STREQ(TRK_GetErrorText(-2000), "Cannot open tracker");
}

TEST_P(EitherCard, ANewSensorMapTakesEffectWithinTheCardsHardware) {
    ASSERT_EQ(open(GetParam()), 0);
    TRKCONFIG edit = config();
    edit.cardConfig[0].sensorMap[0] = 2;
    edit.cardConfig[0].sensorMap[1] = 0x100;
    ASSERT_EQ(TRK_UpdateConfig(&edit), 0);
    EXPECT_EQ(edit.activeSensors, 0b1101u);
    EXPECT_EQ(edit.sensorConfig[1].cardIndex, -1);
    EXPECT_THAT(read(1), isAt(kPoses[1]));
}

using Records = TrackedPod;

TEST_F(Records, TestTrackersNeedNoCard) {
    ASSERT_EQ(open("TRACKER1 FIXED_TRACKER SENSOR_MAP 1 SENSOR1 SENSOR_OFFSET 1 2 3 0 0 0\n"
                   "TRACKER2 RANDOM_TRACKER1 SENSOR_MAP .1\nTRACKER3 NO_TRACKER"),
              0);
    EXPECT_EQ(config().activeSensors, 3u);
    EXPECT_THAT(read(1), isAt({1, 2, 3}));
    // rand() begins 16838, 5758, 10113, 17515, 31051, 5627.
    EXPECT_THAT(read(2), isAt({13.886, -324.26, -191.35, -2.06250, 0.21706, 2.81264}));
}

}  // namespace
