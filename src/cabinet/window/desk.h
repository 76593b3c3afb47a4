// The host's keyboard and mouse. They belong to the operator until a click on a headset takes its seat.
#pragma once

#include <optional>

#include "cabinet/window/layout.h"
#include "cabinet/window/player.h"
#include "cabinet/window/sdl.h"

namespace cabinet {

class Desk {
public:
    explicit Desk(pc::Keyboard& operatorKeyboard) : operatorKeyboard_(operatorKeyboard) {}

    void handle(const SDL_Event& event, Intents& intents);
    void addWhatIsHeld(Intents& intents, double seconds) const;

    std::optional<int> seat() const { return seat_; }

private:
    void handleAsOperator(const SDL_Event& event, Intents& intents);
    void handleAsPlayer(const SDL_Event& event, Intent& intent);
    void click(SDL_Point point, Intents& intents);
    void pressOperatorKey(const SDL_Keysym& key);
    void take(std::optional<int> seat);

    pc::Keyboard& operatorKeyboard_;
    std::optional<int> seat_;
    std::uint32_t mouseButtons_ = 0;  // pressed since the seat was taken, and still held
    bool lastKeyPassedOn_ = false;    // so the text that it sends must not be
};

}  // namespace cabinet
