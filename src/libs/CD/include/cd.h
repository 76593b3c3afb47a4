// The CD library: plays audio tracks and reads data sectors, through MSCDEX or a Mitsumi drive's
// own port. Drives and tracks count from 1; positions are frames, 75 to the second.
#pragma once

#include "qrctypes.h"

inline constexpr CHAR CD_VERSION[] = "00.01.35";

// The codes down to -5015 are the DOS device errors, taken from -5000.
enum : INT32 {
    CD_ERR_WRITE_PROTECT = -5000,
    CD_ERR_UNKNOWN_UNIT = -5001,
    CD_ERR_NOT_READY = -5002,
    CD_ERR_UNKNOWN_COMMAND = -5003,
    CD_ERR_CRC = -5004,
    CD_ERR_BAD_REQUEST = -5005,
    CD_ERR_SEEK = -5006,
    CD_ERR_UNKNOWN_MEDIA = -5007,
    CD_ERR_SECTOR_NOT_FOUND = -5008,
    CD_ERR_WRITE_FAULT = -5010,
    CD_ERR_READ_FAULT = -5011,
    CD_ERR_GENERAL = -5012,
    CD_ERR_DISC_CHANGE = -5015,
    CD_ERR_DOS_MEMORY = -5020,
    CD_ERR_CONTROL_BLOCK = -5021,
    CD_ERR_WORKSPACE = -5022,
    CD_ERR_NO_MSCDEX = -5023,  // also: no such drive
    CD_ERR_INTERNAL = -5025,
    CD_ERR_NOT_OPEN = -5026,
    CD_ERR_BAD_TRACK = -5027,
    CD_ERR_IMPOSSIBLE = -5028,
    CD_ERR_VERSION = -5050,
};

inline constexpr INT32 CD_MAX_DRIVES = 4;
inline constexpr INT32 CD_MAX_TRACKS = 99;
inline constexpr INT32 CD_FRAMES_PER_SECOND = 75;
inline constexpr INT32 CD_SECTOR_SIZE = 2048;

enum : UINT8 { CD_DRIVE_MITSUMI = 1, CD_DRIVE_MSCDEX = 2 };  // driveType
enum : UINT32 { CD_TRACK_AUDIO = 1, CD_TRACK_DATA = 2 };     // CDType

// DataType: what the second value of a range is.
enum : INT32 { CD_RANGE_END = 1, CD_RANGE_LENGTH = 2 };

// Channels; any other value leaves the outputs as they are.
enum : INT32 { CD_CHANNELS_BOTH = 0, CD_CHANNELS_LEFT = 1, CD_CHANNELS_RIGHT = 2 };

// This priority plays at once and empties the queue. Of the others, the larger outranks the smaller.
inline constexpr INT32 CD_PRIORITY_NOW = 0;

// StatusType; the answer is 1, 0, CD_STATUS_UNKNOWN or an error.
enum : INT32 { CD_STATUS_NO_DISC = 1, CD_STATUS_LOCKED = 2, CD_STATUS_PLAYING = 3 };
inline constexpr INT32 CD_STATUS_UNKNOWN = 255;

struct CDTIME {
    INT32 mins;
    INT32 secs;
    INT32 frms;
};

#pragma pack(push, 1)

struct CDDRIVE {
    UINT8 driveType;
    UINT16 address;  // a Mitsumi drive's port
};

struct CDCONFIG {
    INT32 version;
    CHAR versionString[9];
    INT32 mscdexMajor;
    INT32 mscdexMinor;
    BOOL debug;
    INT32 numberOfDrives;
    CDDRIVE drives[CD_MAX_DRIVES];
    CHAR driveLetter[CD_MAX_DRIVES];
};

#pragma pack(pop)

// Takes about two seconds a drive.
INT32 CD_Open(const CHAR* version);
INT32 CD_Close();
INT32 CD_GetConfig(CDCONFIG* config);
// Whether reading the tables of contents goes without progress reports on the screen.
VOID CD_Quiet(BOOL option);

INT32 CD_GetVer(CHAR* version);
VOID CD_PrintVersion();
INT32 CD_GetMscdexVer(INT32* Major, INT32* Minor);
VOID CD_PrintMscdexVersion();
// Null for a code that has no text, 0 included.
const CHAR* CD_GetErrorText(INT32 code);
VOID CD_PrintError(INT32 code);

// These answer from the table of contents as last read. Any output pointer may be null.
INT32 CD_GetNumberDrives();
INT32 CD_GetNumberTracks(INT32 Drive);
INT32 CD_GetTrackInfoFrames(INT32 Drive, INT32 Track, UINT32* Start, UINT32* End, UINT32* Length, UINT32* CDType);
INT32 CD_GetTrackInfoTime(INT32 Drive, INT32 Track, CDTIME* Start, CDTIME* End, CDTIME* Length, UINT32* CDType);
// Reads the table again, after a change of disc. Takes a second.
INT32 CD_CacheDrive(INT32 Drive);

// Reads the sector `Start` frames into the track, or into the disc for track 0.
INT32 CD_ReadData(INT32 Drive, UINT32 Track, UINT32 Start, UINT8* Buffer);

INT32 CD_PlayTrack(INT32 Drive, INT32 Track, INT32 Channels, INT32 Priority);
INT32 CD_PlayTrackFrames(INT32 Drive, INT32 Track, UINT32 Frames, INT32 Channels, INT32 Priority);
INT32 CD_PlayTrackTime(INT32 Drive, INT32 Track, CDTIME Duration, INT32 Channels, INT32 Priority);
// A range counts from the start of the track, or of the disc for track 0.
INT32 CD_PlayRangeFrames(INT32 Drive, INT32 Track, UINT32 StartFrame, UINT32 Frames, INT32 DataType, INT32 Channels,
                         INT32 Priority);
INT32 CD_PlayRangeTime(INT32 Drive, INT32 Track, CDTIME Start, CDTIME End, INT32 DataType, INT32 Channels,
                       INT32 Priority);
// Starts the next waiting play of each idle drive. Call it regularly if you use priorities.
INT32 CD_ProcessQueues();
INT32 CD_FlushQueue(INT32 Q);

INT32 CD_Pause(INT32 Drive);
INT32 CD_Resume(INT32 Drive);
INT32 CD_Stop(INT32 Drive);
// Cheap enough for every frame: an answer is used again for 90 ms.
INT32 CD_GetStatus(INT32 Drive, INT32 StatusType);

INT32 CD_Eject(INT32 Drive);
INT32 CD_SwitchLock(INT32 Drive, INT32 LockDrive);
// The volumes of the left and right outputs, as unsigned bytes: -1 is full.
INT32 CD_ChannelControl(INT32 Drive, INT8 V1, INT8 V2);
// Stops, sets both outputs to full volume and unlocks the door.
INT32 CD_Reset(INT32 Drive);
INT32 CD_MitsumiReset(INT32 Drive);

VOID CD_PrintTimeFrames(UINT32 frames);
VOID CD_PrintTimeInternal(UINT32 packed);  // 0x00MMSSFF

VOID CD_OpenLog();
VOID CD_CloseLog();
VOID CD_LogTOC(INT32 Drive);
