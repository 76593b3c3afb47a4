// Gamepads, plugged in at any time. Each plays one seat, which its direction pad chooses.
#pragma once

#include <optional>
#include <vector>

#include "cabinet/window/player.h"
#include "cabinet/window/sdl.h"

namespace cabinet {

class Gamepads {
public:
    // A new gamepad prefers a seat that has neither another one nor the mouse.
    void handle(const SDL_Event& event, std::optional<int> mouseSeat, Intents& intents);
    void addWhatIsHeld(Intents& intents, double seconds) const;

    bool plays(int seat) const;

private:
    struct Gamepad {
        Sdl<SDL_GameController> device;
        int seat;
    };

    void plugIn(int deviceIndex, std::optional<int> mouseSeat);
    void press(Gamepad& gamepad, int button, Intents& intents);

    std::vector<Gamepad> gamepads_;
};

}  // namespace cabinet
