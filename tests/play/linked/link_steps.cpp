#include "tests/play/linked/link_steps.h"

namespace linked {

using namespace steps;

Script switchOn(Node pod) { return kStopDrawing + startUp({Seconds60, pod == Master ? LinkedMaster : LinkedSlave}); }

Script linkUp(Node pod, Level level) {
    const Script ready = payAndLink() + together(standReady(1), standReady(2));
    if (pod == Slave) return ready + together(chooseCharacter(1, Blaize), chooseCharacter(2, Stealth));

    constexpr double kUntilStealthIsTaken = 5.5;
    const Script choices = together(chooseCharacter(1, Vega), chooseCharacter(2, Sting));
    return ready + together(choices, wait(kUntilStealthIsTaken)) + watchFlourish() +
           (level == Level::Advanced ? chooseAdvanced(1) : chooseBeginner(1));
}

Script raid(Node pod) {
    Walker raider(1, kStartPlaces[pod == Master ? 0 : 2]);
    Script script = raider.shootAt({0, 0}, 40);
    script += raider.fetchEgg();
    return script + raider.deliverEgg();
}

Script awaitAttract(double seconds) {
    return "coin 1\n" + until("SINGLE_PLAY for CTRL_PLAYER1 to FLASH", seconds) + "coin 2\n" +
           until("SINGLE_PLAY for CTRL_PLAYER2 to FLASH", seconds);
}

Script expectSpectatorIdle() { return "type \"P\"\n" + until("humanPlayers = 0", 1); }

}  // namespace linked
