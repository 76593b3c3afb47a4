// The window itself: the fascia, both headsets and the operator's screen, redrawn when they change.
#pragma once

#include "cabinet/cabinet.h"
#include "cabinet/window/desktop_place.h"
#include "cabinet/window/fascia.h"
#include "cabinet/window/monitor.h"

namespace cabinet {

class Display {
public:
    Display(Cabinet& pod, const std::string& title, DesktopPlace place);  // throws std::runtime_error

    void update(const FasciaState& fascia);
    void takeKeyboard();
    void invalidate() { stale_ = fasciaStale_ = true; }
    void toggleFullScreen();

private:
    struct Headset {
        Monitor monitor;
        std::optional<std::uint64_t> version;
        std::uint8_t brightness = 0;
    };

    void updateHeadset(int seat);
    void updateOperatorScreen();
    void drawFascia();
    void draw();

    Cabinet& pod_;
    Sdl<SDL_Window> window_;
    Sdl<SDL_Renderer> renderer_;
    Monitor fascia_;
    Monitor operatorScreen_;
    std::array<Headset, kSeats> headsets_;
    std::optional<FasciaState> fasciaState_;
    pc::Image operatorPicture_;
    pc::Duration operatorScreenDue_{};
    bool stale_ = true;
    bool fasciaStale_ = true;
};

}  // namespace cabinet
