// The sound library: brings up one SoundScape card a seat, loads WAV files into it by number and
// plays them on its sixteen synthesizer channels. `Player` is always the card number, 1 or 2.
#pragma once

#include "qrctypes.h"

inline constexpr CHAR SND_VERSION[] = "00.01.56";

// Codes 1 to 22, which are not listed here, are refusals by the card's kernel.
enum : INT32 {
    SND_ERR_PROGRAM_DOWNLOAD = -7103,
    SND_ERR_SAMPLE_DOWNLOAD = -7104,
    SND_ERR_PATCH_DOWNLOAD = -7105,
    SND_ERR_SAMPLE_TYPE = -7106,
    SND_ERR_DOWNLOAD = -7110,
    SND_ERR_SAMPLE_NUMBER = -7111,
    SND_ERR_SAMPLE_MEMORY = -7112,
    SND_ERR_PATCH_NUMBER = -7113,
    SND_ERR_MIDI_CHANNEL = -7200,
    SND_ERR_PITCH = -7201,
    SND_ERR_NO_REPLY = -7300,
    SND_ERR_NO_BOARD = -7301,
    SND_ERR_NOT_RUNNING = -7302,
    SND_ERR_HOST_PORT = -7303,
    SND_ERR_OPEN_DRIVER = -7304,
    SND_ERR_CLOSE_DRIVER = -7305,
    SND_ERR_CODE_FILE = -7306,
    SND_ERR_OUT_OF_MEMORY = -7307,
    SND_ERR_CARDS_NOT_OPEN = -7308,
    SND_ERR_VERSION = -7309,
    SND_ERR_CARD_CLOSED = -7401,
    SND_ERR_WRITE_TIMEOUT = -7402,
    SND_ERR_ACK_TIMEOUT = -7403,
    SND_ERR_PARAMETER = -7404,
    SND_ERR_IRQ = -7405,
    SND_ERR_READ_TIMEOUT = -7406,
    SND_ERR_CARD_NUMBER = -7407,
    SND_ERR_NO_SPARE_VECTOR = -7408,
    SND_ERR_FILE_OPEN = -7500,
    SND_ERR_FILE_HEADER = -7501,
    SND_ERR_FILE_TYPE = -7502,
    SND_ERR_NOT_WAV = -7503,
    SND_ERR_DOS_MEMORY = -7504,
    SND_ERR_FILE_READ = -7505,
    SND_ERR_DMA_CLOSED = -7600,
    SND_ERR_FREE_MEMORY = -7601,
    SND_ERR_NOT_FREED = -7602,
    SND_ERR_NO_DMA_CHANNEL = -7603,
    SND_ERR_ODIE_CHANNEL = -7604,
    SND_ERR_ODIE_BUSY = -7605,
    SND_ERR_DMA_CHANNEL = -7606,
    SND_ERR_DMA_IN_USE = -7607,
    SND_ERR_ODIE_CLOSED = -7608,
    SND_ERR_DMA_IN_PROGRESS = -7609,
    SND_ERR_NO_WORKSPACE = -7610,
    SND_ERR_DMA_TIMEOUT = -7611,
    SND_ERR_DMA_TRIGGER = -7612,
    SND_ERR_UNRECOGNIZED = -9999,
};

inline constexpr UINT8 SND_MAX_CARDS = 2;
inline constexpr UINT8 SND_CHANNELS = 16;

#pragma pack(push, 1)

struct SNDPLAYERCONFIG {
    UINT16 basePort;
    UINT8 irq;
    UINT8 dMAConfig;  // 0x10: DMA request is active high, 0x20: DMA acknowledge is
    UINT16 channels;  // a bit for each enabled MIDI channel
    CHAR codeFile[80];
    UINT8 priority[SND_CHANNELS];
    UINT8 control[27];
    UINT8 ports[10];  // gate-array registers 1 to 9, by number
    UINT8 sbEnable;
    UINT8 kernalMajor;
    UINT8 kernalMinor;
    UINT16 kernalSize;
    UINT16 maxPrograms;
    UINT16 maxPatches;
    UINT16 maxSamples;
};

struct SNDCONFIG {
    INT32 version;  // stays 0
    CHAR versionString[9];
    VBOOL debug;
    VBOOL open;
    UINT8 numOfCards;
    UINT8 dma[8];      // 1 for each PC channel that the library may use
    UINT32 cardsOpen;  // bit 0: card 1, bit 1: card 2
    UINT32 dmaAllocation;
    SNDPLAYERCONFIG player1;
    SNDPLAYERCONFIG player2;
};

#pragma pack(pop)

// Counted in samples of each resolution.
struct SNDFREEMEM {
    UINT32 free16Bit;
    UINT32 largest16Bit;
    UINT32 free12Bit;
    UINT32 largest12Bit;
    UINT32 free8Bit;
    UINT32 largest8Bit;
};

struct WAVEFMT {
    UINT16 formatTag;
    UINT16 nChannels;
    UINT32 nSamplesPerSec;
    UINT32 nAvgBytesPerSec;
    UINT16 nBlockAlign;
    UINT16 nBitsPerSample;
};

struct SOUND_REC {
    WAVEFMT waveFmt;
    UINT32 size;  // bytes of sample data
};

INT32 SND_Open(const CHAR* version);
INT32 SND_Close();
INT32 SND_GetConfig(SNDCONFIG* config);
// Takes each card's basePort, irq and sbEnable, and dmaAllocation. The file is not read again.
INT32 SND_UpdateConfig(const SNDCONFIG* config);
// The live record itself, and a card's port and line where the pointers are not null.
SNDCONFIG* SND_GimmeConfig(UINT16* thePort, UINT8* theIrq, UINT8 Player);
INT32 SND_PrintVersion();
INT32 SND_PrintError(INT32 code);
const CHAR* SND_GetErrorText(INT32 code);

INT32 SND_LoadHeader(const CHAR* filename, SOUND_REC* soundInfo, UINT32* DataOffset);
INT32 SND_DisplaySampleInfo(const SOUND_REC* soundInfo);
// Returns the sound's length in hundredths of a second. Only numbers up to 127 can be played.
INT32 SND_LoadSound(const CHAR* SampleName, UINT16 SoundNumber, VBOOL Loop, UINT8 Player);
// Takes 200 ms.
INT32 SND_ReturnFreeMem(SNDFREEMEM* memory, UINT8 Player);

// Volumes run from 0 to 127; Deviation is in semitones.
INT32 SND_StartSound(UINT8 Channel, UINT32 SoundNumber, UINT8 Volume, UINT8 Player);
INT32 SND_StopSound(UINT8 Channel, UINT32 SoundNumber, UINT8 Volume, UINT8 Player);
INT32 SND_StartPitchedSound(UINT8 Channel, UINT32 SoundNumber, UINT8 Volume, INT8 Deviation, UINT8 Player);
INT32 SND_StopPitchedSound(UINT8 Channel, UINT32 SoundNumber, UINT8 Volume, INT8 Deviation, UINT8 Player);
INT32 SND_SetChannelVolume(UINT8 Channel, UINT8 NewVolume, UINT8 Player);
// -64 is left, 64 right.
INT32 SND_SetChannelPan(UINT8 Channel, INT8 PanValue, UINT8 Player);
// -127 to 127 is accepted, but the card's range is -63 to 64: the rest wraps round.
INT32 SND_SetChannelPitch(UINT8 Channel, INT16 NewPitch, UINT8 Player);
