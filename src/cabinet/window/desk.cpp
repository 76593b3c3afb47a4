#include "cabinet/window/desk.h"

#include <string>

namespace cabinet {
namespace {

constexpr double kRadiansPerCount = 0.0025;  // of the mouse
constexpr double kKeyTurnRate = 2.0;         // radians a second
constexpr double kKeyRollRate = 1.0;         // radians a second, so a letter of a dial takes a thirtieth of it

constexpr std::pair<SDL_Scancode, Action> kPlayerKeys[] = {
    {SDL_SCANCODE_SPACE, Action::Fire}, {SDL_SCANCODE_W, Action::Walk},         {SDL_SCANCODE_S, Action::WalkBack},
    {SDL_SCANCODE_X, Action::Duck},     {SDL_SCANCODE_LSHIFT, Action::AimHand}, {SDL_SCANCODE_RSHIFT, Action::AimHand},
    {SDL_SCANCODE_C, Action::Coin},     {SDL_SCANCODE_RETURN, Action::Start},   {SDL_SCANCODE_KP_ENTER, Action::Start},
    {SDL_SCANCODE_L, Action::Link},
};

constexpr std::pair<int, Action> kMouseButtons[] = {{SDL_BUTTON_LEFT, Action::Fire}, {SDL_BUTTON_RIGHT, Action::Walk}};

// The keys that their text, if they send any, doesn't identify. SDL's names for the function keys are already the
// pod's.
constexpr std::pair<SDL_Keycode, std::string_view> kOperatorKeys[] = {
    {SDLK_ESCAPE, "ESC"},      {SDLK_RETURN, "RETURN"},
    {SDLK_KP_ENTER, "RETURN"}, {SDLK_TAB, "TAB"},
    {SDLK_UP, "UP"},           {SDLK_DOWN, "DOWN"},
    {SDLK_LEFT, "LEFT"},       {SDLK_RIGHT, "RIGHT"},
    {SDLK_HOME, "HOME"},       {SDLK_END, "END"},
    {SDLK_PAGEUP, "PGUP"},     {SDLK_PAGEDOWN, "PGDN"},
    {SDLK_INSERT, "INSERT"},   {SDLK_BACKSPACE, "BACKSPACE"},
    {SDLK_DELETE, "DELETE"},   {SDLK_KP_PLUS, "PLUS"},
    {SDLK_KP_MINUS, "MINUS"},
};

std::string operatorKeyName(const SDL_Keysym& key) {
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return SDL_GetKeyName(key.sym);
    for (const auto& [code, name] : kOperatorKeys)
        if (code == key.sym) return std::string(name);
    const bool sendsNoText = key.mod & (KMOD_CTRL | KMOD_LALT);
    return sendsNoText && key.sym >= ' ' && key.sym <= '~' ? std::string(1, char(key.sym)) : "";
}

}  // namespace

void Desk::handle(const SDL_Event& event, Intents& intents) {
    if (seat_)
        handleAsPlayer(event, intents[*seat_]);
    else
        handleAsOperator(event, intents);
}

void Desk::handleAsOperator(const SDL_Event& event, Intents& intents) {
    if (event.type == SDL_MOUSEBUTTONDOWN) click({event.button.x, event.button.y}, intents);

    // The ESC that left a seat must not go on to end the program when it is held a moment too long.
    if (event.type == SDL_KEYDOWN && !(event.key.repeat && event.key.keysym.sym == SDLK_ESCAPE))
        pressOperatorKey(event.key.keysym);

    if (event.type == SDL_TEXTINPUT && !lastKeyPassedOn_)
        if (const auto key = pc::keyNamed(event.text.text)) operatorKeyboard_.press(*key);
}

void Desk::pressOperatorKey(const SDL_Keysym& key) {
    std::string name = operatorKeyName(key);
    lastKeyPassedOn_ = !name.empty();
    if (!lastKeyPassedOn_) return;
    if (key.mod & KMOD_SHIFT) name.insert(0, "shift+");
    if (key.mod & KMOD_CTRL) name.insert(0, "ctrl+");
    if (key.mod & KMOD_ALT) name.insert(0, "alt+");
    if (const auto press = pc::keyNamed(name)) operatorKeyboard_.press(*press);
}

void Desk::click(SDL_Point point, Intents& intents) {
    const Layout layout = layoutFor(std::nullopt);
    for (int seat = 0; seat < kSeats; ++seat) {
        const SeatLayout& place = layout.seats[seat];
        if (SDL_PointInRect(&point, &place.headset)) take(seat);
        if (SDL_PointInRect(&point, &place.coin)) intents[seat].want(Action::Coin);
        if (SDL_PointInRect(&point, &place.start)) intents[seat].want(Action::Start);
        if (SDL_PointInRect(&point, &place.link)) intents[seat].want(Action::Link);
    }
}

// A press counts at once, since it may be over before the next look at what is held.
void Desk::handleAsPlayer(const SDL_Event& event, Intent& intent) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            intent.turnLeft -= event.motion.xrel * kRadiansPerCount;
            intent.lookUp -= event.motion.yrel * kRadiansPerCount;
            break;
        case SDL_MOUSEBUTTONDOWN:
            mouseButtons_ |= SDL_BUTTON(event.button.button);
            for (const auto& [button, action] : kMouseButtons)
                if (button == event.button.button) intent.want(action);
            break;
        case SDL_MOUSEBUTTONUP: mouseButtons_ &= ~SDL_BUTTON(event.button.button); break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            for (const auto& [key, action] : kPlayerKeys)
                if (key == event.key.keysym.scancode) intent.want(action);
            if (event.key.keysym.sym == SDLK_TAB) take((*seat_ + 1) % kSeats);
            if (event.key.keysym.sym == SDLK_ESCAPE) take(std::nullopt);
            break;
    }
}

void Desk::addWhatIsHeld(Intents& intents, double seconds) const {
    if (!seat_) return;
    Intent& intent = intents[*seat_];
    const std::uint8_t* held = SDL_GetKeyboardState(nullptr);
    for (const auto& [key, action] : kPlayerKeys)
        if (held[key] && !(action == Action::Start && SDL_GetModState() & KMOD_ALT)) intent.want(action);
    for (const auto& [button, action] : kMouseButtons)
        if (mouseButtons_ & SDL_BUTTON(button)) intent.want(action);
    intent.turnLeft += (held[SDL_SCANCODE_A] - held[SDL_SCANCODE_D]) * kKeyTurnRate * seconds;
    intent.rollRight += (held[SDL_SCANCODE_E] - held[SDL_SCANCODE_Q]) * kKeyRollRate * seconds;
    intent.stickRight += held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT];
    intent.stickForward += held[SDL_SCANCODE_UP] - held[SDL_SCANCODE_DOWN];
}

void Desk::take(std::optional<int> seat) {
    seat_ = seat;
    mouseButtons_ = 0;
    SDL_SetRelativeMouseMode(seat ? SDL_TRUE : SDL_FALSE);
}

}  // namespace cabinet
