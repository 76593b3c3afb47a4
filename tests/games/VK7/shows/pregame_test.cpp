#include "games/VK7/shows/pregame.h"

#include <set>

#include "games/VK7/core/player.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/shows/credits.h"
#include "games/VK7/shows/selection_scene.h"
#include "games/VK7/shows/training.h"
#include "pod.h"
#include "tests/support/fresh_process.h"

namespace vk7 {
namespace {

class Pregame : public Pod {
protected:
    void skipTo(GameMode mode) {
        otherLinkState = LinkState::CharactersChosen;
        secondsUntil(mode);
        run(0.05f);
    }
};

TEST(Sectors, AnEdgeBelongsToTheSectorNearerToPlusX) {
    for (const auto& [angle, character] : {std::pair{kPi / 4, Character::Vega},
                                           {-kPi / 4, Character::Vega},
                                           {3 * kPi / 4, Character::Sting},
                                           {-3 * kPi / 4, Character::Stealth},
                                           {3.0f, Character::Blaize},
                                           {-3.0f, Character::Blaize}}) {
        EXPECT_EQ(kCharacterInSector[SELECTION_sector(angle)], character) << angle;
    }
}

TEST_F(Pregame, ALonePlayerOnTheSecondSeatChoosesByTiming) {
    startAlone(1);
    tap(1, Button::Trigger);
    EXPECT_EQ(standHeight[2], 2100);
    EXPECT_NEAR(secondsUntil(GameMode::CharacterChoice, 1), 0.5, 0.1);

    run(1.5f);
    tap(1, Button::Trigger);
    EXPECT_EQ(players[2].character, Character::Sting);
    EXPECT_EQ(players[3].character, Character::Blaize);
    EXPECT_LT(secondsUntil(GameMode::DifficultyChoice, 1), 9);

    run(2);
    tap(1, Button::Trigger);
    EXPECT_NEAR(secondsUntil(GameMode::GameStart, 1), 20.3, 0.2);
    EXPECT_TRUE(advancedGame[1]);
    EXPECT_EQ(ccpSkill[1], 1);
    EXPECT_EQ(litPixels(1), 0);
}

// The names keep the priority that they were made with, the figures' own, so that depth alone decides which covers
// which.
TEST_F(Pregame, TheNamesOfTheCharactersKeepTheFiguresPriority) {
    startAlone(0);
    tap(0, Button::Trigger);
    secondsUntil(GameMode::CharacterChoice);
    for (int character = 0; character < kPlayableCharacters; ++character) {
        run(5.0f / 3);  // the stand turns one character on
        for (const auto& [figure, nameSign] : selectionFigures[0]) EXPECT_EQ(nameSign.model.priority, 0) << character;
    }
}

// The other seat plays on meanwhile, with its own figures, its creature and its copy of the arena.
class LateSeat : public Pregame, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(EitherSeat, LateSeat, testing::Values(0, 1));

TEST_P(LateSeat, ChoosesAmongFiguresDrawnOnlyWithItsOwnModels) {
    const int seat = GetParam(), other = 1 - seat;
    game_mode[other] = GameMode::Play;
    startAlone(seat);
    secondsUntil(GameMode::CharacterChoice, seat);

    const auto isOwn = [&](int model) {
        const bool ownRow = model >= slots::figure(firstRowOf(seat)) && model < slots::figure(firstRowOf(seat) + 2);
        const bool ownBlock = model >= slots::overlay(seat) && model < slots::overlay(seat) + slots::kOverlays;
        return ownRow || ownBlock;
    };
    std::set<int> models;
    for (auto& [figure, nameSign] : selectionFigures[seat]) {
        for (const PARTOBJ& part : figure.parts()) models.insert(part.modelNumber);
        models.insert(nameSign.modelNumber);
    }
    EXPECT_EQ(models.size(), 4 * (kFigureParts + 1));
    for (const int model : models) EXPECT_TRUE(isOwn(model)) << model;
}

TEST_F(Pregame, TwoSeatsWaitForEachOtherAndGetDifferentCharacters) {
    startTogether();
    tap(0, Button::Trigger);
    EXPECT_NEAR(secondsUntil(GameMode::CharacterChoice), 31, 0.2);

    cards[1].setButton(Button::Trigger, true);
    tap(0, Button::Trigger);
    EXPECT_EQ(players[0].character, Character::Vega);
    EXPECT_EQ(views[2].mode, ViewMode::CharacterOrbit);

    secondsUntil(GameMode::DifficultySetup);
    EXPECT_EQ(views[2].mode, ViewMode::Hold);
    EXPECT_NE(players[1].character, Character::Vega);
    EXPECT_EQ(litPixels(0) + litPixels(1), 0);
}

TEST_F(Pregame, TheMasterGrantsEachCharacterOnce) {
    startLinked(Role::Master);
    run(40);
    EXPECT_EQ(game_mode[0], GameMode::ReadyCountdown);
    EXPECT_EQ(test::sent<StepAtom>().back().step, LinkState::Ready);

    PREGAME_on_request(1, 3);  // the other pod is ahead
    PREGAME_on_request(0, 3);
    ASSERT_EQ(test::sent<CharReplyAtom>().size(), 1u);
    skipTo(GameMode::CharacterChoice);
    tap(0, Button::Trigger);
    EXPECT_EQ(players[3].character, Character::Vega);
    EXPECT_TRUE(test::sent<CharacterAtom>().empty());

    run(1);
    tap(1, Button::Trigger);
    EXPECT_EQ(test::sent<CharacterAtom>().at(0).choice, 0);
}

TEST_F(Pregame, ASeatThatMissesTheAnswerAndAsksAgainGetsTheSameCharacter) {
    startLinked(Role::Master);
    skipTo(GameMode::CharacterChoice);
    PREGAME_on_request(0, 3);
    PREGAME_on_request(0, 0);
    EXPECT_EQ(test::sent<CharReplyAtom>().at(1).choice, 3);
    EXPECT_EQ(players[2].character, Character::Vega);

    PREGAME_on_request(1, 0);
    EXPECT_EQ(test::sent<CharReplyAtom>().at(2).choice, 0);
}

TEST_F(Pregame, TheSlaveWaitsForTheMastersAnswer) {
    startLinked(Role::Slave);
    skipTo(GameMode::CharacterChoice);
    tap(1, Button::Trigger);
    EXPECT_EQ(test::sent<CharRequestAtom>().at(0).choice, 3);
    EXPECT_EQ(views[2].mode, ViewMode::CharacterOrbit);

    PREGAME_on_reply(1, 3);
    EXPECT_EQ(players[1].character, Character::Vega);
    EXPECT_EQ(views[2].mode, ViewMode::CharacterPresent);

    secondsUntil([] { return views[2].mode == ViewMode::Hold; });
    PREGAME_on_reply(1, 3);
    EXPECT_EQ(views[2].mode, ViewMode::Hold);
}

TEST_F(Pregame, TheOtherPodsDifficultyIsTakenAndTheWalkButtonOverturnsIt) {
    startLinked(Role::Master);
    skipTo(GameMode::DifficultyChoice);
    TRAINING_on_difficulty(true, false);
    run(3);
    EXPECT_TRUE(advancedGame[0]);

    tap(1, Button::Top);
    EXPECT_TRUE(test::sent<DifficultyAtom>().at(0).byWalkButton);
    EXPECT_FALSE(advancedGame[0]);
    EXPECT_TRUE(difficultyChosen[0]);

    run(20);
    EXPECT_EQ(game_mode[0], GameMode::DifficultyChoice);
    otherLinkState = LinkState::DifficultyChosen;
    EXPECT_LT(secondsUntil(GameMode::Lesson), 0.1);
}

TEST_F(Pregame, ALostPartnerEndsTheWait) {
    startLinked(Role::Slave);
    run(40);
    LINK_abandon();
    secondsUntil(GameMode::DifficultyChoice);
    EXPECT_EQ(numPlayers, 2);
    EXPECT_NE(players[0].character, players[1].character);
}

// How an earlier lesson split the pods is kept for the program's life, so this test links them in a process of
// its own.
TEST_F(Pregame, APartnerThatStartsAloneSendsThisPodBackToTheCountDown) {
    test::inFreshProcess([&] {
        startLinked(Role::Master);
        skipTo(GameMode::CharacterChoice);
        LINK_on_two_seat_start();
        EXPECT_THAT(pc.takeOutput(), testing::HasSubstr("Caught 2Player, 4Player lock"));
        EXPECT_FALSE(waitForFrame);
        EXPECT_NEAR(secondsUntil(GameMode::CharacterSetup), 31, 0.2);
    });
}

}  // namespace
}  // namespace vk7
