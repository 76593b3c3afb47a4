#include "games/VK7/watch/watched.h"

#include <algorithm>
#include <optional>

#include "games/VK7/core/views.h"
#include "games/VK7/watch/modes.h"

namespace vk7 {
namespace {

constexpr float kHoldBeyondGame = 5;  // seconds

bool masterSeen = false, slaveSeen = false;
bool newGame = false;  // a start has been heard, and the view is to begin again with it
int startGame = 0;

// A slave may begin a four-player game a moment before the master tells of it, and that is no game of its own.
bool isPlaying(int game) {
    const bool isHalfOfFour = game >= firstGameOf(Role::Slave) && machines[Role::Slave].playersPerGame == kRows;
    return activeGames[game] && machine_game_mode[game] == GameMode::Play && !isHalfOfFour;
}

// The games take turns, so the one last shown is tried last.
std::optional<int> nextPlayingGame(int games) {
    for (int step = 1; step <= games; ++step) {
        const int game = (rx_game + step) % games;
        if (isPlaying(game)) return game;
    }
    return std::nullopt;
}

void joinGame() { game_mode[0] = game_mode[0] == GameMode::Attract ? GameMode::LeaveAttract : GameMode::GameStart; }

void restartView() {
    WATCH_game_start(0);
    viewDirty[kCameraView] = true;
}

void holdChoice() { holdTime = static_cast<float>(gameSeconds) + kHoldBeyondGame; }

void chooseOnUnlinkedPod() {
    const int previous = rx_game;
    rx_machine = Role::Unlinked;
    numPlayers = 2;
    if (machines[Role::Unlinked].curGames == kSlots) {
        currentGames = kSlots;
        if (const auto game = nextPlayingGame(kSlots)) {
            rx_game = *game;
            joinGame();
        }
        if (rx_game != previous) restartView();
    } else {
        currentGames = 1;
        humanPlayers = kSeats;
        rx_game = 0;
        if (isPlaying(0)) joinGame();
    }
    holdChoice();
}

void takeGameOfPair(int game) {
    rx_game = game;
    rx_machine = game >= firstGameOf(Role::Slave) ? Role::Slave : Role::Master;
    currentGames = machines[rx_machine].curGames;
    if (isSharedGame()) humanPlayers = kSeats;
}

void chooseOnLinkedPair() {
    const int previousGame = rx_game;
    const Role previousMachine = rx_machine;
    numPlayers = 2;
    if (const auto game = nextPlayingGame(kSiteGames)) {
        takeGameOfPair(*game);
        joinGame();
    }
    if (newGame) takeGameOfPair(startGame);
    if (newGame || rx_game != previousGame || rx_machine != previousMachine) restartView();
    newGame = false;
    holdChoice();
}

void followFourPlayerGame() {
    numPlayers = kRows;
    humanPlayers = kSeats;
    rx_game = 0;
    rx_machine = Role::Master;
    if (isPlaying(0)) {
        joinGame();
        currentGames = 1;
    }
    if (activeGames[0]) holdChoice();
    if (newGame) {
        currentGames = 1;
        newGame = false;
        WATCH_game_start(0);
    }
}

}  // namespace

void WATCH_on_announcement(const MachineAtom& atom) {
    machine_id = atom.role;
    machines[atom.role].curGames = atom.currentGames;
    machines[atom.role].playersPerGame = atom.numPlayers;
    activeGames[firstGameOf(atom.role)] = true;
    activeGames[firstGameOf(atom.role) + 1] = atom.currentGames == kSlots;

    if (rx_waiting) {
        masterSeen |= atom.role == Role::Master;
        slaveSeen |= atom.role == Role::Slave;
        const bool pairSeen = masterSeen && slaveSeen;
        if (pairSeen) {
            rx_machine = Role::Master;
            rx_game = 0;
        }
        rx_waiting = !pairSeen && atom.role != Role::Unlinked;
    }
    if (!rx_waiting) rx_announced = true;
}

void WATCH_on_two_player_start() {
    if (humanPlayers >= kSeats) return;
    holdTime = 0;
    newGame = machine_id != Role::Unlinked;
    startGame = firstGameOf(machine_id);
}

void WATCH_on_four_player_start() {
    fourPlayerGame = true;
    holdTime = 0;
    newGame = true;
}

void WATCH_switch_game() {
    if (holdTime > 0 && game_mode[0] != GameMode::Attract) return;

    if (machine_id == Role::Unlinked) {
        chooseOnUnlinkedPod();
    } else if (fourPlayerGame) {
        followFourPlayerGame();
    } else {
        chooseOnLinkedPair();
    }
    if (game_mode[0] != GameMode::Attract) WATCH_mark_humans();  // the demo has none
}

void WATCH_mark_humans() {
    for (int row = 0; row < kRows; ++row) {
        players[row].human = isFourPlayerGame() || (isSharedGame() ? row < kSeats : row % 2 == 0);
    }
}

int WATCH_top_scorer() {
    return std::ranges::max(rowsOf(0), {}, [](int row) { return playerScore[row]; });
}

}  // namespace vk7
