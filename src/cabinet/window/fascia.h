// Everything in the window but the three screens: titles, lamps and the written controls.
#pragma once

#include <array>
#include <optional>

#include "cabinet/cabinet.h"
#include "pc/image.h"

namespace cabinet {

inline constexpr std::uint32_t kFasciaColour = 0x14161F;

// All that the fascia shows that can change.
struct FasciaState {
    struct Lamps {
        int coins = 0;
        bool start = false, link = false, siren = false, gamepad = false;
        bool light3 = false, light4 = false;  // they have no button, and show only while lit

        bool operator==(const Lamps&) const = default;
    };

    std::optional<int> takenSeat;
    std::array<Lamps, kSeats> seats;

    bool operator==(const FasciaState&) const = default;
};

pc::Image paintFascia(const FasciaState& state, const Profile& profile);

}  // namespace cabinet
