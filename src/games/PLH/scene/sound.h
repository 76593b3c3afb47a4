// The two sound cards, one a display unit: 32 slots a card over its 16 channels. A flat sound plays in the
// middle; a positional one pans and fades with where it lies from the card's listener. The sound script and the
// CD music of each unit's drive live here too.
#pragma once

#include <array>
#include <string_view>

#include "games/PLH/core/game_data.h"
#include "matrix.h"
#include "qrctypes.h"
#include "timer.h"

namespace plh {

inline constexpr int kSoundSlots = 32;
inline constexpr int kSoundChannels = 16;
inline constexpr UINT8 kNoSound = 255;  // what a start answers when nothing was started
inline constexpr INT32 kAnyChannel = -1;
inline constexpr UINT8 kDuck = 0x80;  // a start's flag: the card's other channels drop to DuckLevel
inline constexpr INT32 kEverySeat = -1;

struct SoundSlotFlag {
    enum : UINT8 { Positional = 1, Flat = 2, Loops = 4, Ducks = kDuck };
};

struct SOUNDSLOT {
    UINT8 Flags = 0;  // 0 while free
    UINT8 Channel = 0;
    FLOAT32 EndTime = 0;  // on the sound clock, seconds
    FLOAT32 StartTime = 0;
    QRCVEC Position{};
    FLOAT32 Range = 0;  // the distance at which the volume law gives full volume
    UINT8 Volume = 0;
    UINT8 CurrentVolume = 0;
    INT8 Pan = 0;  // -64 left to 64 right
    INT32 Sound = 0;
};

struct SOUNDCARD {
    std::array<SOUNDSLOT, kSoundSlots> Slot{};
    std::array<UINT8, kSoundSlots> FreeStack{};  // the top is handed out next
    INT32 FreeCount = 0;
    UINT16 ChannelBusy = 0;
    std::array<UINT8, kSoundChannels> ChannelUse{};
    std::array<FLOAT32, kSoundChannels> ChannelScale{};
    const QRCMAT* Listener = nullptr;  // rows 0 to 2 the rotation, row 3 the position; set by each game
};

inline std::array<SOUNDCARD, kUnits> SoundCards{};
inline FLOAT32 DuckLevel = 0.6f;
inline INT32 FirstCDTrack = 0;               // of the script's CDAUDIO record, for the "/fixcd" switch
inline const GAMEDATA* HeardGame = nullptr;  // the game whose music a camera machine plays

QrcTimer& SoundClock();  // counts up from OpenSound

void InitSound();  // the audio routing, the operator's volumes, the cards and the set-up game's sound numbers
void OpenSound();
void SOUND_close();
INT32 LoadSoundScript(std::string_view name);  // 0, -1 when it can't be opened, -2 at a stray word
FLOAT32 SoundLength(INT32 sound);              // seconds; 0 when card 1 didn't take it
UINT8 SoundVolume(INT32 sound);
bool SoundLoops(INT32 sound);
UINT32 SoundCardsOpen();  // bit 0 card 1, bit 1 card 2

// Cards 1 and 2. Each answers the slot, or kNoSound.
UINT8 Play2DSample(UINT8 card, INT32 sound, INT32 channel, UINT8 volume, UINT8 flags);
UINT8 Play3DSample(UINT8 card, INT32 sound, INT32 channel, UINT8 volume, UINT8 flags, const QRCVEC& position);
void StopSound(UINT8 card, UINT8 slot);  // card 0 is card 1
void UpdateSound();                      // once a frame
void SetListener(int unit, const QRCMAT* view);

// For the seats of the current game that this PC serves; a sound number plus kDuckingSound ducks.
UINT8 PlayPlayerSound(INT32 sound, INT32 seat);
UINT8 PlayWorldSound(INT32 sound, INT32 seat, const QRCMAT& object);
void PlayCD(INT32 track, INT32 seat);
void PlayCDHW(INT32 track, INT32 unit);

}  // namespace plh
