#include "cabinet/window/display.h"

#include <algorithm>
#include <stdexcept>

#include "cabinet/window/layout.h"

namespace cabinet {
namespace {

using namespace std::chrono_literals;

constexpr pc::Duration kOperatorScreenPeriod = 40ms, kThumbnailPeriod = 400ms;

// A backlight that is off still leaves the picture readable; games run theirs well short of 255.
constexpr int kDimmest = 110;
constexpr int kFullBacklight = 128;

template <class Object>
Object* orThrow(Object* made) {
    if (!made) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    return made;
}

SDL_Window* makeWindow(const std::string& title, DesktopPlace place) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, kDesignWidth, kDesignHeight};
    const auto [cell, scale] = placementOf({usable.x, usable.y, usable.w, usable.h}, place);
    const int width = kDesignWidth * scale, height = kDesignHeight * scale;
    const bool alone = place.count == 1;
    return orThrow(SDL_CreateWindow(title.c_str(), alone ? SDL_WINDOWPOS_CENTERED : cell.x + (cell.width - width) / 2,
                                    alone ? SDL_WINDOWPOS_CENTERED : cell.y + (cell.height - height) / 2, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

// Where OpenGL is only imitated by the processor, SDL's own drawing is many times cheaper.
bool hasGraphicsCard(SDL_Renderer* renderer) {
    constexpr unsigned kGlRenderer = 0x1F01;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (!std::string_view(info.name).starts_with("opengl")) return true;
    const auto glGetString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = glGetString ? glGetString(kGlRenderer) : nullptr;
    return !name || !(SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

SDL_Renderer* makeRenderer(SDL_Window* window) {
    Sdl<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (renderer && hasGraphicsCard(renderer.get())) return renderer.release();
    renderer.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return orThrow(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

Display::Display(Cabinet& pod, const std::string& title, DesktopPlace place)
    : pod_(pod),
      window_(makeWindow(title, place)),
      renderer_(makeRenderer(window_.get())),
      fascia_(renderer_.get()),
      operatorScreen_(renderer_.get()),
      headsets_{{{Monitor(renderer_.get())}, {Monitor(renderer_.get())}}} {
    SDL_RenderSetLogicalSize(renderer_.get(), kDesignWidth, kDesignHeight);
}

void Display::update(const FasciaState& fascia) {
    if (fascia != fasciaState_) {
        fasciaState_ = fascia;
        fascia_.show(paintFascia(fascia, pod_.profile));
        invalidate();
    }
    for (int seat = 0; seat < kSeats; ++seat) updateHeadset(seat);
    updateOperatorScreen();
    if (std::exchange(stale_, false)) draw();
}

void Display::updateHeadset(int seat) {
    Headset& headset = headsets_[seat];
    const int setting =
        pod_.profile.audienceMonitors ? kFullBacklight : pod_.seats[seat].formatCard.headsetBrightness();
    const int backlight = std::min(setting, kFullBacklight);
    const std::uint8_t brightness = kDimmest + (UINT8_MAX - kDimmest) * backlight / kFullBacklight;
    if (std::exchange(headset.brightness, brightness) != brightness) stale_ = true;

    const std::uint64_t version = pod_.graphics.changes(seat);
    if (std::exchange(headset.version, version) == version) return;
    if (headset.monitor.show(pod_.headsetPicture(seat))) invalidate();
    stale_ = true;
}

void Display::updateOperatorScreen() {
    const pc::Duration now = pod_.machine.clock.now();
    if (now < operatorScreenDue_) return;
    operatorScreenDue_ = now + (fasciaState_->takenSeat ? kThumbnailPeriod : kOperatorScreenPeriod);
    pc::Image picture = pod_.machine.vga.picture(now);
    if (picture == operatorPicture_) return;
    operatorPicture_ = std::move(picture);
    if (operatorScreen_.show(operatorPicture_)) invalidate();
    stale_ = true;
}

void Display::drawFascia() {
    SDL_SetRenderDrawColor(renderer_.get(), pc::redOf(kFasciaColour), pc::greenOf(kFasciaColour),
                           pc::blueOf(kFasciaColour), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    fascia_.draw({0, 0, kDesignWidth, kDesignHeight});
}

// SDL's own drawing keeps the last picture, so there the fascia need not be drawn again under the screens.
void Display::draw() {
    const Layout layout = layoutFor(fasciaState_->takenSeat);
    if (std::exchange(fasciaStale_, false) || isAccelerated(renderer_.get())) drawFascia();
    operatorScreen_.draw(layout.operatorScreen);
    for (int seat = 0; seat < kSeats; ++seat)
        headsets_[seat].monitor.draw(layout.seats[seat].headset, headsets_[seat].brightness);
    SDL_RenderPresent(renderer_.get());
}

// A window manager may leave the keyboard with another window when a click is taken by this one.
void Display::takeKeyboard() {
    SDL_RaiseWindow(window_.get());
    SDL_SetWindowInputFocus(window_.get());
}

void Display::toggleFullScreen() {
    const bool isFull = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace cabinet
