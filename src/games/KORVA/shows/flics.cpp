#include "games/KORVA/shows/flics.h"

#include <cstring>
#include <span>

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/dbs_reader.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/free_memory.h"
#include "games/KORVA/scene/graphics.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/music.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/timing.h"
#include "games/KORVA/shows/attract.h"
#include "games/KORVA/shows/stats.h"
#include "misc.h"

namespace korva {
namespace {

constexpr FLOAT32 kFlicScale = 1.4f;
constexpr FLOAT32 kFlicGamma = 1.2f, kPlayGamma = 2.4f;
constexpr INT32 kFlicPixelSize = 0, kPlayPixelSize = 512;
constexpr FLOAT32 kMusicIn = 100;
constexpr int kMostCuesAPass = 50;
constexpr UINT8 kCueVolume = 127;

// While a clip plays no text is shown, so the text slots of both seats lend the player their memory.
std::span<UINT8> flicBuffer() { return {reinterpret_cast<UINT8*>(text_slot.data()), sizeof text_slot}; }

// The player has written over them: they are marked free without being released.
void forgetTextSlots() {
    for (auto& seat : text_slot) seat.fill(TEXTSLOT{});
}

int nextStep(int step, int by) { return (step + by) % kAttractSteps; }

// Both games enter the presentation of the first game's step on their next pass.
void moveOnBoth() {
    const int first = first_game, second = first_game + 1;
    attract_mode[first] = kAttractSequence[attract_step[first]];
    attract_step[second] = attract_step[first];
    attract_mode[second] = attract_mode[first];
    attract_mode_run[first] = attract_mode_run[second] = -1;
}

void nextClip() { flic_current = static_cast<INT16>((flic_current + 1) % std::max<INT16>(flic_count, 1)); }

// Before each render while the clip plays. A frame that the boards refuse ends the clip there.
void showFrame() {
    const INT32 result = PIX_ShowFlicFrame(0, 0, 0, &flic_info);
    if (result >= 0) return;
    MSG_print("%s %s", PIX_GetErrorText(result), flic_names[flic_current]);
    flic_info.loopCount = 1;
}

void failedOpen(INT32 result) {
    MSG_print("%s %s", PIX_GetErrorText(result), flic_names[flic_current]);
    PIX_CloseFlic();
    forgetTextSlots();
    flic_info.loopCount = 0;  // no clip is over: the one before may have left its mark
    attract_step[first_game] = static_cast<INT16>(nextStep(attract_step[first_game], 2));
    moveOnBoth();
    nextClip();
}

void startPlaying() {
    GRAPH_set_pixel_size(kFlicPixelSize);
    if (OBJ_define_bitmap(kScreenBitmap, &flic_frame_obj, Bitmap::FlicTarget, kFlicScale) == 0 &&
        flic_frame_obj.defined) {
        PIXBITMAP& frame = *flic_frame_obj.bitmap;
        frame.dstx = static_cast<INT16>(screen_centre.x - frame.dstdx * 0.5f);
        frame.dsty = static_cast<INT16>(screen_centre.y - frame.dstdy * 0.5f);
        OBJ_send_bitmap(&flic_frame_obj, kSendAll);
        OBJ_show(&flic_frame_obj, 0);
        OBJ_show(&flic_frame_obj, 1);
    }
    PIX_SetGammaCorrection(channel_mask, kFlicGamma);
    flic_playing = 1;
    flic_next_cue = {0, 0};
    flic_frame = showFrame;
    for (int seat = 0; seat < pod_games; ++seat) {
        CDMUSIC_play(first_game + seat, Music::Attract);
        sound_fade_rate[seat] = kMusicIn;
    }
}

void closeClip() {
    PIX_CloseFlic();
    flic_frame = nullptr;
    flic_info.loopCount = 1;
    flic_playing = 0;
    if (flic_frame_obj.defined) OBJ_free(&flic_frame_obj);
    TIME_restore_frame();
    forgetTextSlots();
    GRAPH_set_pixel_size(kPlayPixelSize);
    PIX_SetGammaCorrection(channel_mask, kPlayGamma);
    nextClip();
}

void soundCues(int seat) {
    const auto& cues = flic_cues[flic_current];
    INT16& next = flic_next_cue[seat];
    for (int started = 0; next < kFlicCues; ++next, ++started) {
        const FLICCUE& cue = cues[next];
        if (static_cast<UINT32>(cue.frame) > static_cast<UINT32>(flic_info.frame)) return;
        if (started == kMostCuesAPass) GAME_exit_error("Flic sound handling corrupt");
        SOUND_start(static_cast<UINT8>(seat), cue.sound, -1, kCueVolume);
    }
}

std::string_view clipName(std::string_view word) {
    if (word.size() > kFlicNameLength) GAME_exit_error("Flic file name too long : %s", word);
    return word;
}

}  // namespace

void FLIC_load_list(std::string_view name) {
    flic_count = 0;
    MSG_print_loading("Loading flic names : %s", name);
    auto in = DbsReader::open(name);
    if (!in) GAME_exit_error("Cannot open file %s", name);
    while (const auto word = in->keyword()) {
        if (flic_count == kMostFlics) GAME_exit_error("Trying to list too many flics");
        const std::string clip(clipName(*word));
        const auto cues = in->word();
        if (!cues) GAME_exit_error("Cannot find flic sound file for %s", clip);
        MSG_print_loading("Loading flic sounds : %s", *cues);
        FLIC_load_sounds(*cues);
        flic_names[flic_count] = clip;
        ++flic_count;
    }
    if (flic_count == 0) flics_on = 0;
    MSG_print_loading("");
}

void FLIC_load_sounds(std::string_view name) {
    auto in = DbsReader::open(name);
    if (!in) GAME_exit_error("Cannot open file %s", name);
    auto& cues = flic_cues[flic_count];
    int n = 0;
    while (!in->atEnd()) {
        const auto frame = in->integer();
        const auto sound = frame ? in->integer() : std::nullopt;
        if (!sound) {
            MSG_print_startup("Bad sound cue in %s", name);
            break;
        }
        in->DBS_skip_line();
        cues[n] = {static_cast<INT16>(*frame), static_cast<INT16>(*sound)};
        if (++n == kFlicCues) {
            MSG_print_startup("Maximum sound for flic exceeded in %s", name);
            n = kFlicCues - 1;
        }
    }
    cues[n] = {kCueEnd, 0};
}

void FLIC_check_buffer() {
    if (flicBuffer().size() < PIX_FLIC_BUFFER_SIZE) GAME_exit_error("Flic buffer too small");
}

void FLIC_start(int game) {
    if (game == first_game + 1) return;
    if (!flics_on) {
        attract_step[first_game] = static_cast<INT16>(nextStep(attract_step[first_game], 1));
        moveOnBoth();
        return;
    }
    MEM_show_free();
    TIME_save_frame();
    const std::string file = FILE_ConstructName(flic_names[flic_current].c_str());
    const INT32 result = PIX_OpenFlic(file.c_str(), PIX_FLIC_BITMAP | bitmap_table[Bitmap::FlicTarget].handle,
                                      &flic_info, flicBuffer().data());
    if (result != 0) {
        failedOpen(result);
    } else {
        startPlaying();
    }
    FLIC_process(game);
}

void FLIC_process(int game) {
    if (attract_leave[game] || flic_info.loopCount > 0) {
        ATTRACT_next(game);
        flic_info.loopCount = flic_playing ? 1 : 0;
    }
    if (flic_info.loopCount > 0) {
        closeClip();
        return;
    }
    if (flic_playing) soundCues(seatOf(game));
}

}  // namespace korva
