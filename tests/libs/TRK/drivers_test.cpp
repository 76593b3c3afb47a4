// The bytes that each driver sends, as its log shows them, and what is peculiar to each card.
#include "tests/support/fresh_process.h"
#include "tracked_pod.h"

namespace {

using InsideTrak = TrackedPod;
using SpacePad = TrackedPod;
using namespace std::string_literals;
using testing::Not;

TEST_F(InsideTrak, SetUpCommands) {
    ASSERT_EQ(openLogged(kInsideTraks + "SYNC_MODE EXTERNAL SENSOR4 WORLD_OFFSET 254 0 0 0 0 0 "
                                        "SENSOR_OFFSET 0 0 0 90 30 0 HEMISPHERE 0 1 -1"),
              0);
    EXPECT_EQ(config().cardConfig[1].firmwareVersion, 151);
    for (const char* text : {
             "Trying to open card 2 as an InsideTRAK at address 0x264\nSend 1 bytes to 0x264\nW\n",
             "Send 34 bytes to 0x260\nv0.2,0.2,0.8,0.8[0d]x0.2,0.2,0.8,0.8[0d]\n",
             "0x260\ny0[0d]\nSend 3 bytes to 0x264\ny1[0d]\n",
             "0x264\nR2[0d]\n",
             "0x264\nA2,10.0000,0.0000,0.0000,110.0000,0.0000,0.0000,10.0000,100.0000,0.0000[0d]\n",
             "0x264\nH2,0,1,-1[0d]\n",
         })
        EXPECT_THAT(log(), HasSubstr(text));
    EXPECT_THAT(log(), testing::ContainsRegex("0x264\ns2,90,-?0,30\\["));
}

TEST_F(InsideTrak, ALevelHeadHasNoRollWhereverItLooks) {
    ASSERT_EQ(open(kInsideTraks), 0);
    for (double azimuth = -3; azimuth < 3; azimuth += 0.25) {
        seat1.setPose(0, {0, 0, 1700, azimuth, azimuth / 3});
        TRKREC head;
        TRK_GetTrackerRecord(1, &head);
        EXPECT_NEAR(head.rl, 0, 1e-6) << azimuth;
    }
}

TEST_F(InsideTrak, APulledSensorIsLeftOutAtOpenAndAnErrorAfterwards) {
    seat1.setPlugged(0, false);
    ASSERT_EQ(open(kInsideTraks), 0);
    EXPECT_EQ(config().activeSensors, 0b1110u);

    seat2.setPlugged(0, false);
    INT32 errors[4];
    EXPECT_EQ(TRK_GetSensorError(15, errors), 0);
    EXPECT_THAT(errors, ElementsAre(0, 'e', 0, 0));  // the slots count the active sensors alone
    seat2.faults.mute = true;
    EXPECT_EQ(TRK_GetSensorError(4, errors), -2150);
}

TEST_F(InsideTrak, RawDialogueAndAForgottenReply) {
    ASSERT_EQ(open(kInsideTraks), 0);
    sendRaw(2, "S");
    EXPECT_EQ(readRaw(1), "");
    const std::string status = readRaw(2);
    ASSERT_EQ(status.size(), 56u);
    EXPECT_EQ(status.substr(25, 10), "InsideTRAK");

    seat1.setPose(0, {1, 2, 3});
    read(1);
    seat1.setPose(0, {4, 5, 6});
    sendRaw(1, "S");
    EXPECT_THAT(read(1), isAt({1, 2, 3}));
    EXPECT_THAT(read(1), isAt({4, 5, 6}));
}

TEST_F(SpacePad, SetUpCommands) {
    pad.setNoise({40, 12, 12, 90, 13, 50, 70, 0x8000});
    pc.setEnvironment("trkdelay", "10");
    ASSERT_EQ(openLogged(kSpacePad + "FREQUENCY AUTO_SELECT FILTER_VM 1 2 3 4 5 6 256 FILTER_ALPHA_MAX 1 .5 0 0 0 0 0\n"
                                     "SENSOR2 PARALLEL_COMPENSATION 1 PERPENDICULAR_COMPENSATION -0.5 "
                                     "ENV_OFFSET 0 0 0 -90 0 0"),
              0);
    EXPECT_EQ(config().cardConfig[0].firmwareVersion, 312);
    for (const char* text : {
             "System model identification:\nSPACEPAD",
             "P[0c][00][01][00][02][00][03][00][04][00][05][00][06][01][00]\n",
             "P[05][0c][cc][0c][cc]",
             "P[0d][7f][ff]@[00][00]",
             "Send 8 bytes to 0x270 P![00]U[00][00][00][00]\n",
             "Change SpacePad frequency to 2\nSend 3 bytes to 0x270 P%[02]\nSend Word 0x5025\nSend Word 0x200\n",
             "Tracker delay specified and set to 10\n",
             "[f1]P'[7f][ff][7f][ff]\n",
             "[f2]P'[7f][ff][c0][00]\n",
             "[f1]H[00][00][7f][ff][00][00][7f][ff][00][00][7f][ff]\n",
             "P[11][01]\n",
         })
        EXPECT_THAT(log(), HasSubstr(text));

    sendRaw(1, "\xF2O'");
    EXPECT_EQ(readRaw(1), "\xFF\x7F\x00\xC0"s);
    pad.setPose(1, {100, 0, 1000});
    EXPECT_THAT(read(2), isAt({0, 100, 1000, kPi / 2}));
}

TEST_F(SpacePad, TwoCardsAtOneAddressAreOneBoard) {
    ASSERT_EQ(openLogged("IO_ADDRESS 0x270 TRACKER1 SPACEPAD SENSOR_MAP 12 TRACKER2 SPACEPAD SENSOR_MAP ..34"), 0);
    EXPECT_THAT(log(), HasSubstr("Set sensor use to a5\n"));
    EXPECT_THAT(log(), Not(HasSubstr("Card 2 opened")));
    pad.setPose(3, {1, 2, 3});
    EXPECT_THAT(read(8), isAt({1, 2, 3}));
}

TEST_F(SpacePad, KeepsItsFrequencyWithoutANoiseReply) {
    pad.faults.noNoiseReply = true;
    ASSERT_EQ(openLogged(kSpacePad + "FREQUENCY AUTO_SELECT"), 0);
    EXPECT_THAT(log(), HasSubstr("Error getting noise statistics\n0 bytes received\n"));
    EXPECT_THAT(log(), Not(HasSubstr("Change SpacePad frequency")));
}

// The counts of good and bad records run for the program's life, so this test counts in a process of its own.
TEST_F(SpacePad, ARequestIsAnsweredByTheNextReading) {
    test::inFreshProcess([&] {
        ASSERT_EQ(open(kSpacePad), 0);
        pad.setPose(1, {1, 2, 3});
        EXPECT_EQ(TRK_RequestPointRecord(2), 0);
        pad.setPose(1, {4, 5, 6});
        EXPECT_EQ(TRK_RequestPointRecord(2), 0);
        EXPECT_THAT(read(2), isAt({1, 2, 3}));
        EXPECT_THAT(read(2), isAt({4, 5, 6}));
        EXPECT_EQ(TRKI_SP_NGoodRecords(), 2u);
        EXPECT_EQ(TRKI_SP_NBadRecords(), 0u);
    });
}

TEST_F(SpacePad, TheEnvironmentCanSpareTheCardItsResets) {
    pc.setEnvironment("spacepad", "noreset, NOFILTER");
    pc.setEnvironment("trkreset", "false");
    ASSERT_EQ(openLogged(kSpacePad), 0);
    EXPECT_THAT(log(), HasSubstr("Not resetting board\nNot setting up filter\n"));
    EXPECT_THAT(log(), Not(HasSubstr("Set filters")));

    const auto compensationAfterClose = [&] {
        TRK_Close();
        TRK_OpenLog();
        TRKI_SP_ReadCompensation();
        return log();
    };
    EXPECT_THAT(compensationAfterClose(), HasSubstr("Received 7fff 7fff\n"));
    pc.setEnvironment("trkreset", "true");
    ASSERT_EQ(open(kSpacePad), 0);
    EXPECT_THAT(compensationAfterClose(), HasSubstr("Received 0000 0000\n"));
}

TEST_F(SpacePad, Diagnostics) {
    ASSERT_EQ(openLogged(kSpacePad), 0);
    TRKI_SP_GetConfiguration(0x270);
    TRKI_SP_TestCompensation();
    TRKI_SP_CheckCompensation2("probe", 7);
    for (const char* text : {"Current frequency\n2 bytes\n[06][00]\n\n", "Received 0001 000a\n",
                             "File probe line 7\nCompensation data bad\n"})
        EXPECT_THAT(log(), HasSubstr(text));
}

}  // namespace
