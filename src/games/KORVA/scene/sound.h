// The sound cards, one a seat: 32 slots a card, each a sound playing on one of the card's 16 voices. Plain sounds
// play in the middle; positional ones pan and fade with where they are from the card's listener. Each card's fade
// on the control board, the stages' ambient sounds, the sound script and the volume table live here too.
#pragma once

#include <array>
#include <string_view>

#include "games/KORVA/core/game.h"
#include "games/KORVA/defs/sounds.h"
#include "matrix.h"
#include "timer.h"

namespace korva {

inline constexpr int kSoundSlots = 32;
inline constexpr int kSoundVoices = 16;
inline constexpr int kSoundTable = 256;  // numbers a script may give; the cards play those below kSoundNumbers
inline constexpr UINT8 kNoSlot = 255;
inline constexpr INT8 kAnyVoice = -1;
inline constexpr UINT8 kLoudest = 127;
inline constexpr FLOAT32 kBaddyRange = 30000;  // full volume up to this distance

struct SoundFlag {
    enum : UINT8 { Positional = 1, Plain = 2, Looping = 4 };
};

struct SOUNDSLOT {
    UINT8 flags = 0;  // 0 while free
    UINT8 voice = 0;
    FLOAT32 end_time = 0;  // on sound_clock
    QRCVEC position{};     // of a positional sound; its owner may move it
    FLOAT32 range = 0;
    UINT8 volume = 0;          // the note's, as started
    UINT8 current_volume = 0;  // 0 to 127: a positional sound's, for its distance
    INT8 pan = 0;              // -64 to 64
    INT32 sound = 0;
};

struct SOUNDCARD {
    std::array<SOUNDSLOT, kSoundSlots> slot{};
    std::array<UINT8, kSoundSlots> free_stack{};  // the top is taken first
    INT32 free_count = 0;
    UINT16 busy = 0;      // a bit for each voice that carries a slot
    UINT16 reserved = 0;  // voices that the module's own choice leaves alone
    std::array<UINT8, kSoundVoices> uses{};
    std::array<FLOAT32, kSoundVoices> factor{};  // multiplies the voice's channel volume
    const QRCMAT* listener = nullptr;
};

inline PerSeat<SOUNDCARD> sound_card{};
inline PerSeat<FLOAT32> sound_fade_rate{1, 1};  // per second: positive fades in
inline constexpr FLOAT32 kFadeInAtOnce = 100;
inline PerSeat<FLOAT32> sound_fade_level{1, 1};  // 0 to 1
inline std::array<UINT8, kVolumeEntries> sound_volume = [] {
    std::array<UINT8, kVolumeEntries> full{};
    full.fill(kLoudest);
    return full;
}();

QrcTimer& sound_clock();  // counts up from SOUND_open

// The stage whose ambient list a game plays, -1 for none.
inline PerGame<INT16> sound_ambient_stage{-1, -1, -1, -1};

void SOUND_open();  // the library's result becomes sound_status
void SOUND_close();
UINT32 SOUND_cards_open();  // bit 0 the first seat's card, bit 1 the second's

// Each gives the slot, or kNoSlot when nothing started. A card is taken & 1.
UINT8 SOUND_start(UINT8 card, INT32 sound, INT8 voice, UINT8 volume);
UINT8 SOUND_start_at(UINT8 card, INT32 sound, INT8 voice, UINT8 volume, const QRCVEC* position, FLOAT32 range);
void SOUND_stop(UINT8 card, UINT8 slot);
void SOUND_stop_if_playing(UINT8 card, UINT8 slot);  // frees it; stops the voice only before its end
void SOUND_stop_all(UINT8 card);                     // and then reserves voice 0 again
void SOUND_reserve_voice(INT32 card, INT32 voice);
void SOUND_set_listener(INT32 card, const QRCMAT* matrix);
void SOUND_set_gain(INT32 card, UINT8 slot, FLOAT32 gain);  // of the voice that the slot plays on

void SOUND_update();  // once a render
void SOUND_ambient_process(INT16 game);

INT32 SOUND_load_script(std::string_view name);  // 0, or -1 when a file can't be opened, -2 at a stray word
INT32 SOUND_load_volumes(std::string_view name);
FLOAT32 SOUND_length(INT32 sound);      // seconds; 0 when it is not loaded
UINT8 SOUND_script_flags(INT32 sound);  // SoundFlag::Looping or 0
std::string_view SOUND_name(INT32 sound);

// The operator's list of every loaded sound, before the games begin. The keys move it through these.
inline INT32 sound_list_highest = 0;  // the script's last number
inline INT32 sound_list_current = 0;
inline INT16 sound_list_play = 0;
inline INT16 sound_list_leave = 0;
void SOUND_list();

}  // namespace korva
