#include "cabinet/window/gamepads.h"

#include <algorithm>
#include <cmath>

namespace cabinet {
namespace {

constexpr float kDeadZone = 0.15f;
constexpr float kPushed = 0.5f;
constexpr double kTurnRate = 3.0, kLookRate = 1.6;  // radians a second, with the stick right over

constexpr std::pair<SDL_GameControllerButton, Action> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Action::Fire},
    {SDL_CONTROLLER_BUTTON_B, Action::Duck},
    {SDL_CONTROLLER_BUTTON_X, Action::Walk},
    {SDL_CONTROLLER_BUTTON_Y, Action::Link},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Action::AimHand},
    {SDL_CONTROLLER_BUTTON_BACK, Action::Coin},
    {SDL_CONTROLLER_BUTTON_START, Action::Start},
};

float axis(SDL_GameController* device, SDL_GameControllerAxis which) {
    const float value = SDL_GameControllerGetAxis(device, which) / float(SDL_JOYSTICK_AXIS_MAX);
    return std::copysign(std::max(std::abs(value) - kDeadZone, 0.0f) / (1 - kDeadZone), value);
}

// Squared, for fine aim near the middle.
double eased(float value) { return value * std::abs(value); }

}  // namespace

void Gamepads::handle(const SDL_Event& event, std::optional<int> mouseSeat, Intents& intents) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) plugIn(event.cdevice.which, mouseSeat);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED)
        std::erase_if(gamepads_,
                      [](const Gamepad& gamepad) { return !SDL_GameControllerGetAttached(gamepad.device.get()); });
    if (event.type == SDL_CONTROLLERBUTTONDOWN)
        for (Gamepad& gamepad : gamepads_)
            if (gamepad.device.get() == SDL_GameControllerFromInstanceID(event.cbutton.which))
                press(gamepad, event.cbutton.button, intents);
}

void Gamepads::plugIn(int deviceIndex, std::optional<int> mouseSeat) {
    Sdl<SDL_GameController> device(SDL_GameControllerOpen(deviceIndex));
    if (device) gamepads_.push_back({std::move(device), plays(0) || mouseSeat == 0 ? 1 : 0});
}

void Gamepads::press(Gamepad& gamepad, int button, Intents& intents) {
    if (button == SDL_CONTROLLER_BUTTON_DPAD_UP) gamepad.seat = 0;
    if (button == SDL_CONTROLLER_BUTTON_DPAD_DOWN) gamepad.seat = 1;
    for (const auto& [bound, action] : kButtons)
        if (bound == button) intents[gamepad.seat].want(action);
}

void Gamepads::addWhatIsHeld(Intents& intents, double seconds) const {
    for (const Gamepad& gamepad : gamepads_) {
        SDL_GameController* device = gamepad.device.get();
        Intent& intent = intents[gamepad.seat];
        for (const auto& [button, action] : kButtons)
            if (SDL_GameControllerGetButton(device, button)) intent.want(action);

        const float forward = -axis(device, SDL_CONTROLLER_AXIS_LEFTY);
        if (forward > kPushed) intent.want(Action::Walk);
        if (forward < -kPushed) intent.want(Action::WalkBack);
        if (axis(device, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kPushed) intent.want(Action::Fire);
        intent.stickForward += forward;
        intent.stickRight += axis(device, SDL_CONTROLLER_AXIS_LEFTX);
        intent.turnLeft -= eased(axis(device, SDL_CONTROLLER_AXIS_RIGHTX)) * kTurnRate * seconds;
        intent.lookUp -= eased(axis(device, SDL_CONTROLLER_AXIS_RIGHTY)) * kLookRate * seconds;
    }
}

bool Gamepads::plays(int seat) const { return std::ranges::count(gamepads_, seat, &Gamepad::seat) > 0; }

}  // namespace cabinet
