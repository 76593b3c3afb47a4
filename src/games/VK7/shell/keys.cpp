#include "games/VK7/shell/keys.h"

#include <algorithm>

#include "exp.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/graphics.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr QrcKeyCode kFramesMonitorKey = 'm';  // the game stands still until the operator leaves the monitor
constexpr int kNarrowestFov = 1, kWidestFov = 179;

int debugFov = 60;  // the keys' own count: it doesn't follow what the game sets

}  // namespace

QrcKeyCode takeKey() {
    QrcKey key;
    if (!key.getKey()) return NO_KEY;
    if (!EXP_StandardKey(key)) return key.value();
    if (key.value() == kFramesMonitorKey) TIME_resume();
    return NO_KEY;
}

bool obey(QrcKeyCode key, std::span<const KeyCommand> commands) {
    const auto command = std::ranges::find_if(
        commands, [key](const KeyCommand& candidate) { return std::ranges::count(candidate.keys, key) > 0; });
    if (command == commands.end()) return false;
    command->run();
    return true;
}

void togglePause() {
    paused = !paused;
    pc::write(paused ? "PAUSED\n" : "UNPAUSED\n");
    if (!paused) TIME_resume();
}

void stepFieldOfView(int degrees) {
    debugFov = std::clamp(debugFov + degrees, kNarrowestFov, kWidestFov);
    pc::print("fov = %d  \n", debugFov);
    GFX_set_fov(0, debugFov);
}

}  // namespace vk7
