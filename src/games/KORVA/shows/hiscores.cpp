#include "games/KORVA/shows/hiscores.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/dbs_reader.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/timing.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shows/hand_stick.h"
#include "games/KORVA/shows/play_start.h"
#include "games/shared/chance.h"
#include "misc.h"
#include "pc/file.h"
#include "pc/format.h"

namespace korva {
namespace {

constexpr FLOAT32 kTwoPi = 2 * std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kSymbolAngle = kTwoPi / kRingSymbols;
constexpr FLOAT32 kEntrySeconds = 30;
constexpr FLOAT32 kClosingSeconds = 0.5f;  // the last half second takes no more choices
constexpr FLOAT32 kRingRadius = 6000, kRingScale = 20;
constexpr FLOAT32 kDigitScale = 40, kInitialScale = 33;
constexpr FLOAT32 kInitialsY = -4000, kInitialSpeed = 6000;
constexpr std::array<FLOAT32, kInitials> kInitialX{-1200, 0, 1200};
constexpr QRCVEC kShadowOffset{100, 100, -100};
constexpr INT16 kTitleSlot = 30;
constexpr UINT32 kSendColour = PIX_MODEL_DATA, kSendPlace = PIX_MODEL_DATA | PIX_MODEL_POSITION;  // of a bitmap
constexpr int kWordLongest = 7;   // of an initials word in a table file
constexpr FLOAT32 kFadeOut = -2;  // a second, over the closing half second
constexpr PIXCOL kWhite{255, 255, 255, 0}, kBlack{0, 0, 0, 0}, kYellow{255, 255, 0, 0}, kRed{255, 0, 0, 0};

struct Initial {
    GAMEOBJ letter, shadow;  // the letter's `spare` is 1 while it flies
};

struct SeatEntry {
    std::array<std::array<GAMEOBJ, 2>, 2> digits;  // tens, units; letter and shadow
    std::array<Initial, kInitials> initials;
};

struct GameEntry {
    INT32 score = 0;
    FLOAT32 timeLeft = 0;
    FLOAT32 angle = 0, target = 0, speed = 1;
    INT16 selected = 0;
    std::array<INT16, kInitials> letters{};
    INT16 next = 0;  // the initial that the next letter goes to; 3 once all have one
    UINT8 clickSlot = kNoSlot;
    FLOAT32 clickEnd = 0;  // on sound_clock
    UINT8 selectSlot = kNoSlot;
};

PerSeat<SeatEntry> seat_entry{};
PerGame<GameEntry> entries{};

[[noreturn]] void badFile(std::string_view name) { GAME_exit_error("Error in file %s", name); }

// The first three characters of a word, as symbols; a short or long word, or another character, is no row.
bool readInitials(std::string_view word, HISCOREROW& row) {
    if (word.size() < kInitials || word.size() > kWordLongest) return false;
    for (int i = 0; i < kInitials; ++i) {
        const char c = word[i];
        if (c < 'A' || c > 'A' + kSymbolBlank) return false;
        row.letter[i] = static_cast<INT16>(c - 'A');
    }
    return true;
}

void setPosition(GAMEOBJ& object, QRCVEC at) {
    object.model.mat[3][0] = at.x;
    object.model.mat[3][1] = at.y;
    object.model.mat[3][2] = at.z;
}

QRCVEC shadowOf(QRCVEC at) { return {at.x + kShadowOffset.x, at.y + kShadowOffset.y, at.z + kShadowOffset.z}; }

bool defineSceneBitmap(GAMEOBJ& object, INT32 bitmap, FLOAT32 scale, QRCVEC at, PIXCOL colour) {
    if (OBJ_define_bitmap(kSceneBitmap, &object, bitmap, scale) != 0 || !object.defined) return false;
    setPosition(object, at);
    object.bitmap->startcolor = colour;
    return true;
}

void sendAndShow(GAMEOBJ& object, INT32 game) {
    OBJ_set_model(&object, kSendAll);
    OBJ_show(&object, game);
}

void freeObject(GAMEOBJ& object) {
    if (object.defined) OBJ_free(&object);
}

QRCVEC ringPoint(FLOAT32 angle, int shadow) {
    const FLOAT32 lift = shadow * kShadowOffset.x;
    return {-std::sin(angle) * kRingRadius + lift, -std::cos(angle) * kRingRadius + lift, -lift};
}

void showRing(INT32 game) {
    auto& slots = text_slot[seatOf(game)];
    for (int i = 0; i < kRingSymbols; ++i) {
        const FLOAT32 angle = kTwoPi - i * kSymbolAngle;
        if (defineSceneBitmap(slots[i].letter, i, kRingScale, ringPoint(angle, 0), kWhite))
            sendAndShow(slots[i].letter, game);
        if (defineSceneBitmap(slots[i].shadow, i, kRingScale, ringPoint(angle, 1), kBlack))
            sendAndShow(slots[i].shadow, game);
    }
}

void placeTitleSlot(INT32 game, int i) {
    TEXTSLOT& slot = text_slot[seatOf(game)][i];
    const TEXTPOS at = text_pos[game][i];
    const int x = screen_centre.x + at.x, y = screen_centre.y + at.y;
    for (auto [object, offset] : {std::pair{&slot.letter, 0}, std::pair{&slot.shadow, 3}}) {
        if (!object->defined) continue;
        object->bitmap->dstx = static_cast<INT16>(x + offset);
        object->bitmap->dsty = static_cast<INT16>(y + offset);
        OBJ_send_bitmap(object, kSendAll);
        OBJ_set_model(object, kSendAll);
    }
}

// The score's five digits stand where the title's zeros were drawn.
void showTitle(INT32 game, INT32 score) {
    const std::string title = pc::format("HI SCORE %05d", score % 100000);
    const INT16 next = TEXT_show(game, -100, kTitleSlot, title);
    const INT16 end = TEXT_show(game, -70, next, "ENTER YOUR INITIALS");
    for (int i = kTitleSlot; i < end; ++i) placeTitleSlot(game, i);
}

FLOAT32 digitX(const GAMEOBJ& object, int which, int shadow) {
    const FLOAT32 half = object.bitmap->dstdx * 0.5f + 2.0f;
    return shadow * kShadowOffset.x + (which == 0 ? -half : half);
}

void showCountdown(INT32 game) {
    auto& digits = seat_entry[seatOf(game)].digits;
    for (int which = 0; which < 2; ++which)
        for (int shadow = 0; shadow < 2; ++shadow) {
            GAMEOBJ& object = digits[which][shadow];
            if (!defineSceneBitmap(object, Glyph::Digit0, kDigitScale, {}, shadow ? kBlack : kYellow)) continue;
            const FLOAT32 lift = shadow * kShadowOffset.x;
            setPosition(object, {digitX(object, which, shadow), lift, -lift});
            sendAndShow(object, game);
        }
}

void showInitials(INT32 game) {
    for (int i = 0; i < kInitials; ++i) {
        Initial& initial = seat_entry[seatOf(game)].initials[i];
        const QRCVEC at{kInitialX[i], kInitialsY, 0};
        for (auto [object, colour, place] :
             {std::tuple{&initial.letter, kYellow, at}, std::tuple{&initial.shadow, kBlack, shadowOf(at)}}) {
            if (!defineSceneBitmap(*object, kSymbolBlank, kInitialScale, place, colour)) continue;
            object->bitmap->mode = PIX_BLIT_RAMP | PIX_BLIT_PERSPECTIVE;
            object->bitmap->endcolor = colour;
            object->spare = 0;
            sendAndShow(*object, game);
        }
    }
}

void showDigit(GAMEOBJ& object, int digit) {
    if (!object.defined) return;
    OBJ_set_bitmap(&object, Glyph::Digit0 + digit);
    PIXBITMAP& bitmap = *object.bitmap;
    bitmap.dstdx *= kDigitScale;
    bitmap.dstdy *= kDigitScale;
    bitmap.dstoffx = bitmap.dstdx * 0.5f;
    bitmap.dstoffy = bitmap.dstdy * 0.5f;
    OBJ_send_bitmap(&object, kSendAll);
    OBJ_set_model(&object, kSendAll);
}

// Under ten seconds the units stand alone in the middle.
void stepCountdown(INT32 game, FLOAT32 timeLeft) {
    auto& digits = seat_entry[seatOf(game)].digits;
    const int tens = static_cast<int>(timeLeft * 0.1f);
    const int units = static_cast<int>(timeLeft - 10 * tens);
    if (digits[0][0].defined && tens == 0) {
        freeObject(digits[0][0]);
        freeObject(digits[0][1]);
        setPosition(digits[1][0], {});
        setPosition(digits[1][1], kShadowOffset);
    } else {
        showDigit(digits[0][0], tens);
        showDigit(digits[0][1], tens);
    }
    showDigit(digits[1][0], units);
    showDigit(digits[1][1], units);
}

INT32 stickX(INT32 game) {
    CTRLJOYDATA& stick = joy_input[game][0];
    if (auto_play) stick.xval = static_cast<INT8>(games::randomBelow(255) - 127);
    if (console_type == 0 && !keyboard_mode) stick.xval = handStickOf(game);
    const INT32 x = stick.xval;
    if (keyboard_mode) stick.xval = 0;
    return x;
}

void steerRing(INT32 game) {
    GameEntry& entry = entries[game];
    const INT32 threshold = keyboard_mode ? 0 : 20;
    const INT32 x = stickX(game);
    const bool atRest = entry.angle == entry.target;
    if (x > threshold || x < -threshold) {
        const int step = x > threshold ? 1 : -1;
        if (atRest) {
            entry.target += step * kSymbolAngle;
            entry.selected = static_cast<INT16>(entry.selected + step);
        }
        entry.speed = 0.5f;
    }
    const FLOAT32 turn = entry.speed * std::numbers::pi_v<FLOAT32> * frame_time;
    if (entry.angle < entry.target) entry.angle = std::min(entry.angle + turn, entry.target);
    if (entry.angle > entry.target) entry.angle = std::max(entry.angle - turn, entry.target);
}

// One click at a time while the ring turns; once it has sounded out, the next begins on the following pass.
void click(INT32 game) {
    GameEntry& entry = entries[game];
    const auto card = UINT8(seatOf(game));
    if (entry.clickSlot == kNoSlot) {
        entry.clickSlot = SOUND_start(card, sound::kWings, kAnyVoice, kLoudest);
        if (entry.clickSlot != kNoSlot) entry.clickEnd = sound_card[card].slot[entry.clickSlot].end_time;
    } else if (sound_clock().time() >= entry.clickEnd) {
        entry.clickSlot = kNoSlot;
    }
}

// A click that has sounded out has given its slot back already, perhaps to another sound: only one still
// sounding is stopped.
void stopClicking(INT32 game) {
    GameEntry& entry = entries[game];
    if (entry.clickSlot == kNoSlot) return;
    if (sound_clock().time() < entry.clickEnd) SOUND_stop(UINT8(seatOf(game)), entry.clickSlot);
    entry.clickSlot = kNoSlot;
}

void placeRing(INT32 game) {
    auto& slots = text_slot[seatOf(game)];
    const GameEntry& entry = entries[game];
    for (int i = 0; i < kRingSymbols; ++i) {
        const FLOAT32 angle = entry.angle + kTwoPi - i * kSymbolAngle;
        for (int shadow = 0; shadow < 2; ++shadow) {
            GAMEOBJ& object = shadow ? slots[i].shadow : slots[i].letter;
            if (!object.defined) continue;
            setPosition(object, ringPoint(angle, shadow));
            if (!shadow) object.bitmap->startcolor = kWhite;
            OBJ_send_bitmap(&object, kSendAll);
            OBJ_set_model(&object, kSendPlace);
        }
    }
}

void markSelected(INT32 game) {
    GameEntry& entry = entries[game];
    entry.selected = static_cast<INT16>((entry.selected % kRingSymbols + kRingSymbols) % kRingSymbols);
    GAMEOBJ& letter = text_slot[seatOf(game)][entry.selected].letter;
    if (!letter.defined) return;
    letter.bitmap->startcolor = kYellow;
    OBJ_send_bitmap(&letter, kSendAll);
    OBJ_set_model(&letter, kSendColour);
}

// A letter goes to the next initial; once all three are entered, a further one replaces the third when it has
// landed, and the position stays at three so that a delete takes the third away.
void choose(INT32 game) {
    GameEntry& entry = entries[game];
    const INT16 symbol = entry.selected;
    if (symbol <= kSymbolBlank) {
        const int position = std::min<int>(entry.next, kInitials - 1);
        Initial& initial = seat_entry[seatOf(game)].initials[position];
        if (initial.letter.spare == 0) {
            entry.letters[position] = symbol;
            initial.letter.spare = 1;
            setPosition(initial.letter, {0, -kRingRadius, 0});
            setPosition(initial.shadow, shadowOf({0, -kRingRadius, 0}));
        }
        entry.next = static_cast<INT16>(std::min<int>(entry.next + 1, kInitials));
    } else if (symbol == kSymbolDelete) {
        if (entry.next > 0) entry.letters[--entry.next] = kSymbolBlank;
    } else if (symbol == kSymbolEnd) {
        if (entry.timeLeft > 1.0f) entry.timeLeft = kClosingSeconds;
    } else {
        MSG_print("Unknown symbol selected");
    }
}

bool triggerDown(INT32 game) {
    if (auto_play) return games::randomBelow(100) < 10;
    return triggerPressed(game);
}

void showInitial(GAMEOBJ& object, INT16 symbol, PIXCOL endColour) {
    if (!object.defined) return;
    const BITMAPDEF& glyph = bitmap_table[symbol];
    OBJ_set_bitmap(&object, symbol);
    PIXBITMAP& bitmap = *object.bitmap;
    bitmap.dstdx = glyph.width * kInitialScale;
    bitmap.dstdy = glyph.height * kInitialScale;
    bitmap.dstoffx = bitmap.dstdx * 0.5f;
    bitmap.dstoffy = bitmap.dstdy * 0.5f;
    bitmap.endcolor = endColour;
    OBJ_send_bitmap(&object, kSendAll);
    OBJ_set_model(&object, kSendAll);
}

void flyInitials(INT32 game) {
    const GameEntry& entry = entries[game];
    for (int i = 0; i < kInitials; ++i) {
        Initial& initial = seat_entry[seatOf(game)].initials[i];
        if (!initial.letter.defined) continue;
        const QRCVEC target{kInitialX[i], kInitialsY, 0};
        const QRCVEC at{initial.letter.model.mat[3][0], initial.letter.model.mat[3][1], initial.letter.model.mat[3][2]};
        const QRCVEC way{target.x - at.x, target.y - at.y, target.z - at.z};
        const FLOAT32 distance = std::hypot(way.x, way.y, way.z), step = kInitialSpeed * frame_time;
        QRCVEC now = target;
        if (distance > step) {
            now = {at.x + way.x / distance * step, at.y + way.y / distance * step, at.z + way.z / distance * step};
        } else {
            initial.letter.spare = 0;
        }
        setPosition(initial.letter, now);
        setPosition(initial.shadow, shadowOf(now));
        const PIXCOL colour = i < entry.next ? kRed : kYellow;
        showInitial(initial.letter, entry.letters[i], colour);
        showInitial(initial.shadow, entry.letters[i], kBlack);
    }
}

void finish(INT32 game) {
    const int seat = seatOf(game);
    TEXT_free_all(game);
    for (auto& pair : seat_entry[seat].digits)
        for (GAMEOBJ& object : pair) freeObject(object);
    for (Initial& initial : seat_entry[seat].initials) {
        freeObject(initial.letter);
        freeObject(initial.shadow);
    }
    background_target[seat] = {0, 0, 0};
    HI_insert(entries[game].score, entries[game].letters);
    if (networked && is_master && !camera_build) hiscore_rows_to_send = kHiscoreRows;
}

}  // namespace

void HI_load(std::string_view name) {
    auto in = DbsReader::open(name);
    if (!in) GAME_exit_error("Cannot open default hiscores");
    std::array<HISCOREROW, kHiscoreRows> table{};
    for (HISCOREROW& row : table) {
        const auto score = in->integer();
        const auto word = score ? in->word() : std::nullopt;
        if (!word || !readInitials(*word, row)) badFile(name);
        row.score = *score;
    }
    hiscore_table = table;
    hiscore_loaded = 1;
}

void HI_save() {
    std::string text;
    for (const HISCOREROW& row : hiscore_table)
        text += pc::format("%-7d %c%c%c\n", row.score, static_cast<char>('A' + row.letter[0]),
                           static_cast<char>('A' + row.letter[1]), static_cast<char>('A' + row.letter[2]));
    if (!pc::saveTextFile(FILE_ConstructName(std::string(kHiscoreFile).c_str()), text))
        GAME_exit_error("Cannot open hiscores file (writing)");
}

int HI_row_for(INT32 score) {
    const auto lower = std::find_if(hiscore_table.begin(), hiscore_table.end(),
                                    [score](const HISCOREROW& row) { return row.score < score; });
    return static_cast<int>(lower - hiscore_table.begin());
}

// The table may have changed since the entry began, by the other seat or by rows from the master: a score that no
// longer beats a row goes nowhere.
void HI_insert(INT32 score, const std::array<INT16, kInitials>& letters) {
    const int row = HI_row_for(score);
    if (row >= kHiscoreRows) return;
    std::move_backward(hiscore_table.begin() + row, hiscore_table.end() - 1, hiscore_table.end());
    hiscore_table[row] = {score, letters};
}

INT16 HI_enter_init(INT32 game, INT32 score) {
    if (score <= hiscore_table[kHiscoreRows - 1].score) return 0;
    GameEntry& entry = entries[game];
    entry = {.score = score, .timeLeft = kEntrySeconds};
    entry.letters.fill(kSymbolBlank);
    VIEW_init(UINT16(game), kViewHiScore, 0, 0);
    const int seat = seatOf(game);
    background_target[seat] = {255, 0, 0};
    background_colour[seat] = {255, 255, 255};
    showRing(game);
    showTitle(game, score);
    showCountdown(game);
    showInitials(game);
    PLAY_announce(seat, sound::kInitials);
    return 1;
}

INT16 HI_enter_process(INT32 game) {
    GameEntry& entry = entries[game];
    entry.timeLeft -= frame_time;
    if (entry.timeLeft < 0) {
        finish(game);
        return 0;
    }
    stepCountdown(game, entry.timeLeft);
    steerRing(game);
    const bool atRest = entry.angle == entry.target;
    if (atRest) {
        stopClicking(game);
        markSelected(game);
    } else {
        click(game);
        placeRing(game);
    }
    if (atRest && entry.timeLeft > kClosingSeconds && triggerDown(game)) {
        entry.selectSlot = SOUND_start(UINT8(seatOf(game)), sound::kGun, kAnyVoice, kLoudest);
        choose(game);
    }
    if (entry.timeLeft <= kClosingSeconds) sound_fade_rate[seatOf(game)] = kFadeOut;
    flyInitials(game);
    return 1;
}

}  // namespace korva
