// The tracking library: the poses of the head and hand sensors, in millimetres and radians, with +x
// right, +y forward and +z up. `sensor` is a mask of logical sensors and `card` a mask of cards, bit i
// for number i + 1; the results for a mask are stored one after the other, lowest bit first.
#pragma once

#include "matrix.h"
#include "qrctypes.h"

inline constexpr CHAR TRK_VERSION[] = "01.04.42";

inline constexpr INT32 TRK_MAX_CARDS = 32;
inline constexpr INT32 TRK_MAX_SENSORS = 32;
inline constexpr UINT32 TRK_ALL = 0xFFFFFFFF;

inline constexpr INT32 TRK_OK = 0;
inline constexpr INT32 TRK_ERR_OPEN = -2000;
inline constexpr INT32 TRK_ERR_NOT_OPEN = -2001;
inline constexpr INT32 TRK_ERR_CONFIG_FILE = -2003;
inline constexpr INT32 TRK_ERR_SENSOR_NOT_ACTIVE = -2050;
inline constexpr INT32 TRK_ERR_REAL_MEMORY = -2100;
inline constexpr INT32 TRK_ERR_SEGMENT = -2101;
inline constexpr INT32 TRK_ERR_NOT_RESPONDING = -2150;
inline constexpr INT32 TRK_ERR_TOKEN = -2200;
inline constexpr INT32 TRK_ERR_CONSOLE_TYPE = -2201;
inline constexpr INT32 TRK_ERR_TRACKER_TYPE = -2202;
inline constexpr INT32 TRK_ERR_SERIAL_PORT = -2203;
inline constexpr INT32 TRK_ERR_CONFIG_UPDATE = -2204;
inline constexpr INT32 TRK_ERR_SENSOR = -2205;
inline constexpr INT32 TRK_ERR_VALUE = -2206;
inline constexpr INT32 TRK_ERR_BAUD_RATE = -2207;
inline constexpr INT32 TRK_ERR_CARD = -2208;
inline constexpr INT32 TRK_ERR_SYNC = -2209;
inline constexpr INT32 TRK_ERR_ADDRESS = -2210;
inline constexpr INT32 TRK_ERR_DATA = -2211;
inline constexpr INT32 TRK_ERR_VERSION = -2212;
inline constexpr INT32 TRK_ERR_FREQUENCY = -2213;
inline constexpr INT32 TRK_ERR_ROLE = -2214;
inline constexpr INT32 TRK_ERR_GENERAL = -2900;

// Tracker types. FASTRAK and ULCT have no driver: such a card never opens.
inline constexpr INT32 FASTRAK = 0;
inline constexpr INT32 INSIDETRAK = 1;
inline constexpr INT32 NO_TRACKER = 2;
inline constexpr INT32 FIXED_TRACKER = 3;
inline constexpr INT32 RANDOM_TRACKER1 = 4;
inline constexpr INT32 SPACEPAD = 5;
inline constexpr INT32 ULCT = 10;

inline constexpr INT32 TRK_CONSOLE_BR = 0;  // stand-up: a head and a hand sensor for each seat
inline constexpr INT32 TRK_CONSOLE_SV = 1;  // sit-down: sensors 1 and 2 are the two heads
inline constexpr INT32 TRK_CONSOLE_DT = 2;
inline constexpr INT32 TRK_CONSOLE_MZ = 3;
inline constexpr INT32 TRK_CONSOLE_TAVREL = 4;

inline constexpr INT32 TRK_NO_PORT = 0;
inline constexpr INT32 TRK_COM1 = 1;
inline constexpr INT32 TRK_COM2 = 2;

inline constexpr INT32 TRK_SYNC_INTERNAL = 1;
inline constexpr INT32 TRK_SYNC_EXTERNAL = 2;

inline constexpr INT32 TRK_FREQUENCY_AUTO = -1000;

inline constexpr INT32 TRK_ROLE_OFF = 0;
inline constexpr INT32 TRK_ROLE_MASTER = 1;
inline constexpr INT32 TRK_ROLE_SLAVE = 2;

// The components that a sensor reports; the others read 0.
inline constexpr UINT32 TRK_DATA_X = 0x01;
inline constexpr UINT32 TRK_DATA_Y = 0x02;
inline constexpr UINT32 TRK_DATA_Z = 0x04;
inline constexpr UINT32 TRK_DATA_AZ = 0x08;
inline constexpr UINT32 TRK_DATA_EL = 0x10;
inline constexpr UINT32 TRK_DATA_RL = 0x20;
inline constexpr UINT32 TRK_DATA_ALL = 0x3F;

struct TRKCARD {
    VBOOL open;
    INT32 trackerType;
    INT32 firmwareVersion;  // times 100
    INT32 serialPort;
    INT32 baudRate;
    UINT32 ioAddress;
    INT32 syncMode;
    UINT32 activeSensors;               // the logical sensors that the card reads
    UINT32 availableSensors;            // those that it could read
    UINT32 sensorMap[TRK_MAX_SENSORS];  // by logical sensor: 1 << h for the card's hardware sensor h, or 0
    UINT32 numCharacters;               // these three count on serial trackers only
    UINT32 numRecords;
    UINT32 numBadRecords;
    INT32 frequency;  // SpacePad: 0 to leave it, -n for frequency n, TRK_FREQUENCY_AUTO for the quietest
};

struct TRKSENSOR {
    UINT32 swSensorCode;
    UINT32 hwSensorCode;  // 0 for none
    INT32 transmitterRole;
    UINT32 sensorData;
    INT32 cardIndex;      // -1 for none
    TRKREC sensorOffset;  // the tracked point, in the receiver's own frame
    TRKREC worldOffset;   // InsideTRAK: the world, in the transmitter's frame
    TRKREC envOffset;     // SpacePad: the same, of which only the angles count
    QRCVEC hemisphere;
};

struct TRKCONFIG {
    INT32 version;
    CHAR versionString[9];
    VBOOL debug;
    VBOOL open;
    INT32 consoleType;
    INT32 numCards;
    UINT32 activeSensors;
    TRKCARD cardConfig[TRK_MAX_CARDS];
    TRKSENSOR sensorConfig[TRK_MAX_SENSORS];
};

// Opens the library even when a card or a configuration line fails; only a wrong version does not.
INT32 TRK_Open(const CHAR* version);
INT32 TRK_Close();
INT32 TRK_GetConfig(TRKCONFIG* config);
// Takes the writable fields of an edited copy, sends what changed to the cards and copies the result
// back. A refused field sets the result and does not hold up the others.
INT32 TRK_UpdateConfig(TRKCONFIG* config);
void TRK_PrintVersion();
void TRK_PrintError(INT32 code);
const CHAR* TRK_GetErrorText(INT32 code);  // null for an unknown code

// A sensor that fails to answer repeats its last good reading; one that no card serves reads as zero.
INT32 TRK_GetTrackerRecord(UINT32 sensor, TRKREC* tr);
INT32 TRK_GetTrackerData(UINT32 sensor, TRKREC* tr, QRCMAT* mat);
INT32 TRK_GetTrackerMat(UINT32 sensor, QRCMAT* mat);
INT32 TRK_GetSensorError(UINT32 sensor, INT32* errors);
// Lets a SpacePad start on the first sensor of the mask now, so that the reading is ready when asked for.
INT32 TRK_RequestPointRecord(UINT32 sensor);

// A dialogue with a card in its own language. Replies are whole words, low byte first; the result is
// the number of bytes that the last card of the mask had waiting.
inline constexpr UINT32 TRK_RAW_BYTES = 200;
INT32 TRK_SendRawData(UINT32 card, INT32 size, const UINT8* data);
INT32 TRK_GetRawData(UINT32 card, UINT32 maxBytes, VOID* data);
INT32 TRK_GetRawData(UINT32 card, VOID* data);  // up to TRK_RAW_BYTES

// trk.log, which TRK_Open starts by itself when the qrclog variable lists TRK.
INT32 TRK_OpenLog();
INT32 TRK_CloseLog();

// SpacePad diagnostics. These four write what they find to the log; the last three talk to the card at
// port 0x270, whatever the configuration says.
void TRKI_SP_GetConfiguration(UINT32 address);
void TRKI_SP_ReadCompensation();  // empties the card's reply queue first
void TRKI_SP_TestCompensation();  // leaves test values in receivers 1 and 2
void TRKI_SP_CheckCompensation2(const CHAR* file, INT32 line);

// The SpacePad readings since the program started that were fresh, and that repeated the last.
UINT32 TRKI_SP_NGoodRecords();
UINT32 TRKI_SP_NBadRecords();
// The card reports neither errors nor a status, so both are 0.
INT32 TRKI_SP_GetNErrors();
INT32 TRKI_SP_GetStatus();
