#include <algorithm>
#include <utility>

#include "games/VK7/core/controls.h"
#include "games/VK7/play/eggs.h"
#include "games/VK7/play/remote.h"
#include "games/VK7/play/wyvorn.h"
#include "games/VK7/program/netgame.h"
#include "games/VK7/program/partner.h"
#include "games/VK7/shell/reception.h"
#include "games/VK7/shows/credits.h"
#include "games/VK7/shows/pregame.h"
#include "games/VK7/shows/score_display.h"
#include "games/VK7/shows/training.h"

namespace vk7 {
namespace {

Role sender = Role::Unlinked;  // of the packet being processed

// The other pod's players are rows 2 and 3 here.
bool rowsAreShared() { return isFourPlayerGame() && !partnerLost; }

// The pods don't start or stop on the same pass, and outside play the arena's slots show other things.
bool arenaIsShared() { return rowsAreShared() && game_mode[0] == GameMode::Play; }

// A pod speaks only for its own two seats.
bool isPartnersPlayer(int sendersRow) { return arenaIsShared() && sendersRow < kSeats; }

// What a pod says whether or not it is in a game with this one

void on(const MachineAtom& atom) { PARTNER_heard(atom.numPlayers); }

void on(const SeatCreditAtom& atom) { creditWaiting[kSeats + atom.seat] = atom.waiting; }

void on(const GameModeAtom& atom) {
    game_mode[kSlots + atom.slot] = atom.mode;
    if (waitForFrame && atom.mode == GameMode::Play) guruDone = true;  // its GuruAtom may have been lost
}

void on(const HiScoreAtom& atom) {
    if (atom.isTableRow && !isMaster) takeHiScoreRow(atom);
    if (!atom.isTableRow && isMaster) {
        const int entry = kSeats + atom.index;
        hiScoreEntries[entry] = atom.entry;
        HISCORE_insert(entry);
    }
}

void on(const LinkRequestAtom&) { LINK_on_request(); }
void on(const LinkAnswerAtom& atom) { LINK_on_answer(atom.agreed); }

// The linked pre-game

void on(const StepAtom& atom) {
    if (inLinkedGame()) otherLinkState = atom.step;
}

void on(const StartTwoAtom&) {
    if (isFourPlayerGame() && waitForFrame) LINK_on_two_seat_start();
}

void on(const ButtonsAtom& atom) {
    if (rowsAreShared()) joy[kSeats + atom.seat].buttons = atom.buttons;
}

void on(const TrackersAtom& atom) {
    if (rowsAreShared() && atom.row < kSeats) takeTrackers(mirroredRow(atom.row), atom);
}

void on(const CharacterAtom& atom) {
    if (rowsAreShared()) PREGAME_on_character(atom.seat, atom.choice);
}

void on(const CharRequestAtom& atom) {
    if (rowsAreShared()) PREGAME_on_request(atom.seat, atom.choice);
}

void on(const CharReplyAtom& atom) {
    if (rowsAreShared()) PREGAME_on_reply(atom.seat, atom.choice);
}

void on(const DifficultyAtom& atom) {
    if (rowsAreShared()) TRAINING_on_difficulty(atom.advanced, atom.byWalkButton);
}

void on(const GuruAtom&) { guruDone = true; }

void on(const GameSetupAtom& atom) {
    if (!rowsAreShared()) return;
    for (int row = 0; row < kRows; ++row) takeStartPlace(row, atom, mirroredRow(row));
    takeCreature(atom);
    gameTimeLeft[0] = atom.seconds;
}

// Play

// The other pod has seen its player hit, perhaps before the bullet got there on this one.
void strikeWithBullet(int shooter, int victim) {
    Bullet& bullet = bullets[shooter];
    bullet.type = BulletType::Striking;
    bullet.lastHit = HitKind::Player;
    bullet.hitPlayer = victim;
}

void takeBullet(Bullet& bullet, const PlayerAtom& atom) {
    bullet.setPosition(atom.bulletPos);
    bullet.type = atom.bulletType;
    // A hit that turns out to be a knock-out is played again as one.
    if (atom.lastHit == HitKind::KnockOut && bullet.lastHit != HitKind::KnockOut) bullet.prevType = BulletType::Ready;
    bullet.lastHit = atom.lastHit;
    bullet.hitPlayer = mirroredRow(atom.hitPlayer);
}

// Our bullet's hit is booked at once, and the victim's pod learns of it some passes later. If its reports from
// before then ended the hit, the first one after would book it again.
PlayerState believedState(int row, PlayerState reported) {
    constexpr int kMostLateReports = 15;
    static PerRow<PlayerState> lastReported{};
    static PerRow<int> lateReports{};

    const bool wasConfirmed = std::exchange(lastReported[row], reported) == PlayerState::Hit;
    const bool isLate = players[row].state == PlayerState::Hit && !wasConfirmed && reported != PlayerState::Hit &&
                        reported != PlayerState::Fallen && lateReports[row] < kMostLateReports;
    lateReports[row] = isLate ? lateReports[row] + 1 : 0;
    return isLate ? PlayerState::Hit : reported;
}

void on(const PlayerAtom& atom) {
    if (!isPartnersPlayer(atom.row)) return;
    const int row = mirroredRow(atom.row);
    PLAYERREC& player = players[row];

    const PlayerState state = believedState(row, atom.state);
    takePose(row, atom);
    player.state = state;
    player.lastHitBy = mirroredRow(atom.lastHitBy);
    if (atom.state == PlayerState::Hit && player.prevState != PlayerState::Hit) strikeWithBullet(player.lastHitBy, row);
    if (atom.state != atom.prevState) PLAYER_locate(row);
    takeBullet(bullets[row], atom);
}

void on(const CreatureAtom& atom) {
    if (!arenaIsShared()) return;
    takeCreature(atom);
    WYVORN_apply_remote();
}

void followMastersClock(float timeLeft) {
    gameTimeLeft[0] = std::max(0, static_cast<int>(timeLeft));
    if (gameTimeLeft[0] == 0) game_mode[0] = GameMode::GameEnd;
    if (gameTimeLeft[0] == 0 || !playStarted[0]) HUD_show_time(0);
}

// The master plays a second longer than the slave, so scores still come in under the slave's banner.
void on(const ClockAtom& atom) {
    frameArrived = true;
    if (arenaIsShared() || (rowsAreShared() && game_mode[0] == GameMode::GameEnd)) {
        for (int seat = 0; seat < kSeats; ++seat) playerScore[mirroredRow(seat)] = atom.score[seat];
    }
    if (arenaIsShared() && !isMaster) followMastersClock(atom.timeLeft);
}

void on(const LiftAtom& atom) {
    if (arenaIsShared()) lifts[0][atom.side].state = atom.state;
}

void on(const NestObjectAtom& atom) {
    if (arenaIsShared()) nestTargets[0][atom.side].state = atom.state;
}

void on(const EggCarriedAtom& atom) {
    if (!isPartnersPlayer(atom.row)) return;
    players[mirroredRow(atom.row)].eggEvent = atom.event;
    EGG_pick_up(mirroredRow(atom.row));
}

void on(const EggDeliveredAtom& atom) {
    if (isPartnersPlayer(atom.row)) EGG_on_delivered(mirroredRow(atom.row));
}

void on(const HitAtom& atom) {
    if (isPartnersPlayer(atom.row)) PLAYER_on_hit(mirroredRow(atom.row));
}

void on(const EggTargetAtom& atom) {
    if (arenaIsShared()) EGG_set_target(atom.egg, atom.pos, atom.kind);
}

void on(const EggPlaceAtom&) {
    if (arenaIsShared() && isMaster) EGG_choose_target();
}

// For the spectator alone

void on(const StartOneAtom&) {}
void on(const TickAtom&) {}
void on(const AttractSceneAtom&) {}
void on(const NestEggsAtom&) {}

}  // namespace

// The site's unlinked pods send to the same group, and none of that is meant for this one.
void NETGAME_receive(const Atom& atom) {
    if (const auto* machine = std::get_if<MachineAtom>(&atom)) sender = machine->role;
    if (sender != Role::Unlinked) std::visit([](const auto& content) { on(content); }, atom);
}

}  // namespace vk7
