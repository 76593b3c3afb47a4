// One picture in the window, scaled so that its pixels stay sharp and even: up to the next whole
// multiple without smoothing, and from there smoothly to its place.
#pragma once

#include "cabinet/window/sdl.h"
#include "pc/image.h"

namespace cabinet {

class Monitor {
public:
    explicit Monitor(SDL_Renderer* renderer) : renderer_(renderer) {}

    void show(const pc::Image& image);
    void draw(SDL_Rect frame, std::uint8_t brightness = 255);  // centred, at its own aspect

private:
    SDL_Texture* enlarged(int factor);

    SDL_Renderer* renderer_;
    Sdl<SDL_Texture> picture_;
    Sdl<SDL_Texture> enlarged_;
    int width_ = 0, height_ = 0;
    int factor_ = 0;
};

}  // namespace cabinet
