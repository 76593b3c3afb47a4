// Flat and placed sounds on the two cards. A card is 1 or 2, as cardOfSeat gives it.
#pragma once

#include <string_view>

#include "games/VK7/core/game.h"
#include "games/VK7/core/sound_files.h"
#include "matrix.h"

namespace vk7 {

using Voice = UINT8;  // a sound slot of one card
inline constexpr Voice kNoVoice = 0xFF;

inline constexpr int kAnyChannel = -1;
inline constexpr UINT8 kFullVolume = 127;
inline constexpr float kArenaRange = 30000;  // within its range a sound is at full volume

struct SoundFlag {
    enum : UINT8 { PitchOffset = 0x08, Pitched = 0x20, Dominant = 0x80 };
};

void SOUND_open();  // and loads the script and the volumes
void SOUND_close();
void SOUND_update();  // each render
float SOUND_clock();

void SOUND_set_listener(int card, int viewRow);

// Each gives kNoVoice if nothing started; a number outside the table starts nothing.
Voice SOUND_play_2d(int card, Sound sound, int channel, UINT8 volume, UINT8 flags = 0, int value = 0);
Voice SOUND_play_3d(int card, Sound sound, int channel, UINT8 volume, QRCVEC position, float range, UINT8 flags = 0,
                    int value = 0);

bool SOUND_can_play(int card, Sound sound);   // the card is there and the sample is loaded
float SOUND_end_time(int card, Voice voice);  // on SOUND_clock

// A new `value` for a sound started with PitchOffset or Pitched; it is heard from the next update.
void SOUND_set_value(int card, Voice voice, int value);

void SOUND_stop(int cardIndex, Voice voice);  // by index: one less than the card
void SOUND_stop_all(int card);

// One sound as started for every seat of a game.
struct GameSound {
    PerSeat<Voice> voice{kNoVoice, kNoVoice};
    float endTime = 0;

    bool playing() const;
    void moveTo(QRCVEC position);  // each pass; does nothing once it has ended
};

// On any free channel of the cards of seatsOf(slot).
GameSound SOUND_game_2d(int slot, Sound sound, UINT8 volume);
GameSound SOUND_game_3d(int slot, Sound sound, UINT8 volume, QRCVEC position, float range = kArenaRange);

}  // namespace vk7
