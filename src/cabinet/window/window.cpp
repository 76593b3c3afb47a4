#include "cabinet/window/window.h"

#include <cstdio>
#include <stdexcept>

#include "cabinet/window/desk.h"
#include "cabinet/window/display.h"
#include "cabinet/window/gamepads.h"
#include "cabinet/window/loudspeaker.h"
#include "cabinet/window/pacer.h"
#include "pc/machine/code_page.h"
#include "pc/scan.h"
#include "pc/text.h"

namespace cabinet {
namespace {

using namespace std::chrono_literals;

constexpr pc::Duration kTick = 10ms;
constexpr int kTicksPerPicture = 2;
constexpr int kTicksPerPictureInStartUp = 100;
constexpr pc::Duration kFlashPhase = 400ms;
constexpr pc::Duration kTimeToExit = 5s;
constexpr std::size_t kConsoleRemembered = 8000;
enum { StartLight, LinkLight, Light3, Light4 };

class SdlSession {
public:
    SdlSession() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_SCALING, "0");
        if (!namesADisplay() || SDL_Init(SDL_INIT_VIDEO) != 0 || fellBackToNoDisplay()) {
            SDL_Quit();
            throw std::runtime_error("there is no display for the window; --script FILE runs the pod without one");
        }
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    SdlSession(const SdlSession&) = delete;
    ~SdlSession() { SDL_Quit(); }

private:
    // Without one, SDL would go on to try each of its ways in, and their libraries print complaints of their own.
    static bool namesADisplay() {
        return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    }

    static bool fellBackToNoDisplay() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    }
};

bool isFullScreenKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && event.key.keysym.mod & KMOD_ALT;
}

class Window final : public Attendant {
public:
    Window(Cabinet& pod, PowerSwitch switchOff, DesktopPlace place)
        : pod_(pod),
          display_(pod, std::string(pod.profile.title), place),
          loudspeaker_(pod.audio),
          desk_(pod.machine.keyboard),
          players_{Player(pod, 0), Player(pod, 1)},
          hostConsole_(pod.machine.onConsoleOutput),
          ticker_(pod.machine.clock, [this] { tick(); }),
          exitDeadline_(pod.machine.clock, [switchOff] { switchOff(0); }) {
        pod.machine.onConsoleOutput = [this](std::string_view text) { print(text); };
        ticker_.setEvery(kTick);
    }

    ~Window() override { pod_.machine.onConsoleOutput = hostConsole_; }

    // The window goes with the program, so whatever it left only on the screen is put on the terminal.
    int finish(int programStatus) override {
        std::fflush(stdout);
        const std::string screen = programStatus == 0 ? "" : pod_.machine.vga.text();
        for (pc::Scanner lines(screen); !lines.atEnd();)
            if (const auto line = lines.restOfLine(); printed_.find(line) == std::string::npos)
                std::fprintf(stderr, "%s\n", pc::toUtf8(line).c_str());
        return programStatus;
    }

private:
    void print(std::string_view text) {
        if (printed_.size() > 2 * kConsoleRemembered) printed_.erase(0, kConsoleRemembered);
        printed_ += text;
        hostConsole_(text);
    }

    // Until the program looks for a person, its waits are for the boards and need not be sat through.
    bool isStartingUp() const {
        return !pod_.machine.keyboard.hasBeenPolled() &&
               std::ranges::none_of(pod_.seats, [](const Seat& seat) { return seat.formatCard.joystickReads() > 0; });
    }

    void tick() {
        const bool startingUp = isStartingUp();
        if (ticks_++ % (startingUp ? kTicksPerPictureInStartUp : kTicksPerPicture) == 0) {
            display_.update(fasciaState());
            std::fflush(stdout);
        }
        if (!startingUp) {
            loudspeaker_.play(desk_.seat());
            pacer_.trim(loudspeaker_.surplus());
            pacer_.waitFor(pod_.machine.clock.now());
        }
        readInputs();
    }

    void readInputs() {
        constexpr double kSeconds = pc::toSeconds(kTick);
        Intents intents;
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, intents);
        desk_.addWhatIsHeld(intents, kSeconds);
        gamepads_.addWhatIsHeld(intents, kSeconds);
        for (int seat = 0; seat < kSeats; ++seat) players_[seat].act(intents[seat], kSeconds);
    }

    void handle(const SDL_Event& event, Intents& intents) {
        if (event.type == SDL_QUIT) {
            askToExit();
        } else if (event.type == SDL_WINDOWEVENT) {
            display_.invalidate();
        } else if (event.type == SDL_MOUSEBUTTONDOWN && !desk_.seat()) {
            display_.takeKeyboard();
            desk_.handle(event, intents);
        } else if (isFullScreenKey(event)) {
            if (!event.key.repeat) display_.toggleFullScreen();
        } else {
            desk_.handle(event, intents);
            gamepads_.handle(event, desk_.seat(), intents);
        }
    }

    // The program's own way out lets it save.
    void askToExit() {
        if (exitDeadline_.isSet()) return;
        for (const auto name : pod_.profile.exitKeys) pod_.machine.keyboard.press(pc::keyNamed(name).value());
        exitDeadline_.setIn(kTimeToExit);
    }

    FasciaState fasciaState() const {
        using Light = boards::FormatCard::Light;
        const bool flashOn = pod_.machine.clock.now() / kFlashPhase % 2 == 0;
        const auto isLit = [flashOn](Light light) {
            return light == Light::On || (light == Light::Flashing && flashOn);
        };
        FasciaState state{.takenSeat = desk_.seat()};
        for (int seat = 0; seat < kSeats; ++seat) {
            const boards::FormatCard& card = pod_.seats[seat].formatCard;
            state.seats[seat] = {.coins = card.coinsWaiting(),
                                 .start = isLit(card.light(StartLight)),
                                 .link = isLit(card.light(LinkLight)),
                                 .siren = card.sirenSounding(),
                                 .gamepad = gamepads_.plays(seat),
                                 .light3 = isLit(card.light(Light3)),
                                 .light4 = isLit(card.light(Light4))};
        }
        return state;
    }

    Cabinet& pod_;
    SdlSession session_;
    Display display_;
    Loudspeaker loudspeaker_;
    Desk desk_;
    Gamepads gamepads_;
    std::array<Player, kSeats> players_;
    Pacer pacer_;
    std::function<void(std::string_view)> hostConsole_;
    std::string printed_;
    std::uint64_t ticks_ = 0;
    pc::Alarm ticker_;
    pc::Alarm exitDeadline_;
};

}  // namespace

std::unique_ptr<Attendant> openWindow(Cabinet& pod, PowerSwitch switchOff, const Site& site) {
    return std::make_unique<Window>(pod, switchOff, placeOnDesktop(site));
}

}  // namespace cabinet
