// The choice of character. The eye circles the four, and the trigger takes the nearest; he or she then shows off.
// In a four-player game the master decides who was first.
#include "games/VK7/shows/characters.h"

#include <optional>

#include "games/VK7/core/atoms.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/overlays.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/shows/input.h"
#include "games/VK7/shows/link_steps.h"
#include "games/VK7/shows/pregame.h"
#include "games/VK7/shows/selection_scene.h"
#include "games/shared/chance.h"

namespace vk7 {
namespace {

constexpr UINT8 kFanfareVolume = 100;

// Values of choiceTimer, which counts down.
constexpr float kChoiceTime = 30;
constexpr float kLatestAutoChoice = 10;
constexpr float kAutoChoiceSpread = 2;
constexpr float kSlaveHeadStart = 10;  // its requests may be refused
constexpr float kSharedFlourishTime = 6;
constexpr float kLoneFlourishTime = 10;
constexpr float kClosingTime = 1;

enum class Stage { Choosing, Presenting, FlourishOut, FlourishBack, Posed };

PerSeat<Stage> stage{};
PerSeat<float> charAutoTime{};
std::array<bool, kPlayableCharacters> charTaken{};  // by sector
PerRow<std::optional<int>> sectorOfRow{};

// The second seat's scene is seen through row 2 in a shared game too.
constexpr int viewRowOf(int seat) { return firstRowOf(seat); }

bool mustAskMaster() { return isFourPlayerGame() && !isMaster; }
bool sceneIsUp() { return game_mode[0] == GameMode::CharacterChoice; }

void openScene(int seat) {
    CDMUSIC_play(seat, Music::ChooseCharacter);
    SOUND_play_2d(cardOfSeat(seat), Sound::CharactersAppear, kAnyChannel, kFanfareVolume);
    SELECTION_build(seat);
    for (int sector = 0; sector < kPlayableCharacters; ++sector) {
        if (charTaken[sector]) SELECTION_hide(seat, kCharacterInSector[sector]);
    }
    VIEW_set_mode(ViewMode::CharacterOrbit, viewRowOf(seat));
}

void startChoosing(int seat) {
    stage[seat] = Stage::Choosing;
    choiceTimer[seat] = kChoiceTime;
    charAutoTime[seat] = kLatestAutoChoice + kAutoChoiceSpread * games::randomBelow(100) / 100;
    if (mustAskMaster()) charAutoTime[seat] += kSlaveHeadStart;
}

// Gives a character to a row of a shared game, and takes it out of the scenes of the seats that are not that row.
void reserve(int row, int sector) {
    charTaken[sector] = true;
    sectorOfRow[row] = sector;
    players[row].character = kCharacterInSector[sector];
    if (!sceneIsUp()) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat != row) SELECTION_hide(seat, kCharacterInSector[sector]);
    }
}

void presentChoice(int seat) {
    const Character character = players[rowOfSeat(seat)].character;
    stage[seat] = Stage::Presenting;
    gameMusic[seat] = Music::Game;
    SELECTION_show_only(seat, character);
    followedPlayer[viewRowOf(seat)] = &selectionFigures[seat][character];
    VIEW_set_mode(ViewMode::CharacterPresent, viewRowOf(seat));

    if (isSharedGame() && stage[otherSeat(seat)] == Stage::Choosing) {
        PREGAME_show_waiting(seat);
    } else {
        PREGAME_hide_message(seat);
    }
}

void chooseAlone(int seat, int sector) {
    const int row = rowOfSeat(seat);
    players[row].character = kCharacterInSector[sector];
    players[row + 1].character = kRivalOf[kCharacterInSector[sector]];
    presentChoice(seat);
}

void chooseInCompany(int seat, int sector) {
    if (charTaken[sector]) return;
    if (mustAskMaster()) return sendAtom(CharRequestAtom{{seat, sector}});
    if (isLinked) sendAtom(CharacterAtom{{seat, sector}});
    reserve(seat, sector);
    presentChoice(seat);
}

void awaitChoice(int seat) {
    const bool now = triggerDown(seat) || choiceTimer[seat] < charAutoTime[seat] || autoPlayPresses();
    if (!now) return;
    const int sector = SELECTION_sector(views[viewRowOf(seat)].angle);
    if (isSharedGame()) {
        chooseInCompany(seat, sector);
    } else {
        chooseAlone(seat, sector);
    }
}

void startFlourish(int seat, PLAYERREC& figure) {
    figure.startAnim(Anim::Flourish);
    figure.animSpeed = 1;
    if (isSharedGame()) CDMUSIC_play(seat, kCharacterThemes[figure.character]);
    choiceTimer[seat] = isSharedGame() ? kSharedFlourishTime : kLoneFlourishTime;
    stage[seat] = Stage::FlourishOut;
}

void turnFlourish(int seat, PLAYERREC& figure) {
    figure.animSpeed = -1;
    if (!isSharedGame()) CDMUSIC_play(seat, kCharacterThemes[figure.character]);
    stage[seat] = Stage::FlourishBack;
}

void stopFlourish(int seat, PLAYERREC& figure) {
    figure.animSpeed = 0;
    if (isSharedGame()) PREGAME_hide_message(otherSeat(seat));
    choiceTimer[seat] = kClosingTime;
    stage[seat] = Stage::Posed;
}

// Once the eye has come to rest, and the figure has finished its stride.
void showOff(int seat) {
    if (views[viewRowOf(seat)].mode != ViewMode::Hold) return;
    PLAYERREC& figure = followedPlayer[viewRowOf(seat)]->figure;
    if (stage[seat] == Stage::Presenting && figure.animTime == 0) {
        startFlourish(seat, figure);
    } else if (stage[seat] == Stage::FlourishOut && figure.animTime >= kFlourishTurnFrame) {
        turnFlourish(seat, figure);
    } else if (stage[seat] == Stage::FlourishBack && figure.animTime <= kFlourishStopFrame) {
        stopFlourish(seat, figure);
    }
}

void runSeat(int seat) {
    TIME_count_down(choiceTimer[seat]);
    if (stage[seat] == Stage::Choosing) {
        awaitChoice(seat);
    } else {
        showOff(seat);
    }
    VIEW_update(viewRowOf(seat));
    VIEW_apply(viewRowOf(seat));
    SELECTION_animate(seat, views[viewRowOf(seat)].angle);
}

// Against lost frames: otherwise the pods would play with different casts.
void repeatChoices() {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (const auto sector = sectorOfRow[seat]) sendAtom(CharacterAtom{{seat, *sector}});
        if (const auto sector = sectorOfRow[mirroredRow(seat)]) sendAtom(CharReplyAtom{{seat, *sector}});
    }
}

bool hasYetToChoose(int row) { return isFourPlayerGame() && !sectorOfRow[row]; }

void closeScene(int seat) {
    CDMUSIC_fade(maskOfSeat(seat), 1);
    CDMUSIC_pause(seat);
    PREGAME_hide_message(seat);
    SELECTION_remove(seat);
}

}  // namespace

void CHARACTERS_release(int slot) {
    charTaken.fill(false);
    sectorOfRow = {};
    for (const int row : rowsOf(slot)) players[row].character = games::nth(Character::Sting, siteRow(row));
}

void PREGAME_characters() {
    // Two loops, because setting a seat's view resets the timers of both.
    for (const int seat : seatsOf(curGame)) openScene(seat);
    for (const int seat : seatsOf(curGame)) startChoosing(seat);
    game_mode[curGame] = GameMode::CharacterChoice;
}

void PREGAME_choose() {
    if (isFourPlayerGame() && isMaster) repeatChoices();
    for (const int seat : seatsOf(curGame)) runSeat(seat);
    if (!PREGAME_time_is_up(curGame) || !LINK_pass_step(LinkState::CharactersChosen)) return;
    for (const int seat : seatsOf(curGame)) closeScene(seat);
    game_mode[curGame] = GameMode::DifficultySetup;
}

void PREGAME_on_character(int seat, int choice) {
    if (hasYetToChoose(mirroredRow(seat))) reserve(mirroredRow(seat), choice);
}

// A seat goes on asking until it hears the answer, by when its eye may have moved on. It gets only the one character.
void PREGAME_on_request(int seat, int choice) {
    if (!isFourPlayerGame()) return;
    const int row = mirroredRow(seat);
    if (hasYetToChoose(row) && !charTaken[choice]) reserve(row, choice);
    if (sectorOfRow[row]) sendAtom(CharReplyAtom{{seat, *sectorOfRow[row]}});
}

void PREGAME_on_reply(int seat, int choice) {
    if (!hasYetToChoose(seat)) return;
    reserve(seat, choice);
    if (sceneIsUp()) presentChoice(seat);
}

}  // namespace vk7
