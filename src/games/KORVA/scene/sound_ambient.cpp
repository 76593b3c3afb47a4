// The background of each stage: a short list of sounds, each after its own pause, played over and over while a
// game's own cart rides there. And the operator's list of every sound, before the games begin.
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/loading.h"
#include "games/KORVA/scene/sound.h"
#include "games/shared/chance.h"
#include "txt.h"

namespace korva {
namespace {

constexpr UINT8 kEndOfList = 255;
constexpr int kSteps = 10;
constexpr int kStages = 10;
constexpr FLOAT32 kAtOnce = 100;  // seconds: the first sound of a stage plays on the next frame
constexpr int kLouderBy = 20;     // an ambient sound plays up to this much above its volume entry, by chance

struct AmbientStep {
    UINT8 delay = kEndOfList;  // whole seconds
    UINT8 sound = 0;
};
using AmbientList = std::array<AmbientStep, kSteps>;

// Stages past the last of the world have no list.
constexpr std::array<AmbientList, kStages> kAmbience{{
    {{{4, sound::kCaveMoan},
      {5, sound::kCaveGrowl},
      {5, sound::kCaveMoan},
      {6, sound::kCaveGrowl},
      {5, sound::kCaveMoan}}},
    {},
    {{{10, sound::kOwl}}},
    {},
    {{{4, sound::kFallingStones}, {3, sound::kFallingStones}, {3, sound::kDeepRumble}}},
    {{{10, sound::kOwl}}},
    {{{6, sound::kThunder}}},
}};

struct Ambience {
    UINT8 step = 0;
    INT8 slot = -1;
    INT32 sound = 0;  // what the slot was started with
    FLOAT32 timer = 0;
};
PerGame<Ambience> ambience{};

const AmbientList& listOf(int stage) {
    static constexpr AmbientList kNone{};
    return stage >= 0 && stage < kStages ? kAmbience[stage] : kNone;
}

// The last ambient sound, unless its slot has since gone to another sound.
void stopLast(int game) {
    Ambience& state = ambience[game];
    if (state.slot < 0) return;
    const SOUNDSLOT& slot = sound_card[seatOf(game)].slot[state.slot];
    if (slot.flags != 0 && slot.sound == state.sound)
        SOUND_stop(static_cast<UINT8>(game), static_cast<UINT8>(state.slot));
    state.slot = -1;
}

QRCMAT list_listener = MAT_IDENTITY;

}  // namespace

void SOUND_ambient_process(INT16 game) {
    const CART* cart = cartOf(game, seatOf(game));
    if (!cart) return;
    Ambience& state = ambience[game];
    const AmbientList& list = listOf(cart->stage);
    if (cart->stage != sound_ambient_stage[game]) {
        if (sound_ambient_stage[game] != -1) stopLast(game);
        state.step = 0;
        state.timer = kAtOnce;
        sound_ambient_stage[game] = list[0].delay == kEndOfList ? -1 : cart->stage;
        return;
    }
    state.timer += frame_time;
    const AmbientStep& step = list[state.step];
    if (step.delay >= state.timer) return;
    const auto volume = static_cast<UINT8>(games::randomBelow(kLouderBy) + sound_volume[volume::kAmbience]);
    const UINT8 slot = SOUND_start(static_cast<UINT8>(game), step.sound, kAnyVoice, volume);
    state.slot = static_cast<INT8>(slot);
    state.sound = step.sound;
    state.timer = 0;
    if (++state.step >= kSteps || list[state.step].delay == kEndOfList) state.step = 0;
}

void SOUND_list() {
    SOUND_set_listener(0, &list_listener);
    int played = -1;
    sound_list_current = 0;
    sound_list_play = 0;
    sound_list_leave = 0;
    while (!sound_list_leave) {
        if (operator_keys) operator_keys();
        if (sound_list_current < 0) sound_list_current = sound_list_highest;
        if (sound_list_current > sound_list_highest) sound_list_current = 0;
        TXT_PrintAt(5, 20, "Sound = %-3d %-20s    ", sound_list_current, SOUND_name(sound_list_current));
        if (sound_list_play) {
            if (played >= 0) SOUND_stop_all(0);
            played = SOUND_start(0, sound_list_current, 0, kLoudest);
            sound_list_play = 0;
        }
        SOUND_update();
    }
    TXT_PrintAt(5, 20, "%s", std::string(49, ' '));
    if (played >= 0) SOUND_stop_all(0);
    sound_list = 0;
}

}  // namespace korva
