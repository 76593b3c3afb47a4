#include "boards/graphics/cards/multi_video_card.h"

#include <array>
#include <cmath>

#include "registers/video_card.h"

namespace boards::graphics {

using namespace reg::multi_video_card;

MultiVideoCard::MultiVideoCard(pc::PortBus& ports, std::uint16_t firstPort)
    : ports_(ports.claim(firstPort, kPortCount, *this)) {}

std::uint8_t MultiVideoCard::in8(std::uint16_t offset) {
    if (offset == FpgaPort) return configured() ? Configured : AwaitingData;
    return offset == PixelFormat ? pixelFormat_ : pc::kFloatingBus;
}

void MultiVideoCard::out8(std::uint16_t offset, std::uint8_t value) {
    if (offset == PixelFormat) pixelFormat_ = value;
    if (offset != FpgaPort) return;

    ++changes_;
    const bool clockRose = value & ~std::exchange(fpgaLines_, value) & kFpgaClock;
    if ((value & kFpgaControl) == 0) {
        hasDesign_ = false;
        trailerClocks_ = 0;
    } else if (clockRose && !configured()) {
        clockIn(value);
    }
}

void MultiVideoCard::clockIn(std::uint8_t lines) {
    constexpr std::uint8_t kAllHigh = 0xFF;
    hasDesign_ = hasDesign_ || lines != kAllHigh;
    trailerClocks_ = lines == kAllHigh ? trailerClocks_ + 1 : 0;
}

bool MultiVideoCard::configured() const { return hasDesign_ && trailerClocks_ >= kFpgaTrailerClocks; }

void MultiVideoCard::convert(pc::Image& picture) const {
    std::array<std::uint8_t, 256> ramp{};
    if (configured())
        for (std::size_t level = 0; level < ramp.size(); ++level) ramp[level] = std::sqrt(level * 255.0);
    for (std::uint32_t& pixel : picture.pixels)
        pixel = pc::rgb(ramp[pc::redOf(pixel)], ramp[pc::greenOf(pixel)], ramp[pc::blueOf(pixel)]);
}

}  // namespace boards::graphics
