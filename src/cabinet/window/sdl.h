// Owning pointers to SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace cabinet {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_GameController* gamepad) const { SDL_GameControllerClose(gamepad); }
};

template <class Object>
using Sdl = std::unique_ptr<Object, SdlDeleter>;

}  // namespace cabinet
