#include <gmock/gmock.h>

#include "cd_fixture.h"
#include "tests/support/fresh_process.h"

namespace {

using CdDrives = CdFixture;

TEST_F(CdDrives, OpenFindsTheDrivesAndTheirTracks) {
    rig.write("c:\\config.qrc", "[cd]\nio_address 1\nCD1 Mitsumi io_address 0x344\ncd7 mitsumi io_address 2\n");
    CD_Quiet(FALSE);
    ASSERT_EQ(CD_Open("00.01.35"), 0);
    CD_PrintVersion();
    CD_PrintMscdexVersion();
    EXPECT_EQ(rig.takeOutput(),
              "....\nDrive 1 is set to MSCDEX\nDrive 2 is a MITSUMI on port 344\nCD Library v00.01.35\n"
              "MSCEX Version 2.23\n");
    CDCONFIG config;
    CD_GetConfig(&config);
    EXPECT_EQ(+config.version, 135);
    EXPECT_EQ(std::string(config.driveLetter, config.numberOfDrives), "EF");
    EXPECT_EQ(CD_GetNumberTracks(1), 4);
    EXPECT_EQ(CD_GetNumberTracks(2), 0);

    const std::array<UINT32, 4> expected[] = {
        {0, 20, 20, 2}, {20, 95, 75, 1}, {95, 4670, 4575, 1}, {4670, 4715, 45, 1}};
    for (INT32 track = 1; track <= 4; ++track) {
        std::array<UINT32, 4> info{};
        EXPECT_EQ(CD_GetTrackInfoFrames(1, track, &info[0], &info[1], &info[2], &info[3]), 0);
        EXPECT_EQ(info, expected[track - 1]);
    }
    CDTIME end{};
    CD_GetTrackInfoTime(1, 3, nullptr, &end, nullptr, nullptr);
    EXPECT_THAT(end, testing::FieldsAre(1, 2, 20));
}

// The library keeps the drives that it found once, so the never-opened one is asked in a process of its own.
TEST_F(CdDrives, RefusesWhatDoesNotExist) {
    test::inFreshProcess([&] {
        EXPECT_EQ(CD_PlayTrack(1, 2, 0, 0), -5026);
        EXPECT_EQ(CD_Stop(1), -5023);
        EXPECT_EQ(CD_Close(), -5026);
    });
    EXPECT_EQ(CD_Open("00.01.34"), -5050);
    CD_PrintError(-5999);
    EXPECT_EQ(rig.takeOutput(),
              "CD Error : (-5050) Bad H file version !\nCD Error : (-5999) unrecognised cd error code\n");
    EXPECT_EQ(CD_GetErrorText(-5999), nullptr);

    UINT8 sector[2048];
    ASSERT_EQ(CD_Open(CD_VERSION), 0);
    for (const INT32 drive : {0, 3, 5}) {
        EXPECT_EQ(CD_PlayTrack(drive, 2, 0, 0), -5027);
        EXPECT_THAT((std::array{CD_GetStatus(drive, 1), CD_Pause(drive), CD_Reset(drive), CD_MitsumiReset(drive),
                                CD_CacheDrive(drive), CD_ReadData(drive, 0, 0, sector)}),
                    testing::Each(-5023));
    }
    for (const INT32 track : {-1, 0, 5}) {
        EXPECT_EQ(CD_PlayTrack(1, track, 0, 0), -5027);
        EXPECT_EQ(CD_GetTrackInfoFrames(1, track, nullptr, nullptr, nullptr, nullptr), -5027);
    }
}

TEST_F(CdDrives, ReportsMissingMscdex) {
    rig.mscdex.setPresent(false);
    EXPECT_STREQ(CD_GetErrorText(CD_Open(CD_VERSION)), "MSCDEX is NOT Avalible !");
    EXPECT_EQ(CD_GetNumberTracks(1), -5023);
}

TEST_F(CdDrives, UsesFourOfManyDrives) {
    boards::CdDrive third(rig, 'G'), fourth(rig, 'H'), fifth(rig, 'I');
    rig.mscdex.setPresent(false);
    const boards::Mscdex many(rig, {&rig.cds[0], &rig.cds[1], &third, &fourth, &fifth});
    ASSERT_EQ(CD_Open(CD_VERSION), 0);
    EXPECT_EQ(CD_GetNumberDrives(), 4);
}

TEST_F(CdDrives, DoesNotWaitForEverOnASilentMitsumiPort) {
    rig.write("c:\\config.qrc", "[CD]\ncd0 mitsumi io_address 0x3A0\n");
    EXPECT_EQ(CD_Open(CD_VERSION), 0);
    EXPECT_EQ(CD_GetStatus(1, 3), 255);
}

TEST_F(CdDrives, ReadsDataSectors) {
    ASSERT_EQ(CD_Open(CD_VERSION), 0);
    std::string sector(2048, '?');
    const auto read = [&](UINT32 track, UINT32 frame) {
        return CD_ReadData(1, track, frame, reinterpret_cast<UINT8*>(sector.data()));
    };
    EXPECT_EQ(read(0, 15), 0);
    EXPECT_EQ(sector, std::string(2048, 'a'));
    EXPECT_EQ(read(1, 19), 0);
    EXPECT_EQ(sector, "bbbbb" + std::string(2043, '\0'));
    EXPECT_EQ(read(2, 0), -5008);
    EXPECT_EQ(read(0, 256 * 4500), -5008);
    EXPECT_EQ(read(2, 0xFFFFFFFF), -5008);  // not the last sector of track 1
    EXPECT_EQ(read(5, 0), -5027);

    rig.cds[0].setSectorsUnreadable(true);
    EXPECT_STREQ(CD_GetErrorText(read(1, 0)), "CRC Error");
    EXPECT_EQ(sector, std::string(2048, '\0'));
}

TEST_F(CdDrives, FollowsTheDoorAndAChangeOfDisc) {
    ASSERT_EQ(CD_Open(CD_VERSION), 0);
    CD_SwitchLock(1, 1);
    CD_Eject(1);
    EXPECT_EQ(CD_GetStatus(1, 2), 1);
    EXPECT_EQ(CD_GetStatus(1, 1), 0);

    CD_Reset(1);
    CD_Eject(1);
    EXPECT_EQ(CD_GetStatus(1, 1), 1);
    EXPECT_EQ(CD_PlayTrack(1, 2, 0, 0), -5002);
    EXPECT_EQ(CD_CacheDrive(1), -5002);

    rig.insertDisc(0, std::vector(99, test::wavOf({.seconds = 0.04})));
    EXPECT_EQ(CD_CacheDrive(1), 0);
    UINT32 end = 0;
    EXPECT_EQ(CD_GetTrackInfoFrames(1, 99, nullptr, &end, nullptr, nullptr), 0);
    EXPECT_EQ(end, 297U);
}

TEST_F(CdDrives, ReusesAStatusBrieflyButNotAcrossAPlay) {
    ASSERT_EQ(CD_Open(CD_VERSION), 0);
    EXPECT_EQ(CD_GetStatus(1, 3), 0);
    CD_PlayTrack(1, 3, 0, 0);
    rig.wait(0.03);
    EXPECT_EQ(CD_GetStatus(1, 3), 1);

    rig.cds[0].removeDisc();
    rig.wait(0.03);
    EXPECT_EQ(CD_GetStatus(1, 3), 1);
    rig.wait(0.07);
    EXPECT_EQ(CD_GetStatus(1, 3), 0);
}

}  // namespace
