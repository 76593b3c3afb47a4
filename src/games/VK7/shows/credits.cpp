#include "games/VK7/shows/credits.h"

#include <algorithm>

#include "exp.h"
#include "games/VK7/core/atoms.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/shows/input.h"
#include "games/VK7/shows/lesson.h"
#include "games/VK7/shows/link_steps.h"
#include "games/VK7/shows/seat_lights.h"
#include "pc/console.h"
#include "stat.h"

namespace vk7 {
namespace {

constexpr UINT32 kStartButton = CTRL_BUTTON1;
constexpr UINT32 kLinkButton = CTRL_BUTTON2;
constexpr float kLinkPatience = 10;  // seconds for the other pod's players to press their link button

// Where a pod's entries begin in creditWaiting and game_mode.
enum Pod { ThisPod = 0, OtherPod = kSeats };

float linkTimer = 0;

bool isInAttract(Pod pod) { return game_mode[pod] == GameMode::Attract && game_mode[pod + 1] == GameMode::Attract; }
bool couldJoin(Pod pod) { return creditWaiting[pod] && creditWaiting[pod + 1] && isInAttract(pod); }

UINT32 consoleButtons(int seat) {
    UINT32 buttons = 0;
    CTRL_GetButton(maskOfSeat(seat), &buttons);
    return buttons;
}

// Keeps the seat's flag and lights up to date. True if it has a credit.
bool lookForCredit(int seat) {
    if (!creditWaiting[seat]) {
        INPUT_set_lights(seat, Light::SinglePlay, Lit::Off);
        INPUT_set_both_lights(Light::LinkUp, Lit::Off);
    }
    if (!EXP_GetCredit(maskOfSeat(seat))) return false;
    INPUT_set_lights(seat, Light::SinglePlay, Lit::Flashing);
    creditWaiting[seat] = true;
    return true;
}

void startStatistics() {
    for (int seat = 0; seat < kSeats; ++seat) STAT_StartTimer(seat + 1);
}

void startOneSeat(int seat, int seatsThenInPlay) {
    EXP_RemoveCredit(maskOfSeat(seat));
    creditWaiting[seat] = false;
    INPUT_set_lights(seat, Light::SinglePlay, Lit::On);
    game_mode[seat] = GameMode::LeaveAttract;
    currentGames = kSlots;
    numPlayers = kSeats;
    seatsInPlay = seatsThenInPlay;
    STAT_StartTimer(seat + 1);
}

void startSharedGame(int playerCount) {
    creditWaiting[0] = creditWaiting[1] = false;
    game_mode[0] = game_mode[1] = GameMode::LeaveAttract;
    currentGames = slotsToRun = 1;
    numPlayers = seatsInPlay = playerCount;
}

void startTwoSeats() {
    pc::print("\n\nInitialising 2-Player game \n\n");
    LINK_forget();
    startSharedGame(kSeats);
    startStatistics();
}

void startFourSeats() {
    pc::print("\n\nInitialising 4-Player game \n\n");
    waitForFrame = true;
    creditWaiting.fill(false);
    startSharedGame(kRows);
}

// The seats' flags stay set although their credits are spent: the other pod's request is answered by them.
void requestLink() {
    sendAtom(LinkRequestAtom{});
    linkState = LinkState::Requested;
}

void startTogether() {
    for (int seat = 0; seat < kSeats; ++seat) EXP_RemoveCredit(maskOfSeat(seat));
    INPUT_set_both_lights(Light::SinglePlay, Lit::Off);
    INPUT_set_both_lights(Light::LinkUp, Lit::On);
    if (couldJoin(OtherPod)) {
        requestLink();
    } else {
        startTwoSeats();
    }
}

void INPUT_link_start() {
    const PerSeat<bool> hasCredit{lookForCredit(0), lookForCredit(1)};
    const PerSeat<UINT32> buttons{consoleButtons(0), consoleButtons(1)};
    if (hasCredit[0] && hasCredit[1]) {
        INPUT_set_both_lights(Light::LinkUp, Lit::Flashing);
        if ((buttons[0] | buttons[1]) & kLinkButton) return startTogether();
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!hasCredit[seat] || !(buttons[seat] & kStartButton)) continue;
        startOneSeat(seat, 1);
        return INPUT_set_both_lights(Light::LinkUp, Lit::Off);
    }
    if (linkWait == 0 && couldJoin(OtherPod) && autoPlayPresses()) requestLink();
}

void awaitOtherPod() {
    if (linkState == LinkState::Linked && otherLinkState == LinkState::Linked) return startFourSeats();
    if (!autoPlay) TIME_count_down(linkTimer);
    if (linkTimer == 0) startTwoSeats();
}

}  // namespace

void INPUT_credit_start(int seat) {
    const bool hasCredit = lookForCredit(seat);
    if (!(consoleButtons(seat) & kStartButton) || !hasCredit) return;
    startOneSeat(seat, kSeats);
    INPUT_set_lights(seat, Light::LinkUp, Lit::Off);
}

void INPUT_watch_both_seats() {
    if (linkState == LinkState::Linked || linkState == LinkState::Requested) return awaitOtherPod();
    if (!isInAttract(OtherPod)) otherLinkState = LinkState::None;  // whatever it asked for, it has given up
    linkTimer = kLinkPatience;
    INPUT_link_start();
}

void LINK_on_request() {
    const bool agreed = couldJoin(ThisPod);
    if (agreed) otherLinkState = LinkState::Linked;
    sendAtom(LinkAnswerAtom{agreed});
}

void LINK_on_answer(bool agreed) {
    if (linkState != LinkState::Requested) return;
    if (!agreed) return startTwoSeats();
    linkState = LinkState::Linked;
    startStatistics();
}

void LINK_on_two_seat_start() {
    if (TRAINING_is_linked()) return LINK_abandon();
    if (!isFourPlayerGame()) return;
    pc::print("1000000 - 1 : Caught 2Player, 4Player lock \n");
    LINK_forget();
    startSharedGame(kSeats);
}

void LINK_abandon() {
    LINK_forget();
    TRAINING_unlink();
    numPlayers = seatsInPlay = kSeats;
}

}  // namespace vk7
