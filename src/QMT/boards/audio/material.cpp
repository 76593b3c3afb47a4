#include "QMT/boards/audio/material.h"

#include "QMT/boards/cd/cd_check.h"
#include "QMT/frame/libraries.h"
#include "QMT/screen/screen.h"
#include "cd.h"
#include "misc_file.h"
#include "qrcmask.h"
#include "snd.h"

namespace {

constexpr CHAR kSampleFile[] = "sounds\\bat2.wav";
constexpr UINT16 kSampleNumber = 70;
constexpr UINT8 kSampleChannel = 1;
constexpr UINT8 kSampleVolume = 255;
constexpr INT32 kTrackPriority = 1;
constexpr INT32 kNoTrack = -1;

INT32 longestTrack[CD_MAX_DRIVES];

INT32 getLongestTrack(UINT32 driveIndex) {
    const INT32 drive = driveIndex + 1;
    INT32 longest = kNoTrack;
    UINT32 longestLength = 0;
    for (INT32 track = 1; track <= CD_GetNumberTracks(drive); ++track) {
        UINT32 length = 0, type = 0;
        if (CD_GetTrackInfoFrames(drive, track, nullptr, nullptr, &length, &type) != 0) return kNoTrack;
        if (type != CD_TRACK_AUDIO || length <= longestLength) continue;
        longest = track;
        longestLength = length;
    }
    return longest;
}

void playLongestTrack(UINT32 player) {
    if (player < CD_MAX_DRIVES && longestTrack[player] != kNoTrack)
        QMT_CD_PlayTrack(player + 1, longestTrack[player], CD_CHANNELS_BOTH, kTrackPriority);
}

void displayDriveStatus(DriveStatus status) {
    constexpr std::string_view kTexts[] = {" No CD present ", "                ", "Checking drive"};
    SCR_PrintAt(kCentred, 32, ink::kText, "%s", kTexts[status]);
}

}  // namespace

bool beginAudioTest() { return beginTest("SOUND SWITCHING", CtrlLibrary | CdLibrary | SndLibrary); }

void initialiseAudio() {
    for (const int card : qrc::bitsOf(configOf(SND_GetConfig).cardsOpen))
        SND_LoadSound(FILE_ConstructName(kSampleFile), kSampleNumber, TRUE, card + 1);
    for (UINT32 index = 0; index < CD_MAX_DRIVES; ++index) longestTrack[index] = getLongestTrack(index);
}

void startAudio(UINT32 player, UINT32 audioType) {
    if (audioType & SampleAudio) SND_StartSound(kSampleChannel, kSampleNumber, kSampleVolume, player + 1);
    if (audioType & TrackAudio) playLongestTrack(player);
}

void stopAudio(UINT32 player, UINT32 audioType) {
    if (audioType & SampleAudio) SND_StopSound(kSampleChannel, kSampleNumber, kSampleVolume, player + 1);
    if (audioType & TrackAudio) QMT_CD_Stop(player + 1);
}

void soundTestUpdateCD(UINT32 player) {
    const UINT32 drive = player + 1;
    const DriveStatus status = QMT_CD_GetStatus(drive);
    displayDriveStatus(status);
    if (status == DiscChanged) {
        QMT_CD_ResetDrive(drive);
        longestTrack[player] = getLongestTrack(player);
    }
    CD_ProcessQueues();
    if (status != NoDisc && CD_GetStatus(drive, CD_STATUS_PLAYING) == 0) playLongestTrack(player);
}
