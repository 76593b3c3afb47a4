// Colours that the game writes into pens and bitmap records. They are board values: gamma comes later.
#pragma once

#include <array>
#include <cstdint>

namespace vk7 {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;

    constexpr bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kGold{176, 160, 48};
inline constexpr Rgb kNestBrown{118, 70, 14};
inline constexpr Rgb kBulletBrown{54, 38, 2};

// The main colour of each start point's player: of its bullet, its debris, its material and two of the pits.
inline constexpr std::array<Rgb, 4> kPlayerColours{kYellow, kRed, kGreen, kBlue};

}  // namespace vk7
