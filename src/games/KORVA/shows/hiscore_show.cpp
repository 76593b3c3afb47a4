#include "games/KORVA/shows/hiscore_show.h"

#include <cmath>
#include <string_view>

#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/music.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/shows/attract.h"
#include "games/KORVA/shows/hiscores.h"
#include "games/KORVA/shows/play_start.h"
#include "games/KORVA/shows/title.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

enum GlyphState : UINT8 { kRising = 0, kBelow = 1, kGone = 2, kLeaving = 3, kInPlace = 4 };

constexpr int kPageRows = 5, kColumns = 10, kPageGlyphs = kPageRows * kColumns;
constexpr int kRankTens = 0, kFirstInitial = 2, kFirstDigit = 5;
constexpr INT16 kRowDy[kPageRows] = {-90, -60, -30, 0, 30};
constexpr INT16 kRankDx[] = {-120, -102};
constexpr INT16 kInitialsDx = -56;
constexpr INT16 kDigitDx[] = {30, 49, 68, 87, 106};
constexpr FLOAT32 kGlyphScale = 0.7f;
constexpr FLOAT32 kSpeed = 512;        // pixels a second
constexpr FLOAT32 kShadowOffset = 3;   // pixels right and down
constexpr FLOAT32 kAboveScreen = -40;  // where a page flies off to
constexpr FLOAT32 kHoldSeconds = 5.25f, kFadeSeconds = 1;
constexpr FLOAT32 kMusicIn = 2, kMusicOut = -1;
constexpr INT32 kBackdropBelow = 2;  // priority steps under the glyphs
constexpr PIXCOL kWhite{255, 255, 255, 0}, kBlack{0, 0, 0, 0};

// The production credits, as the start-up screen gives them, a page at a time: each line's offset from the screen
// centre and its words.
struct CreditLine {
    INT16 dy;
    std::string_view text;
};
constexpr int kCreditPages = 5, kMostLines = 4;
constexpr CreditLine kCredits[kCreditPages][kMostLines] = {
    {{-40, "Written"}, {-10, "By"}, {20, "Ada Merrow"}},
    {{-40, "Graphics"}, {-10, "By"}, {20, "Isolde Varn"}},
    {{-25, "Sounds"}, {5, "Bram Hollis"}},
    {{-25, "Pod Libraries"}, {5, "Corin Dast"}},
    {{-60, "Produced"}, {-30, "By"}, {0, "Maren Lute"}, {30, "Pell Arden"}},
};

struct StartPlace {
    FLOAT32 x, y;
};
PerSeat<std::array<StartPlace, kPageGlyphs>> start_place{};

struct Exact {
    FLOAT32 x, y;
};
Exact exactOf(const GAMEOBJ& object) { return {object.model.mat[3][0], object.model.mat[3][1]}; }

void place(GAMEOBJ& object, Exact at) {
    object.model.mat[3][0] = at.x;
    object.model.mat[3][1] = at.y;
    if (!object.defined) return;
    object.bitmap->dstx = static_cast<INT16>(std::trunc(at.x));
    object.bitmap->dsty = static_cast<INT16>(std::trunc(at.y));
    OBJ_set_model(&object, kSendAll);
}

void freeText(int game) {
    for (TEXTSLOT& slot : text_slot[seatOf(game)])
        for (GAMEOBJ* object : {&slot.letter, &slot.shadow})
            if (object->defined) OBJ_free(object);
}

// The ten glyphs of a row: rank with a leading zero, the initials, and the score's last five digits.
std::array<int, kColumns> glyphsOf(int row) {
    const HISCOREROW& entry = hiscore_table[row];
    const int rank = row + 1;
    const int score = entry.score % 100000;
    std::array<int, kColumns> glyphs{Glyph::Digit0 + rank / 10, Glyph::Digit0 + rank % 10};
    for (int i = 0; i < kInitials; ++i) glyphs[kFirstInitial + i] = entry.letter[i];
    for (int i = 0, divisor = 10000; i < 5; ++i, divisor /= 10)
        glyphs[kFirstDigit + i] = Glyph::Digit0 + score / divisor % 10;
    return glyphs;
}

FLOAT32 gapAfter(int symbol) {
    if (symbol == Glyph::CapitalA + ('R' - 'A')) return -2.0f;
    if (symbol == Glyph::Blank) return 4.0f;
    return 2.0f;
}

FLOAT32 widthOf(const GAMEOBJ& letter, int glyph) {
    if (letter.defined) return letter.bitmap->dstdx;
    return bitmap_table[glyph].width * kGlyphScale;
}

void defineGlyph(int game, GAMEOBJ& object, int glyph, Exact at, bool shadow) {
    place(object, at);  // kept even when no slot is free, so that the page's motion runs on
    if (OBJ_define_bitmap(kScreenBitmap, &object, glyph, kGlyphScale) != 0 || !object.defined) return;
    object.bitmap->startcolor = shadow ? kBlack : kWhite;
    if (shadow) object.model.priority -= 1;
    place(object, shadow ? Exact{at.x + kShadowOffset, at.y + kShadowOffset} : at);
    OBJ_show(&object, game);
}

void buildRow(int game, int r) {
    const int seat = seatOf(game);
    const auto glyphs = glyphsOf(hi_page_first[game] + r);
    FLOAT32 initialX = screen_centre.x + kInitialsDx;
    for (int c = 0; c < kColumns; ++c) {
        const int n = r * kColumns + c;
        FLOAT32 x = 0;
        if (c < kFirstInitial) x = screen_centre.x + kRankDx[c - kRankTens];
        if (c >= kFirstInitial && c < kFirstDigit) x = std::trunc(initialX);
        if (c >= kFirstDigit) x = screen_centre.x + kDigitDx[c - kFirstDigit];
        text_pos[game][n] = {static_cast<INT16>(x), static_cast<INT16>(screen_centre.y + kRowDy[r])};
        start_place[seat][n] = {x, FLOAT32(screen_size.y)};
        TEXTSLOT& slot = text_slot[seat][n];
        defineGlyph(game, slot.letter, glyphs[c], {x, FLOAT32(screen_size.y)}, false);
        defineGlyph(game, slot.shadow, glyphs[c], {x, FLOAT32(screen_size.y)}, true);
        slot.letter.spare = r == 0 ? kRising : kBelow;
        if (c >= kFirstInitial && c < kFirstDigit) initialX = x + widthOf(slot.letter, glyphs[c]) + gapAfter(glyphs[c]);
    }
}

void buildPage(int game) {
    for (int r = 0; r < kPageRows; ++r) buildRow(game, r);
    hi_show_mode[game] = kHiMoving;
    hi_show_run[game] = kHiBuildPage;
}

// A glyph that lands hands its motion on to the same column one row lower.
void moveGlyph(int game, int n) {
    TEXTSLOT& slot = text_slot[seatOf(game)][n];
    const Exact at = exactOf(slot.letter);
    const QRCVEC way{text_pos[game][n].x - at.x, text_pos[game][n].y - at.y, 0};
    const FLOAT32 distance = games::VEC_length(&way), step = kSpeed * frame_time;
    Exact now{FLOAT32(text_pos[game][n].x), FLOAT32(text_pos[game][n].y)};
    if (step >= distance) {
        if (n + kColumns < kPageGlyphs) text_slot[seatOf(game)][n + kColumns].letter.spare = slot.letter.spare;
        slot.letter.spare = slot.letter.spare == kRising ? kInPlace : kGone;
    } else {
        now = {at.x + way.x / distance * step, at.y + way.y / distance * step};
    }
    place(slot.letter, now);
    place(slot.shadow, {now.x + kShadowOffset, now.y + kShadowOffset});
}

void moveGlyphs(int game) {
    auto& slots = text_slot[seatOf(game)];
    int settled = 0;
    for (int n = 0; n < kPageGlyphs; ++n) {
        const UINT8 state = slots[n].letter.spare;
        if (state == kRising || state == kLeaving) {
            moveGlyph(game, n);
        } else {
            ++settled;
        }
    }
    if (settled == kPageGlyphs) hi_show_mode[game] = kHiHold;
}

void hold(int game) {
    const int seat = seatOf(game);
    if (hi_show_run[game] != kHiHold) {
        hi_show_timer[game] = 0;
        hi_show_run[game] = kHiHold;
    }
    hi_show_timer[game] += frame_time;
    if (hi_show_timer[game] <= kHoldSeconds) return;
    if (text_slot[seat][0].letter.spare != kInPlace) {
        hi_show_mode[game] = kHiNextPage;
        return;
    }
    for (int n = 0; n < kPageGlyphs; ++n) {
        text_pos[game][n] = {static_cast<INT16>(start_place[seat][n].x), static_cast<INT16>(kAboveScreen)};
        if (n < kColumns) text_slot[seat][n].letter.spare = kLeaving;
    }
    hi_show_mode[game] = kHiMoving;
}

void nextPage(int game) {
    if (hi_show_run[game] != kHiNextPage) {
        freeText(game);
        hi_show_run[game] = kHiNextPage;
        return;
    }
    hi_page_first[game] = static_cast<INT16>(hi_page_first[game] + kPageRows);
    if (hi_page_first[game] < kHiscoreRows) {
        hi_show_mode[game] = kHiBuildPage;
        return;
    }
    hi_show_mode[game] = kHiMusicFade;
    sound_fade_rate[seatOf(game)] = kMusicOut;
}

void fadeMusic(int game) {
    if (hi_show_run[game] != kHiMusicFade) {
        hi_show_timer[game] = 0;
        hi_show_run[game] = kHiMusicFade;
    }
    hi_show_timer[game] += frame_time;
    if (hi_show_timer[game] > kFadeSeconds) hi_show_mode[game] = kHiEnd;
}

INT16 end(int game) {
    freeText(game);
    GAMEOBJ& backdrop = title_logo[seatOf(game)];
    if (backdrop.defined) OBJ_free(&backdrop);
    ATTRACT_next(game);
    return -1;
}

void showCreditPage(int game) {
    INT16 slot = 0;
    for (const CreditLine& line : kCredits[roll_page[game]]) {
        if (line.text.empty()) break;
        slot = TEXT_show(game, line.dy, slot, line.text);
    }
}

void startCredits(int game) {
    roll_page[game] = 0;
    roll_page_count[game] = kCreditPages - 1;
    text_speed[game] = 3;
    showCreditPage(game);
    hi_show_mode[game] = kHiCreditsRoll;
}

void rollCredits(int game) {
    if (TEXT_animate(game) == 0) return;
    roll_page[game] = static_cast<INT16>(roll_page[game] + 1);
    if (roll_page[game] > roll_page_count[game]) {
        hi_show_mode[game] = kHiBuildPage;
        return;
    }
    showCreditPage(game);
}

void showBackdrop(int game) {
    GAMEOBJ& backdrop = title_logo[seatOf(game)];
    if (backdrop.defined) return;
    if (OBJ_define_bitmap(kScreenBitmap, &backdrop, Bitmap::Backdrop, 1.0f) != 0 || !backdrop.defined) return;
    backdrop.bitmap->dstx = static_cast<INT16>(screen_centre.x - backdrop.bitmap->dstdx * 0.5f);
    backdrop.bitmap->dsty = static_cast<INT16>(screen_centre.y - backdrop.bitmap->dstdy * 0.5f);
    backdrop.model.priority -= kBackdropBelow;
    OBJ_send_bitmap(&backdrop, kSendAll);
    OBJ_set_model(&backdrop, kSendAll);
    OBJ_show(&backdrop, game);
}

}  // namespace

void HI_attract_init(int game) {
    const int seat = seatOf(game);
    hi_page_first[game] = 0;
    hi_show_mode[game] = kHiBuildPage;
    hi_show_run[game] = -1;
    CDMUSIC_play(game, Music::HiScores);
    sound_fade_rate[seat] = kMusicIn;
    if (roll_countdown[seat] != 0) {
        --roll_countdown[seat];
    } else {
        hi_show_mode[game] = kHiCreditsStart;
        roll_countdown[seat] = kShowingsBetweenCredits;
    }
    showBackdrop(game);
    HI_attract_process(game);
}

INT16 HI_attract_process(int game) {
    if (attract_leave[game]) hi_show_mode[game] = kHiEnd;
    switch (hi_show_mode[game]) {
        case kHiBuildPage: buildPage(game); break;
        case kHiMoving: moveGlyphs(game); break;
        case kHiHold: hold(game); break;
        case kHiNextPage: nextPage(game); break;
        case kHiMusicFade: fadeMusic(game); break;
        case kHiEnd: return end(game);
        case kHiCreditsStart: startCredits(game); break;
        case kHiCreditsRoll: rollCredits(game); break;
        default: MSG_print("Unknown switch in HI_attract_process");
    }
    return 0;
}

}  // namespace korva
