// Where everything is in the window. The design has one size, and is scaled as a whole to fit.
#pragma once

#include <array>
#include <optional>

#include "cabinet/seat.h"
#include "cabinet/window/sdl.h"

namespace cabinet {

inline constexpr int kDesignWidth = 1216, kDesignHeight = 800;

struct SeatLayout {
    SDL_Rect headset;
    SDL_Point title;
    SDL_Rect coin, start, link;  // lamps, which can be clicked
};

struct Layout {
    std::array<SeatLayout, kSeats> seats;
    SDL_Rect operatorScreen;
    SDL_Point operatorTitle;
    SDL_Point controls;
    SDL_Point advice;
};

Layout layoutFor(std::optional<int> takenSeat);

}  // namespace cabinet
