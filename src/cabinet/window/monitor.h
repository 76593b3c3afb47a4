// One picture in the window, scaled so that its pixels stay sharp and even: up to the next whole
// multiple without smoothing, and from there smoothly to its place.
#pragma once

#include "cabinet/window/sdl.h"
#include "pc/image.h"

namespace cabinet {

bool isAccelerated(SDL_Renderer* renderer);

class Monitor {
public:
    explicit Monitor(SDL_Renderer* renderer) : renderer_(renderer) {}

    bool show(const pc::Image& image);                         // true if its size is new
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
