// A RAMDAC in true-colour use: red, green and blue each pass the pixel mask and then their own column of the palette.
#pragma once

#include <array>
#include <cstdint>

#include "pc/image.h"
#include "registers/video_card.h"

namespace boards::graphics {

class Ramdac {
public:
    // The ports are those of the video card.
    std::uint8_t read(std::uint16_t port);
    void write(std::uint16_t port, std::uint8_t value);

    void convert(pc::Image& picture) const;
    std::uint64_t changes() const { return changes_; }

private:
    using Entry = std::array<std::uint8_t, 3>;

    std::uint8_t& nextComponent(std::uint16_t dataPort);

    std::array<Entry, reg::video_card::kPaletteEntries> palette_{};
    std::array<Entry, reg::video_card::kOverlayEntries> overlay_{};
    std::uint8_t address_ = 0;  // one register, behind all four address ports
    std::uint8_t component_ = 0;
    std::uint8_t pixelMask_ = 0;
    std::uint8_t command_ = 0;
    std::uint64_t changes_ = 0;
};

}  // namespace boards::graphics
