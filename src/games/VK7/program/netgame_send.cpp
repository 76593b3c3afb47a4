#include "games/VK7/core/controls.h"
#include "games/VK7/program/netgame.h"
#include "games/VK7/program/partner.h"

namespace vk7 {
namespace {

int hiRow = 0;  // through both tables

int secondsWithIntro(int slot) { return gameTimeLeft[slot] + static_cast<int>(introLength[slot]); }

GameStart twoRowStart(int slot) {
    const int first = firstRowOf(slot);
    return {.seconds = secondsWithIntro(slot),
            .showBillboards = showBillboards,
            .character = {players[first].character, players[first + 1].character},
            .slot = slot,
            .advanced = difficultyChosen[slot]};
}

GameSetupAtom fourRowStart() {
    GameSetupAtom atom{.wyvornPos = wyvorns[0].pos,
                       .wyvornState = wyvorns[0].state,
                       .seconds = secondsWithIntro(0),
                       .showBillboards = showBillboards,
                       .slot = 0,
                       .advanced = difficultyChosen[0]};
    for (int row = 0; row < kRows; ++row) {
        atom.pos[row] = players[row].pos;
        atom.state[row] = players[row].state;
        atom.character[row] = players[row].character;
    }
    return atom;
}

}  // namespace

void NETGAME_send_machine() { sendAtom(MachineAtom{role(), currentGames, numPlayers}); }

void NETGAME_send_seats() {
    for (int seat = 0; seat < kSeats; ++seat) sendAtom(SeatCreditAtom{seat, creditWaiting[seat]});
    for (int slot = 0; slot < kSlots; ++slot) sendAtom(GameModeAtom{slot, game_mode[slot]});
}

void NETGAME_send_start(int slot) {
    if (!isSharedGame()) {
        sendAtom(StartOneAtom{twoRowStart(slot)});
    } else if (!isFourPlayerGame()) {
        sendAtom(StartTwoAtom{twoRowStart(slot)});
    } else if (role() != Role::Slave) {
        sendAtom(fourRowStart());
    }
}

void NETGAME_send_player(int slot, int row) {
    const PLAYERREC& player = players[row];
    const Bullet& bullet = bullets[row];
    sendAtom(PlayerAtom{.row = row,
                        .slot = slot,
                        .pos = player.pos,
                        .bulletPos = bullet.position(),
                        .heading = player.heading,
                        .animSpeed = player.animSpeed,
                        .animTime = player.animTime,
                        .state = player.state,
                        .prevState = player.prevState,
                        .bulletType = bullet.type,
                        .anim = player.anim,
                        .lastHit = bullet.lastHit,
                        .lastHitBy = player.lastHitBy,
                        .hitPlayer = bullet.hitPlayer});
}

void NETGAME_send_creature(int slot) {
    const PLAYERREC& creature = wyvorns[slot];
    sendAtom(CreatureAtom{creature.pos, creature.heading, slot, creature.anim, creature.animTime});
}

void NETGAME_send_clock(int slot) {
    const int first = firstRowOf(slot);
    sendAtom(ClockAtom{.slot = slot,
                       .timeLeft = static_cast<float>(gameTimeLeft[slot]),
                       .score = {playerScore[first], playerScore[first + 1]},
                       .playStarted = playStarted[slot]});
}

void NETGAME_send_hiscore_row() {
    const HiScore& row = hiScoreTables[hiRow / kHiScoreRows][hiRow % kHiScoreRows];
    sendAtom(HiScoreAtom{.isTableRow = true, .index = hiRow, .entry = row});
    hiRow = (hiRow + 1) % (2 * kHiScoreRows);
}

void NETGAME_repeat_step() {
    const bool stepTaken = linkState >= LinkState::Ready && linkState <= LinkState::DifficultyChosen;
    if (stepTaken && inLinkedGame()) sendAtom(StepAtom{linkState});
}

}  // namespace vk7
