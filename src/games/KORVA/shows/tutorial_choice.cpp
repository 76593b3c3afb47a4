// TUTORIAL, with Y and N beneath: the answer that the stick points at grows and turns red.
#include <algorithm>
#include <array>
#include <string_view>

#include "games/KORVA/core/atoms.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/link.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shows/hand_stick.h"
#include "games/KORVA/shows/tutorial.h"

namespace korva {
namespace {

constexpr FLOAT32 kOfferSeconds = 2.5f, kDecidedAt = 0.5f, kEarliestPress = 2.0f;
constexpr FLOAT32 kLetterScale = 0.8f, kChosenScale = 2.0f, kGrowth = 100;
constexpr PIXCOL kYellow{255, 255, 0, 0}, kRed{255, 0, 0, 0};
constexpr int kTitleLetters = 8, kYes = kTitleLetters, kNo = kTitleLetters + 1;

struct Word {
    int dx, dy;  // from the screen's centre
    std::string_view letters;
};
constexpr std::array<Word, 3> kWords{{{-90, -40, "TUTORIAL"}, {-40, 40, "Y"}, {40, 40, "N"}}};

GAMEOBJ& letterOf(INT32 game, int index) { return text_slot[seatOf(game)][index].letter; }

void send(GAMEOBJ& letter, INT32 game) {
    OBJ_send_bitmap(&letter, kSendAll);
    OBJ_set_model(&letter, kSendAll);
    OBJ_show(&letter, game);
}

void centreOn(PIXBITMAP& bitmap, const Word& word) {
    bitmap.dstx = static_cast<INT16>(screen_centre.x + word.dx - bitmap.dstdx / 2);
    bitmap.dsty = static_cast<INT16>(screen_centre.y + word.dy - bitmap.dstdy / 2);
}

void showTitle(INT32 game) {
    const Word& word = kWords[0];
    FLOAT32 x = FLOAT32(screen_centre.x + word.dx);
    for (int i = 0; i < kTitleLetters; ++i) {
        GAMEOBJ& letter = letterOf(game, i);
        if (OBJ_define_bitmap(kScreenBitmap, &letter, glyphOf(word.letters[i]), kLetterScale) != 0 || !letter.defined)
            continue;
        PIXBITMAP& bitmap = *letter.bitmap;
        bitmap.mode |= PIX_BLIT_RAMP;
        bitmap.startcolor = kYellow;
        bitmap.endcolor = kRed;
        bitmap.dstx = static_cast<INT16>(x);
        bitmap.dsty = static_cast<INT16>(screen_centre.y + word.dy);
        x += bitmap.dstdx;
        send(letter, game);
    }
}

void showAnswer(INT32 game, int index, FLOAT32 scale, PIXCOL colour) {
    GAMEOBJ& letter = letterOf(game, index);
    const Word& word = kWords[index - kTitleLetters + 1];
    if (OBJ_define_bitmap(kScreenBitmap, &letter, glyphOf(word.letters[0]), 1.0f) != 0 || !letter.defined) return;
    PIXBITMAP& bitmap = *letter.bitmap;
    bitmap.dstdx = bitmap.srcdx * scale;
    bitmap.dstdy = bitmap.srcdy * scale;
    bitmap.startcolor = colour;
    centreOn(bitmap, word);
    send(letter, game);
}

// The chosen answer grows to twice its picture's size, the other shrinks to four fifths of it.
void resize(INT32 game, int index, bool chosen) {
    GAMEOBJ& letter = letterOf(game, index);
    if (!letter.defined) return;
    PIXBITMAP& bitmap = *letter.bitmap;
    const FLOAT32 step = kGrowth * frame_time;
    const FLOAT32 width = chosen ? std::min(bitmap.dstdx + step, bitmap.srcdx * kChosenScale)
                                 : std::max(bitmap.dstdx - step, bitmap.srcdx * kLetterScale);
    const FLOAT32 height = chosen ? std::min(bitmap.dstdy + step, bitmap.srcdy * kChosenScale)
                                  : std::max(bitmap.dstdy - step, bitmap.srcdy * kLetterScale);
    bitmap.dstdx = width;
    bitmap.dstdy = height;
    bitmap.startcolor = chosen ? kRed : kYellow;
    centreOn(bitmap, kWords[index - kTitleLetters + 1]);
    OBJ_send_bitmap(&letter, kSendAll);
    OBJ_set_model(&letter, kSendAll);
}

bool sharesTheWorld(INT32 game) { return game_setup[game].linked != 0; }
bool pairedAcross(INT32 game) { return game_setup[game].netlinked != 0 && partner_game[game] >= 0; }

void readTheStick(INT32 game) {
    CTRLJOYDATA& stick = joy_input[game][0];
    if (triggerPressed(game) && tutorial_timer[game] < kEarliestPress && !sharesTheWorld(game) && !pairedAcross(game))
        tutorial_timer[game] = kDecidedAt;
    if (console_type == 0 && !keyboard_mode) stick.xval = handStickOf(game);
    const INT32 threshold = keyboard_mode ? 0 : 20;
    if (stick.xval > threshold) tutorial_choice[game] = TutorialChoice::Decline;
    if (stick.xval < -threshold) tutorial_choice[game] = TutorialChoice::Tutorial;
    if (networked) NETGAME_send_command(kCommandTutorialChoice, game, INT32(tutorial_choice[game]), 0);
}

TutorialChoice either(TutorialChoice a, TutorialChoice b) {
    return a == TutorialChoice::Tutorial || b == TutorialChoice::Tutorial ? TutorialChoice::Tutorial
                                                                          : TutorialChoice::Play;
}

// Riders who share a world ride the tutorial together when either wants it.
void mergeChoices(INT32 game) {
    if (sharesTheWorld(game)) {
        const int other = otherGameOf(game);
        tutorial_choice[game] = tutorial_choice[other] = either(tutorial_choice[game], tutorial_choice[other]);
    }
    if (pairedAcross(game)) {
        const int partner = partner_game[game];
        tutorial_choice[game] = either(tutorial_choice[game], tutorial_choice[partner]);
    }
}

}  // namespace

void CHOICE_init(INT32 game) {
    VIEW_init(UINT16(game), kViewFixed, 0, 0);
    tutorial_choice[game] = TutorialChoice::Tutorial;
    showTitle(game);
    showAnswer(game, kYes, kChosenScale, kRed);
    showAnswer(game, kNo, kLetterScale, kYellow);
    tutorial_timer[game] = kOfferSeconds;
}

void CHOICE_process(INT32 game) {
    tutorial_timer[game] -= frame_time;
    const bool yes = tutorial_choice[game] == TutorialChoice::Tutorial;
    resize(game, kYes, yes);
    resize(game, kNo, tutorial_choice[game] == TutorialChoice::Decline);
    if (tutorial_timer[game] > kDecidedAt) {
        readTheStick(game);
    } else if (tutorial_timer[game] >= 0) {
        mergeChoices(game);
    } else {
        TEXT_free_all(game);
        game_mode[game] = tutorial_choice[game] == TutorialChoice::Tutorial ? GameMode::Tutorial : GameMode::Play;
    }
}

}  // namespace korva
