#include "games/VK7/watch/receive.h"

#include <algorithm>
#include <optional>

#include "games/VK7/core/controls.h"
#include "games/VK7/play/eggs.h"
#include "games/VK7/play/machinery.h"
#include "games/VK7/play/remote.h"
#include "games/VK7/shell/reception.h"
#include "games/VK7/shows/score_display.h"
#include "games/VK7/watch/dying.h"
#include "games/VK7/watch/modes.h"
#include "games/VK7/watch/scoreboard.h"
#include "games/VK7/watch/watched.h"

namespace vk7 {
namespace {

bool isWatchedSlot(int slot) { return WATCH_is_watched() && slot == watchedSlot(); }

// In attract the arena's slots hold the title or a show, except while the demo runs.
bool showsArenaOf(int slot) { return isWatchedSlot(slot) && (game_mode[0] != GameMode::Attract || demoRunning[0]); }

// Our row for one in the sender's numbering, if it is in the watched game.
std::optional<int> watchedRow(int sendersRow) {
    if (fourPlayerGame) return machine_id == Role::Slave ? mirroredRow(sendersRow) : sendersRow;
    const int row = sendersRow - firstRowOf(watchedSlot());
    return row == 0 || row == 1 ? std::optional(row) : std::nullopt;
}

std::optional<int> watchedRow(int sendersRow, int slot) {
    return showsArenaOf(slot) ? watchedRow(sendersRow) : std::nullopt;
}

// From any machine

void on(const MachineAtom& atom) { WATCH_on_announcement(atom); }
void on(const TickAtom&) { WATCH_switch_game(); }
void on(const SeatCreditAtom& atom) { creditWaiting[firstGameOf(machine_id) + atom.seat] |= atom.waiting; }
void on(const GameModeAtom& atom) { machine_game_mode[firstGameOf(machine_id) + atom.slot] = atom.mode; }

void on(const HiScoreAtom& atom) {
    if (atom.isTableRow) takeHiScoreRow(atom);
}

void on(const AttractSceneAtom& atom) {
    if (game_mode[0] == GameMode::Attract) WATCH_attract_scene(atom.mode, atom.scene);
}

void noteStart(const auto& start) {
    gameSeconds = start.seconds;
    showBillboards = start.showBillboards;
    machines[machine_id].easyGame[start.slot] = !start.advanced;
}

void noteTwoRowStart(const GameStart& start) {
    noteStart(start);
    figureBurst = start.figureBurst;
    std::ranges::copy(start.character, &machines[machine_id].rxCharacter[firstRowOf(start.slot)]);
}

void on(const StartOneAtom& atom) { noteTwoRowStart(atom); }

void on(const StartTwoAtom& atom) {
    noteTwoRowStart(atom);
    WATCH_on_two_player_start();
}

void on(const GameSetupAtom& atom) {
    noteStart(atom);
    machines[machine_id].rxCharacter = atom.character;
    for (int row = 0; row < kRows; ++row) takeStartPlace(row, atom, row);
    takeCreature(atom);
    WATCH_on_four_player_start();
}

// From the watched game

void on(const PlayerAtom& atom) {
    const auto row = watchedRow(atom.row, atom.slot);
    if (!row) return;
    takePose(*row, atom);
    players[*row].lastHitBy = watchedRow(atom.lastHitBy).value_or(*row);

    Bullet& bullet = bullets[*row];
    bullet.setPosition(atom.bulletPos);
    bullet.type = atom.bulletType;
    if (bullet.type == BulletType::Ready) return;
    bullet.lastHit = atom.lastHit;
    bullet.hitPlayer = watchedRow(atom.hitPlayer).value_or(*row);
}

void on(const TrackersAtom& atom) {
    if (const auto row = watchedRow(atom.row, watchedSlot())) takeTrackers(*row, atom);
}

void on(const CreatureAtom& atom) {
    if (showsArenaOf(atom.slot)) takeCreature(atom);
}

void takeTimeLeft(float timeLeft) {
    const int seconds = std::max(0, static_cast<int>(timeLeft));
    if (seconds != gameTimeLeft[0]) secondFraction[0] = 0;
    gameTimeLeft[0] = seconds;
    clockSilence = 0;
    if (seconds == 0 && game_mode[0] == GameMode::Play) {
        game_mode[0] = GameMode::GameEnd;
        HUD_show_time(0);
    }
}

void on(const ClockAtom& atom) {
    if (!isWatchedSlot(atom.slot) || game_mode[0] == GameMode::Attract) return;
    const bool fromSlaveOfFour = fourPlayerGame && machine_id == Role::Slave;

    playStarted[0] = atom.playStarted;
    std::ranges::copy(atom.score, &playerScore[fromSlaveOfFour ? kSeats : 0]);
    scoresChanged = true;
    if (!fromSlaveOfFour) takeTimeLeft(atom.timeLeft);
}

void on(const LiftAtom& atom) {
    if (showsArenaOf(atom.slot)) lifts[0][atom.side].state = atom.state;
}

void on(const NestObjectAtom& atom) {
    if (!showsArenaOf(atom.slot)) return;
    NestTarget& target = nestTargets[0][atom.side];
    target.state = atom.state;
    if (atom.eggTaken && !target.eggTaken) NEST_empty_target(0, atom.side);
}

void on(const NestEggsAtom& atom) {
    if (!showsArenaOf(atom.slot)) return;
    for (int place = 0; place < kEggsPerNest; ++place) {
        Egg& egg = eggs[0][atom.side * kEggsPerNest + place];
        egg.kind = atom.kind[place];
        egg.setId(arenaModels[eggType(egg.kind)]);
        egg.send();
    }
}

void on(const EggCarriedAtom& atom) {
    const auto row = watchedRow(atom.row, atom.slot);
    if (!row) return;
    players[*row].eggEvent = atom.event;
    EGG_pick_up(*row);
}

void on(const EggDeliveredAtom& atom) {
    if (const auto row = watchedRow(atom.row, atom.slot)) EGG_on_delivered(*row);
}

void on(const HitAtom& atom) {
    const auto row = watchedRow(atom.row, atom.slot);
    if (!row) return;
    lostEggToHit[*row] = true;
    PLAYER_on_hit(*row);
}

void on(const EggTargetAtom& atom) {
    if (showsArenaOf(atom.slot)) EGG_set_target(atom.egg, atom.pos, atom.kind);
}

// The rest is between the pods.
void on(const auto&) {}

}  // namespace

void WATCH_receive(const Atom& atom) {
    std::visit([](const auto& content) { on(content); }, atom);
}

}  // namespace vk7
